# Remainder comparison, verification, the search, the rebuild and the final
# verdicts of matchchk.
set(solving_sources
  compare_remainder_test.cpp
  verifier_test.cpp
  search_test.cpp
  rebuild_test.cpp
  solver_brute_force_test.cpp
  solver_memory_test.cpp
  verdict_test.cpp
  solving_fixtures.cpp)
list(TRANSFORM solving_sources PREPEND ${CMAKE_CURRENT_LIST_DIR}/)

# As add_checker_test, with the tests named after the group so that
# `ctest -R matchchk_solving` picks out exactly these.
add_executable(matchchk_solving_tests ${solving_sources})
target_link_libraries(matchchk_solving_tests PRIVATE matchchk_lib test_support GTest::gtest_main)
target_compile_definitions(matchchk_solving_tests PRIVATE
  COVERCHK_BINARY="$<TARGET_FILE:coverchk>"
  MATCHCHK_BINARY="$<TARGET_FILE:matchchk>")
add_dependencies(matchchk_solving_tests coverchk matchchk)
gtest_discover_tests(matchchk_solving_tests TEST_PREFIX matchchk_solving. DISCOVERY_TIMEOUT 60)
