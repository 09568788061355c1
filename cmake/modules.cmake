# One static library per source folder, its sources found by glob so that
# adding a file needs no edit here. Tests of a module live in the mirrored
# folder under tests/ and form one executable per module.

# petanque_module(NAME DIR dir [DEPS targets...])
function(petanque_module name)
  cmake_parse_arguments(M "" "DIR" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
       ${PROJECT_SOURCE_DIR}/src/${M_DIR}/*.cpp ${PROJECT_SOURCE_DIR}/src/${M_DIR}/*.c)
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${M_DEPS})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} INTERFACE ${M_DEPS})
  endif()
endfunction()

# petanque_tests(NAME DIR dir DEPS targets...)
function(petanque_tests name)
  if(NOT PETANQUE_TESTS)
    return()
  endif()
  cmake_parse_arguments(T "" "DIR" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/${T_DIR}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${T_DEPS} test_support GTest::gtest GTest::gmock GTest::gtest_main)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
                       PROPERTIES ENVIRONMENT "ALSOFT_DRIVERS=null")
  # ./test also exports SDL_AUDIODRIVER=dummy: a second variable here would be
  # split into a bogus property by the discovery script.
endfunction()

# petanque_bench(NAME FILE file DEPS targets...)
function(petanque_bench name)
  if(NOT PETANQUE_BENCH)
    return()
  endif()
  cmake_parse_arguments(B "" "FILE" "DEPS" ${ARGN})
  add_executable(${name} ${PROJECT_SOURCE_DIR}/bench/${B_FILE})
  target_link_libraries(${name} PRIVATE ${B_DEPS} benchmark::benchmark benchmark::benchmark_main)
endfunction()
