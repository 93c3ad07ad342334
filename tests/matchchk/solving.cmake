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
add_checker_test(matchchk_solving_tests ${solving_sources})
target_link_libraries(matchchk_solving_tests PRIVATE matchchk_lib)
