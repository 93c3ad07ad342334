# The release that `make dist` writes into ${PROJECT_BINARY_DIR}/dist: a
# tarball of the static programs, the problem packages, the one-file
# sources and the examples, with release/README.md for its README (see
# dist.cmake); a Debian package of the programs with that README, the
# manuals and a copyright file; SHA256SUMS of both.

set(CPACK_PACKAGE_NAME checkers)
set(CPACK_PACKAGE_CONTACT "Checkers maintainers <maintainers@users.noreply.c-seed-fdc9fa8a.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "answer checkers of two contest tasks, judge adapter, solvers")
set(CPACK_PACKAGE_DESCRIPTION "\
Five programs for the course-cover and string-match tasks of a\n\
programming contest:\n\
 coverchk    checks an answer to the course-cover task;\n\
 matchchk    checks an answer to the string-match task;\n\
 judgeadapt  runs either checker under the checker protocol of Kattis,\n\
             DOMjudge, testlib, ejudge or CMS;\n\
 coversolve  writes a reference answer to a course-cover input;\n\
 matchsolve  writes a reference answer to a string-match input.\n\
The programs are linked statically, to run on judge hosts and in\n\
sandboxes without libraries.")
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION devel)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

# What Debian asks of every package beside the programs: the README,
# the manuals, the changelog and the copyright in /usr/share/doc. They
# go into the Debian package only, not into `make install` or the tarball.
set(deb_doc ${CMAKE_INSTALL_DATAROOTDIR}/doc/${CPACK_PACKAGE_NAME})
set(deb_files ${PROJECT_BINARY_DIR}/deb)
file(STRINGS ${PROJECT_SOURCE_DIR}/release/changelog changelog_top LIMIT_COUNT 1)
if(NOT changelog_top MATCHES "^${CPACK_PACKAGE_NAME} \\(${PROJECT_VERSION}\\) ")
  message(FATAL_ERROR "release/changelog: the first entry is \"${changelog_top}\", "
    "not version ${PROJECT_VERSION}: add an entry for it")
endif()
# The copyright file in Debian's machine-readable form, from LICENSE.
file(READ ${PROJECT_SOURCE_DIR}/LICENSE license)
if(NOT license MATCHES "Copyright \\(c\\) ([0-9]+) ([^\n]*)\n\n(.*)$")
  message(FATAL_ERROR "LICENSE: no \"Copyright (c) YEAR HOLDER\" line before the terms")
endif()
set(copyright_years ${CMAKE_MATCH_1})
set(copyright_holder ${CMAKE_MATCH_2})
string(REGEX REPLACE "\n+$" "" license_terms "${CMAKE_MATCH_3}")
string(REGEX REPLACE "\n\n" "\n.\n" license_terms "${license_terms}")
string(REPLACE "\n" "\n " license_terms " ${license_terms}")
file(WRITE ${deb_files}/copyright
  "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n"
  "Upstream-Name: ${CPACK_PACKAGE_NAME}\n\n"
  "Files: *\nCopyright: ${copyright_years} ${copyright_holder}\nLicense: Expat\n"
  "${license_terms}\n")
file(COPY_FILE ${PROJECT_SOURCE_DIR}/release/changelog ${deb_files}/changelog ONLY_IF_DIFFERENT)
find_program(GZIP gzip)
if(GZIP)
  execute_process(COMMAND ${GZIP} -9nf ${deb_files}/changelog RESULT_VARIABLE gzip_status)
endif()
if(NOT GZIP OR NOT gzip_status EQUAL 0)
  message(STATUS "gzip not found: the Debian package has no changelog")
else()
  install(FILES ${deb_files}/changelog.gz DESTINATION ${deb_doc}
    COMPONENT debian EXCLUDE_FROM_ALL)
endif()
install(FILES ${PROJECT_SOURCE_DIR}/release/README.md ${deb_files}/copyright
  DESTINATION ${deb_doc} COMPONENT debian EXCLUDE_FROM_ALL)
file(GLOB manuals CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/docs/*.md)
install(FILES ${manuals} DESTINATION ${deb_doc}/docs COMPONENT debian EXCLUDE_FROM_ALL)
install(FILES ${PROJECT_SOURCE_DIR}/release/lintian-overrides
  DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/lintian/overrides RENAME ${CPACK_PACKAGE_NAME}
  COMPONENT debian EXCLUDE_FROM_ALL)
# One package of both components.
set(CPACK_COMPONENTS_ALL Unspecified debian)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_GROUPING ALL_COMPONENTS_IN_ONE)
include(CPack)

add_custom_target(dist
  COMMAND ${CMAKE_COMMAND} -DNAME=${RELEASE_NAME}
    -DSOURCE=${PROJECT_SOURCE_DIR} -DBINARY=${PROJECT_BINARY_DIR}
    -DPACKAGES=${PROJECT_BINARY_DIR}/packages -DTRY=${PROJECT_SOURCE_DIR}/tools/try -DSINGLE=$<$<TARGET_EXISTS:single_sources>:${PROJECT_BINARY_DIR}/single>
    -DCPACK=${CMAKE_CPACK_COMMAND} -DOUT=${PROJECT_BINARY_DIR}/dist
    -P ${CMAKE_CURRENT_LIST_DIR}/dist.cmake
  COMMENT "Release in ${PROJECT_BINARY_DIR}/dist"
  VERBATIM)
add_dependencies(dist programs packages)
if(TARGET single_sources)
  add_dependencies(dist single_sources)
endif()
