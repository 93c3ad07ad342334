# The fast paths against the literal ones: the indexed search against the
# full scan, the queue it uses, the string index against FindString, and
# the answer reader however its reads deliver.
add_checker_test(matchchk_search_equivalence_tests
  ${CMAKE_CURRENT_LIST_DIR}/search_equivalence_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/state_queue_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/string_index_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/answer_chunking_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/search_work_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/solving_fixtures.cpp)
target_link_libraries(matchchk_search_equivalence_tests PRIVATE matchchk_lib)
