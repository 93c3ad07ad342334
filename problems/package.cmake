# Makes one problem package, a directory and a zip of it, from the task's
# sources in problems/TASK and the built programs. Run as
#   cmake -DTASK=lazy|match -DSOURCE=... -DOUT=... -DGENERATOR=... \
#     -DJUDGEADAPT=... -DCHECKER=... -DSOLVER=... -P package.cmake
cmake_minimum_required(VERSION 3.24)

set(package "${OUT}/${TASK}")
set(validator "${package}/output_validators/${TASK}_validator")
get_filename_component(checker_name "${CHECKER}" NAME)
file(REMOVE_RECURSE "${package}" "${package}.zip")

file(COPY "${SOURCE}/problem.yaml" "${SOURCE}/problem_statement" "${SOURCE}/input_validators"
  "${SOURCE}/submissions" DESTINATION "${package}")

execute_process(COMMAND "${GENERATOR}" "${package}/data" RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${GENERATOR} failed: ${status}")
endif()

# The answers are the reference tool's (coversolve, matchsolve), which reads
# each LF input as the judge's adapter gives it to the checker, so that an
# answer never disagrees with the judge. They get LF line ends: a judge runs
# the validator on each answer file as if a contestant had written it.
file(GLOB_RECURSE inputs "${package}/data/*.in")
foreach(input IN LISTS inputs)
  execute_process(COMMAND "${SOLVER}" "${input}" OUTPUT_VARIABLE answer ERROR_VARIABLE why
    RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${SOLVER} ${input} failed (${status}): ${why}")
  endif()
  string(REPLACE "\r\n" "\n" answer "${answer}")
  string(REGEX REPLACE "\\.in$" ".ans" answer_file "${input}")
  file(WRITE "${answer_file}" "${answer}")
endforeach()

# DOMjudge's import keeps the executable bit on `build` and `run` only, so
# `build` gives it back to the binaries.
set(executable FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
  WORLD_READ WORLD_EXECUTE)
file(COPY "${JUDGEADAPT}" "${CHECKER}" DESTINATION "${validator}" ${executable})
file(WRITE "${validator}/build"
  "#!/bin/sh\n"
  "cd \"$(dirname \"$0\")\" && chmod 755 judgeadapt ${checker_name} run\n")
file(WRITE "${validator}/run"
  "#!/bin/sh\n"
  "d=$(dirname \"$0\")\n"
  "exec \"$d/judgeadapt\" kattis \"$d/${checker_name}\" \"$@\"\n")
file(CHMOD "${validator}/build" "${validator}/run" ${executable})

file(GLOB_RECURSE entries RELATIVE "${package}" "${package}/*")
list(SORT entries)
execute_process(COMMAND "${CMAKE_COMMAND}" -E tar cf "../${TASK}.zip" --format=zip -- ${entries}
  WORKING_DIRECTORY "${package}" RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "zip of ${package} failed: ${status}")
endif()
