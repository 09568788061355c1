# One static library per source folder, its sources found by glob so that
# adding a file needs no edit here. Tests of a module live in the mirrored
# folder under tests/ and form one executable per module.

# petanque_sources(OUT ROOT DIR patterns...): the files under ROOT/DIR,
# without those in another module's folder nested inside DIR.
function(petanque_sources out root dir)
  set(globs)
  foreach(pattern ${ARGN})
    list(APPEND globs ${root}/${dir}/${pattern})
  endforeach()
  file(GLOB_RECURSE files CONFIGURE_DEPENDS ${globs})
  petanque_nested_folders(${dir} nested)
  foreach(folder IN LISTS nested)
    list(FILTER files EXCLUDE REGEX "^${root}/${folder}/")
  endforeach()
  set(${out} "${files}" PARENT_SCOPE)
endfunction()

# petanque_module(NAME DIR dir [DEPS targets...])
function(petanque_module name)
  cmake_parse_arguments(M "" "DIR" "DEPS" ${ARGN})
  petanque_sources(sources ${PROJECT_SOURCE_DIR}/src ${M_DIR} *.cpp *.c)
  if(sources)
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PRIVATE petanque_warnings)
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${M_DEPS})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} INTERFACE ${M_DEPS})
  endif()
endfunction()

# petanque_tests(NAME DIR dir DEPS targets... [DEVICES filter])
# DEVICES: a gtest filter of the tests that start device processes. They
# carry the label "devices" and count as four processors to ctest -j: each
# runs up to seven game processes at their own pace, and a parallel run that
# crowds the machine starves them past their time-outs.
function(petanque_tests name)
  if(NOT PETANQUE_TESTS)
    return()
  endif()
  cmake_parse_arguments(T "" "DIR;DEVICES" "DEPS" ${ARGN})
  petanque_sources(sources ${PROJECT_SOURCE_DIR}/tests ${T_DIR} *.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE petanque_warnings)
  target_link_libraries(${name} PRIVATE ${T_DEPS} test_support GTest::gtest GTest::gmock GTest::gtest_main)
  if(T_DEVICES)
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 TEST_FILTER "-${T_DEVICES}"
                         PROPERTIES ENVIRONMENT "ALSOFT_DRIVERS=null")
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 TEST_FILTER "${T_DEVICES}"
                         PROPERTIES ENVIRONMENT "ALSOFT_DRIVERS=null" LABELS devices PROCESSORS 4)
  else()
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
                         PROPERTIES ENVIRONMENT "ALSOFT_DRIVERS=null")
  endif()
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
  target_link_libraries(${name} PRIVATE petanque_warnings)
  target_link_libraries(${name} PRIVATE ${B_DEPS} benchmark::benchmark benchmark::benchmark_main)
endfunction()
