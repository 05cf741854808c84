# Test code is compiled for a short build rather than for speed: unoptimised
# in every build type; the product code it tests keeps the tree's build type.
function(pc_test_code target)
  target_compile_options(${target} PRIVATE $<$<NOT:$<CONFIG:Debug>>:-O0>)
endfunction()

# pc_picture_tool(TARGET): a program that takes pictures of windows for a
# reviewer, run from the Release tree; the sanitizer tree builds it only
# when asked by name.
function(pc_picture_tool target)
  pc_test_code(${target})
  if(PC_SANITIZE)
    set_target_properties(${target} PROPERTIES EXCLUDE_FROM_ALL ON)
  endif()
endfunction()

# Every test program logs into a temporary folder of its own, never into
# the program folder (see common/tests/support/TestLogFolder.cpp).
add_library(pc_test_log_folder OBJECT ${PROJECT_SOURCE_DIR}/common/tests/support/TestLogFolder.cpp)
target_include_directories(pc_test_log_folder PRIVATE ${PROJECT_SOURCE_DIR})
target_link_libraries(pc_test_log_folder PRIVATE GTest::gtest)
pc_test_code(pc_test_log_folder)

# pc_add_test(NAME SOURCES... LIBS ...): one GoogleTest executable, registered with CTest.
function(pc_add_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES} $<TARGET_OBJECTS:pc_test_log_folder>)
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main GTest::gmock)
  pc_test_code(${name})
  # Every test runs in a process of its own: a test program at a fixed
  # address starts without relocating its data first, which under the
  # sanitizers costs a tenth of a second a start.
  target_link_options(${name} PRIVATE -no-pie)
  # The folder of the test's sources, for the data files kept beside them
  # (__FILE__ is not enough: a compiler cache may make it relative).
  target_compile_definitions(${name} PRIVATE PC_TEST_SOURCE_DIR="${CMAKE_CURRENT_SOURCE_DIR}")
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "PCALC_HOME=${PC_PROGRAM_DIR}")
endfunction()
