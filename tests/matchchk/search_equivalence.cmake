# The indexed search against the literal full scan, and the queue it uses.
add_checker_test(matchchk_search_equivalence_tests
  ${CMAKE_CURRENT_LIST_DIR}/search_equivalence_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/state_queue_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/solving_fixtures.cpp)
target_link_libraries(matchchk_search_equivalence_tests PRIVATE matchchk_lib)
