# The text operations, both file readers and the driver's ends of matchchk
# (Parts 2.1 to 2.4).
set(reading_sources
  text_io_test.cpp
  task_input_test.cpp
  answer_file_test.cpp
  driver_test.cpp)
list(TRANSFORM reading_sources PREPEND ${CMAKE_CURRENT_LIST_DIR}/)

# As add_checker_test, with the tests named after the group so that
# `ctest -R matchchk_reading` picks out exactly these.
add_executable(matchchk_reading_tests ${reading_sources})
target_link_libraries(matchchk_reading_tests PRIVATE matchchk_lib test_support GTest::gtest_main)
target_compile_definitions(matchchk_reading_tests PRIVATE
  COVERCHK_BINARY="$<TARGET_FILE:coverchk>"
  MATCHCHK_BINARY="$<TARGET_FILE:matchchk>")
add_dependencies(matchchk_reading_tests coverchk matchchk)
gtest_discover_tests(matchchk_reading_tests TEST_PREFIX matchchk_reading. DISCOVERY_TIMEOUT 60)
