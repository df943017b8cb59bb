# kalima_tests(LABEL <label> SOURCES <files...> [LIBS <targets...>]): one test program per file,
# discovered by CTest with the given label (unit, scenario, content, render, smoke).
function(kalima_tests)
  cmake_parse_arguments(T "" "LABEL" "SOURCES;LIBS" ${ARGN})
  foreach(source IN LISTS T_SOURCES)
    get_filename_component(name ${source} NAME_WE)
    add_executable(${name} ${source})
    target_link_libraries(${name} PRIVATE kalima_test_support GTest::gtest_main ${T_LIBS})
    kalima_warnings(${name})
    gtest_discover_tests(${name} PROPERTIES LABELS ${T_LABEL} DISCOVERY_TIMEOUT 60)
  endforeach()
endfunction()
