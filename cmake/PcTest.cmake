# pc_add_test(NAME SOURCES... LIBS ...): one GoogleTest executable, registered with CTest.
function(pc_add_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main GTest::gmock)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "PCALC_HOME=${PC_PROGRAM_DIR}")
endfunction()
