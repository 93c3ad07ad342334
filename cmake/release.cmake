# The release that `make dist` writes into ${PROJECT_BINARY_DIR}/dist: a
# tarball of the static programs, the problem packages and the one-file
# sources; a Debian package of the programs; SHA256SUMS of both.

set(CPACK_PACKAGE_NAME checkers)
set(CPACK_PACKAGE_CONTACT "Checkers maintainers <maintainers@users.noreply.c-seed-fdc9fa8a.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "answer checkers for two contest tasks, with judge adapter")
set(CPACK_PACKAGE_DESCRIPTION "\
coverchk and matchchk check answers to the course-cover and string-match\n\
tasks of a programming contest; judgeadapt runs either under the checker\n\
protocol of Kattis, DOMjudge, testlib, ejudge or CMS; matchsolve writes\n\
reference answers for the string-match task. The programs are linked\n\
statically, to run on judge hosts and in sandboxes without libraries.")
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION devel)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
include(CPack)

string(TOLOWER "${CMAKE_SYSTEM_NAME}-${CMAKE_SYSTEM_PROCESSOR}" platform_name)
add_custom_target(dist
  COMMAND ${CMAKE_COMMAND} -DNAME=checkers-${PROJECT_VERSION}-${platform_name}
    -DSOURCE=${PROJECT_SOURCE_DIR} -DBINARY=${PROJECT_BINARY_DIR}
    -DPACKAGES=${PROJECT_BINARY_DIR}/packages -DSINGLE=$<$<TARGET_EXISTS:single_sources>:${PROJECT_BINARY_DIR}/single>
    -DCPACK=${CMAKE_CPACK_COMMAND} -DOUT=${PROJECT_BINARY_DIR}/dist
    -P ${CMAKE_CURRENT_LIST_DIR}/dist.cmake
  COMMENT "Release in ${PROJECT_BINARY_DIR}/dist"
  VERBATIM)
add_dependencies(dist programs packages)
if(TARGET single_sources)
  add_dependencies(dist single_sources)
endif()
