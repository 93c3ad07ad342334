# The text operations, both file readers and the driver's ends of matchchk.
set(reading_sources
  text_io_test.cpp
  text_io_property_test.cpp
  task_input_test.cpp
  answer_file_test.cpp
  driver_test.cpp)
list(TRANSFORM reading_sources PREPEND ${CMAKE_CURRENT_LIST_DIR}/)
add_checker_test(matchchk_reading_tests ${reading_sources})
target_link_libraries(matchchk_reading_tests PRIVATE matchchk_lib)
