# One static library per source folder, its sources found by glob so that
# adding a file needs no edit here. Tests of a module live in the mirrored
# folder under tests/ and form one executable per module.

# A subfolder of src/DIR with its own CMakeLists.txt is a module of its own:
# its files (and its tests' files) stay out of the folder's module.
function(petanque_drop_nested out_var dir root)
  file(GLOB_RECURSE nested CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${dir}/*/CMakeLists.txt)
  set(kept ${${out_var}})
  foreach(n ${nested})
    get_filename_component(sub ${n} DIRECTORY)
    file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR}/src ${sub})
    list(FILTER kept EXCLUDE REGEX "^${PROJECT_SOURCE_DIR}/${root}/${rel}/")
  endforeach()
  set(${out_var} ${kept} PARENT_SCOPE)
endfunction()

# petanque_module(NAME DIR dir [DEPS targets...])
function(petanque_module name)
  cmake_parse_arguments(M "" "DIR" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
       ${PROJECT_SOURCE_DIR}/src/${M_DIR}/*.cpp ${PROJECT_SOURCE_DIR}/src/${M_DIR}/*.c)
  petanque_drop_nested(sources ${M_DIR} src)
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
  petanque_drop_nested(sources ${T_DIR} tests)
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
