# Makes the packages of one task from its sources in problems/TASK and the
# built programs: for Kattis, problemtools and DOMjudge (OUT/TASK and
# OUT/TASK.zip), CMS (OUT/cms/TASK), Polygon and Codeforces
# (OUT/polygon/TASK) and ejudge (OUT/ejudge/TASK), each folder with a zip
# beside it. Run as
#   cmake -DTASK=lazy|match -DCHECKER=coverchk|matchchk -DSOURCE=... -DOUT=...
#     -DGENERATOR=... -DSOLVER=... -DINPUT_VALIDATOR=... -DSINGLE_DIR=...
#     -DONE_FILE_DIR=... -P package.cmake
# SINGLE_DIR holds the one-file sources, ONE_FILE_DIR their programs; the
# kattis one is the package's validator, which judges every answer file.
#
# The organiser's own test files go in problems/TASK/extra/sample and
# problems/TASK/extra/secret: NAME.in, and NAME.ans or the solver's answer.
# The solver (coversolve, matchsolve) reads each LF input as the judge's
# adapter gives it to the checker, so that an answer never disagrees with
# the judge.
# Every input must pass the input validator and every answer the
# validator. Only the files a run wrote are removed by the next run.
cmake_minimum_required(VERSION 3.24)

set(kattis "${OUT}/${TASK}")
set(manifest "${OUT}/${TASK}.written")
set(work "${OUT}/${TASK}.work")
set(written)

# Everything the last run wrote goes; whatever else lies there stays.
if(EXISTS "${manifest}")
  file(STRINGS "${manifest}" old_files)
  foreach(old IN LISTS old_files)
    file(REMOVE "${old}")
  endforeach()
endif()
file(REMOVE_RECURSE "${work}")

# put(PATH TEXT...): writes the texts, joined, into PATH.
macro(put path)
  string(CONCAT text_to_put ${ARGN})
  file(WRITE "${path}" "${text_to_put}")
  list(APPEND written "${path}")
endmacro()
macro(put_copy from to)
  get_filename_component(to_dir "${to}" DIRECTORY)
  file(MAKE_DIRECTORY "${to_dir}")
  configure_file("${from}" "${to}" COPYONLY)
  list(APPEND written "${to}")
endmacro()
# One line that names the file and the reason, unwrapped, then the stop.
function(fail file reason)
  message(NOTICE "${file}: ${reason}")
  message(FATAL_ERROR "the packages of ${TASK} are not made: see the line above")
endfunction()

# --- The test data: generated, then the organiser's own.
execute_process(COMMAND "${GENERATOR}" "${work}/data" RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${GENERATOR} failed: ${status}")
endif()
foreach(group sample secret)
  file(GLOB extras "${SOURCE}/extra/${group}/*")
  foreach(extra IN LISTS extras)
    get_filename_component(name "${extra}" NAME)
    if(NOT name MATCHES "^[A-Za-z0-9_][A-Za-z0-9_.-]*\\.(in|ans)$")
      fail("${extra}" "not a test file: extra test files are NAME.in and NAME.ans")
    endif()
    if(EXISTS "${work}/data/${group}/${name}")
      fail("${extra}" "a generated test has this name already")
    endif()
    file(COPY "${extra}" DESTINATION "${work}/data/${group}")
  endforeach()
endforeach()

set(cases)
foreach(group sample secret)
  file(GLOB inputs "${work}/data/${group}/*.in")
  list(SORT inputs)
  foreach(input IN LISTS inputs)
    string(REGEX REPLACE "\\.in$" "" case "${input}")
    list(APPEND cases "${case}")
    get_filename_component(name "${input}" NAME)
    set(shown "${input}")
    if(EXISTS "${SOURCE}/extra/${group}/${name}")
      set(shown "${SOURCE}/extra/${group}/${name}")
    endif()
    execute_process(COMMAND "${INPUT_VALIDATOR}" INPUT_FILE "${input}" RESULT_VARIABLE status
      ERROR_VARIABLE why OUTPUT_QUIET)
    if(NOT status EQUAL 42)
      string(STRIP "${why}" why)
      fail("${shown}" "the input validator refuses it: ${why}")
    endif()
    if(NOT EXISTS "${case}.ans")
      if(NOT DEFINED SOLVER)
        fail("${shown}" "no answer file beside it, and no solver for ${TASK} to write one")
      endif()
      execute_process(COMMAND "${SOLVER}" "${input}" OUTPUT_FILE "${case}.ans"
        RESULT_VARIABLE status ERROR_VARIABLE why)
      if(NOT status EQUAL 0)
        string(STRIP "${why}" why)
        fail("${shown}" "${SOLVER} found no answer: ${why}")
      endif()
      # With LF line ends, as a contestant's program on Linux writes them.
      file(READ "${case}.ans" answer)
      string(REPLACE "\r\n" "\n" answer "${answer}")
      file(WRITE "${case}.ans" "${answer}")
    endif()
    # The judge runs the validator on the answer file as if a contestant
    # had written it.
    set(feedback "${work}/feedback")
    file(REMOVE_RECURSE "${feedback}")
    file(MAKE_DIRECTORY "${feedback}")
    execute_process(COMMAND "${ONE_FILE_DIR}/${CHECKER}_kattis" "${input}" "${case}.ans"
      "${feedback}" INPUT_FILE "${case}.ans" RESULT_VARIABLE status)
    if(NOT status EQUAL 42)
      file(READ "${feedback}/judgemessage.txt" why)
      string(REGEX REPLACE "\n$" "" why "${why}")
      string(REGEX REPLACE ".*\n" "" why "${why}")
      string(REGEX REPLACE "\\.in$" ".ans" shown_answer "${shown}")
      fail("${shown_answer}" "the validator does not accept it (exit ${status}): ${why}")
    endif()
  endforeach()
endforeach()

# --- Kattis, problemtools, DOMjudge.
foreach(part problem.yaml problem_statement input_validators submissions)
  file(GLOB_RECURSE files RELATIVE "${SOURCE}" "${SOURCE}/${part}")
  file(GLOB_RECURSE nested RELATIVE "${SOURCE}" "${SOURCE}/${part}/*")
  foreach(file IN LISTS files nested)
    put_copy("${SOURCE}/${file}" "${kattis}/${file}")
  endforeach()
endforeach()
# DOMjudge reads its time limit from .timelimit, which problemtools
# allows; Kattis and problemtools take theirs from the submissions' times
# and problem.yaml's time_multiplier.
put_copy("${SOURCE}/timelimit" "${kattis}/.timelimit")
foreach(case IN LISTS cases)
  file(RELATIVE_PATH rel "${work}" "${case}")
  put_copy("${case}.in" "${kattis}/${rel}.in")
  put_copy("${case}.ans" "${kattis}/${rel}.ans")
endforeach()
# One source the judge compiles itself: nothing to make executable.
put_copy("${SINGLE_DIR}/${CHECKER}_kattis.cpp"
  "${kattis}/output_validators/${TASK}_validator/validator.cpp")

# DOMjudge shows problem_statement/problem.html; problemtools renders the
# LaTeX. The HTML comes from the LaTeX, whose few commands it knows.
file(READ "${SOURCE}/problem_statement/problem.en.tex" tex)
string(REPLACE "&" "&amp;" html "${tex}")
string(REPLACE "<" "&lt;" html "${html}")
string(REPLACE ">" "&gt;" html "${html}")
string(REGEX REPLACE "\\\\problemname{([^}]*)}" "<h1>\\1</h1>" html "${html}")
string(REGEX REPLACE "\\\\section\\*{([^}]*)}" "<h2>\\1</h2>" html "${html}")
string(REGEX REPLACE "\\\\texttt{([^}]*)}" "<code>\\1</code>" html "${html}")
string(REGEX REPLACE "\\\\emph{([^}]*)}" "<em>\\1</em>" html "${html}")
string(REPLACE "\\le" "&le;" html "${html}")
string(REPLACE "\\ge" "&ge;" html "${html}")
string(REPLACE "\\times" "&times;" html "${html}")
string(REGEX REPLACE "\\$([^$]*)\\$" "<i>\\1</i>" html "${html}")
string(REGEX REPLACE "\n\n+" "\n<p>\n" html "${html}")
if(html MATCHES "\\\\[a-zA-Z]+")
  fail("${SOURCE}/problem_statement/problem.en.tex"
    "${CMAKE_MATCH_0} has no HTML form here; extend the conversion in package.cmake")
endif()
string(REGEX MATCH "<h1>([^<]*)</h1>" title "${html}")
put("${kattis}/problem_statement/problem.html"
  "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>${CMAKE_MATCH_1}</title></head>\n<body>\n${html}</body></html>\n")

# --- CMS: a task folder in the italy_yaml layout, read by CMS's loader.
file(STRINGS "${SOURCE}/timelimit" time_limit LIMIT_COUNT 1)
file(STRINGS "${SOURCE}/problem.yaml" memory_line REGEX "^  memory: ")
string(REGEX REPLACE "^  memory: *" "" memory "${memory_line}")
file(STRINGS "${SOURCE}/problem.yaml" name_line REGEX "^name: ")
string(REGEX REPLACE "^name: *" "" title "${name_line}")
list(LENGTH cases case_count)
set(cms "${OUT}/cms/${TASK}")
set(index 0)
set(public "")
foreach(case IN LISTS cases)
  put_copy("${case}.in" "${cms}/input/input${index}.txt")
  put_copy("${case}.ans" "${cms}/output/output${index}.txt")
  file(RELATIVE_PATH in_data "${work}/data" "${case}")
  if(in_data MATCHES "^sample/")
    list(APPEND public "${index}")
  endif()
  math(EXPR index "${index} + 1")
endforeach()
list(JOIN public "," public)
# public_testcases quoted: YAML reads a lone "0" as a number, which CMS's
# loader cannot split.
put("${cms}/task.yaml"
  "name: ${TASK}\ntitle: ${title}\ntime_limit: ${time_limit}\nmemory_limit: ${memory}\n"
  "n_input: ${case_count}\npublic_testcases: \"${public}\"\ninfile: \"\"\noutfile: \"\"\n"
  "score_mode: max\ntoken_mode: disabled\n")
# The checker program itself: CMS runs what check/checker holds.
put_copy("${ONE_FILE_DIR}/${CHECKER}_cms" "${cms}/check/checker")
file(GLOB accepted "${SOURCE}/submissions/accepted/*.cpp")
foreach(solution IN LISTS accepted)
  get_filename_component(name "${solution}" NAME)
  put_copy("${solution}" "${cms}/sol/${name}")
endforeach()
put_copy("${SOURCE}/problem_statement/problem.en.tex" "${cms}/statement/statement.tex")

# --- Polygon and Codeforces: check.cpp, tests numbered 01, 01.a, ...
set(polygon "${OUT}/polygon/${TASK}")
set(number 0)
foreach(case IN LISTS cases)
  math(EXPR number "${number} + 1")
  string(LENGTH "${number}" digits)
  set(test "${number}")
  if(digits EQUAL 1)
    set(test "0${number}")
  endif()
  put_copy("${case}.in" "${polygon}/tests/${test}")
  put_copy("${case}.ans" "${polygon}/tests/${test}.a")
endforeach()
put_copy("${SINGLE_DIR}/${CHECKER}_testlib.cpp" "${polygon}/check.cpp")
foreach(solution IN LISTS accepted)
  get_filename_component(name "${solution}" NAME)
  put_copy("${solution}" "${polygon}/solutions/${name}")
endforeach()
put_copy("${SOURCE}/problem_statement/problem.en.tex" "${polygon}/statement.tex")

# --- ejudge: the checker's source, the tests and the lines of serve.cfg.
set(ejudge "${OUT}/ejudge/${TASK}")
set(number 0)
foreach(case IN LISTS cases)
  math(EXPR number "${number} + 1")
  string(LENGTH "${number}" digits)
  math(EXPR pad "3 - ${digits}")
  string(REPEAT "0" ${pad} zeros)
  put_copy("${case}.in" "${ejudge}/tests/${zeros}${number}.dat")
  put_copy("${case}.ans" "${ejudge}/tests/${zeros}${number}.ans")
endforeach()
# ejudge builds check from check.cpp by its own rule, which gives no -std:
# the source is C++17, GCC's default, so no program ships that a copy
# newer than it would have ejudge rebuild anyway.
put_copy("${SINGLE_DIR}/${CHECKER}_ejudge.cpp" "${ejudge}/check.cpp")
put("${ejudge}/serve.cfg"
  "# The [problem] lines for ${TASK}: ejudge builds check from check.cpp by\n"
  "# its own rule for a C++ checker (g++ -DEJUDGE -O2 -Wall check.cpp -o check -lm).\n"
  "[problem]\nshort_name = \"${TASK}\"\nlong_name = \"${title}\"\n"
  "time_limit = ${time_limit}\nmax_vm_size = ${memory}M\n"
  "test_sfx = \".dat\"\nuse_corr = 1\ncorr_sfx = \".ans\"\n"
  "check_cmd = \"check\"\n")

# --- The zips, of exactly the files written for each.
function(zip folder archive)
  set(entries)
  foreach(file IN LISTS written)
    # A prefix test, not a pattern: a path may hold "+" ("g++-Release").
    string(FIND "${file}" "${folder}/" at)
    if(at EQUAL 0)
      file(RELATIVE_PATH rel "${folder}" "${file}")
      list(APPEND entries "${rel}")
    endif()
  endforeach()
  list(SORT entries)
  execute_process(COMMAND "${CMAKE_COMMAND}" -E tar cf "${archive}" --format=zip -- ${entries}
    WORKING_DIRECTORY "${folder}" RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "zip of ${folder} failed: ${status}")
  endif()
endfunction()
zip("${kattis}" "${OUT}/${TASK}.zip")
zip("${cms}" "${OUT}/${TASK}-cms.zip")
zip("${polygon}" "${OUT}/${TASK}-polygon.zip")
zip("${ejudge}" "${OUT}/${TASK}-ejudge.zip")
list(APPEND written "${OUT}/${TASK}.zip" "${OUT}/${TASK}-cms.zip" "${OUT}/${TASK}-polygon.zip"
  "${OUT}/${TASK}-ejudge.zip")

file(REMOVE_RECURSE "${work}")
list(JOIN written "\n" listing)
file(WRITE "${manifest}" "${listing}\n")
