# Writes the release into OUT. Run by the `dist` target as
#   cmake -DNAME=... -DSOURCE=... -DBINARY=... -DPACKAGES=... -DTRY=... \
#     -DSINGLE=... -DCPACK=... -DOUT=... -P dist.cmake
# SINGLE, the folder of one-file sources, may be empty: none is shipped.
# The tarball's README is release/README.md, written for the unpacked
# tarball: every path it names is inside it.
cmake_minimum_required(VERSION 3.24)

function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE status OUTPUT_QUIET)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${ARGN} failed: ${status}")
  endif()
endfunction()

set(stage_root "${BINARY}/dist-stage")
set(stage "${stage_root}/${NAME}")
file(REMOVE_RECURSE "${OUT}" "${stage_root}")
file(MAKE_DIRECTORY "${OUT}")

run("${CMAKE_COMMAND}" --install "${BINARY}" --prefix "${stage}" --strip)
# Every package in every judge's form, folders and zips, as `make
# packages` wrote them; not its own bookkeeping.
file(COPY "${PACKAGES}/" DESTINATION "${stage}/packages"
  PATTERN "*.written" EXCLUDE PATTERN "*.work" EXCLUDE)
if(SINGLE)
  file(COPY "${SINGLE}/" DESTINATION "${stage}/single")
endif()
# The examples without run-demo, which runs the programs of a build tree.
file(COPY "${SOURCE}/examples/" DESTINATION "${stage}/examples" PATTERN "run-demo" EXCLUDE)
file(COPY "${SOURCE}/docs" "${SOURCE}/LICENSE" "${TRY}" DESTINATION "${stage}")
file(COPY "${SOURCE}/release/README.md" DESTINATION "${stage}")
execute_process(COMMAND "${CMAKE_COMMAND}" -E tar czf "${OUT}/${NAME}.tar.gz" -- "${NAME}"
  WORKING_DIRECTORY "${stage_root}" RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "tarball ${NAME}.tar.gz failed: ${status}")
endif()

file(REMOVE_RECURSE "${BINARY}/cpack")
run("${CPACK}" --config "${BINARY}/CPackConfig.cmake" -B "${BINARY}/cpack")
file(GLOB debs "${BINARY}/cpack/*.deb")
file(COPY ${debs} DESTINATION "${OUT}")

set(sums "")
file(GLOB artifacts RELATIVE "${OUT}" "${OUT}/*.tar.gz" "${OUT}/*.deb")
list(SORT artifacts)
foreach(artifact IN LISTS artifacts)
  file(SHA256 "${OUT}/${artifact}" sum)
  string(APPEND sums "${sum}  ${artifact}\n")
endforeach()
file(WRITE "${OUT}/SHA256SUMS" "${sums}")
file(REMOVE_RECURSE "${stage_root}")
