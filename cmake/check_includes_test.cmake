# Runs the include check on the small bad tree beside it and expects exactly
# the complaints of its expected.txt: every rule is caught, and the allowed
# includes next to the bad ones raise nothing.
cmake_minimum_required(VERSION 3.25)
set(fixture ${CMAKE_CURRENT_LIST_DIR}/layering_fixture)
execute_process(COMMAND ${CMAKE_COMMAND} -DROOT=${fixture} -P ${CMAKE_CURRENT_LIST_DIR}/check_includes.cmake
                RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(result EQUAL 0)
  message(FATAL_ERROR "the check passed a tree with bad includes:\n${out}${err}")
endif()
string(REPLACE "\n" ";" lines "${err}")
list(FILTER lines INCLUDE REGEX "^(src|tests)/")
file(STRINGS ${fixture}/expected.txt expected)
if(NOT lines STREQUAL expected)
  string(REPLACE ";" "\n" got "${lines}")
  string(REPLACE ";" "\n" want "${expected}")
  message(FATAL_ERROR "complaints differ\n--- expected:\n${want}\n--- got:\n${got}")
endif()
list(LENGTH expected count)
message(STATUS "the check caught the ${count} bad includes and nothing else")
