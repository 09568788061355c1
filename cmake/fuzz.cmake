# Fuzz targets. A target is a source defining LLVMFuzzerTestOneInput and,
# optionally, FuzzSeeds() (tests/fuzz/fuzz_seeds.h). Relative source names are
# taken from tests/fuzz/; the committed corpus is tests/fuzz/corpus/NAME/.
#
# Normal builds link each target with a replay driver and register it as a
# test: the corpus, the seeds, seeded random inputs and mutations, under
# whatever sanitizers the build has. With PETANQUE_FUZZ (clang only,
# tools/fuzz.sh) they link with libFuzzer instead, into build/fuzz/fuzzers/.

option(PETANQUE_FUZZ "Build the fuzz targets for libFuzzer (clang)" OFF)

if(PETANQUE_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined
                      -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
  add_custom_target(fuzzers)
  # tools/fuzz.sh runs the targets listed here.
  file(WRITE ${CMAKE_BINARY_DIR}/fuzzers.txt "")
endif()

# petanque_fuzz_target(NAME SOURCES files... DEPS targets...)
function(petanque_fuzz_target name)
  cmake_parse_arguments(F "" "" "SOURCES;DEPS" ${ARGN})
  set(dir ${PROJECT_SOURCE_DIR}/tests/fuzz)
  list(TRANSFORM F_SOURCES PREPEND ${dir}/ REGEX "^[^/]")
  if(PETANQUE_FUZZ)
    add_executable(fuzz_${name} ${F_SOURCES} ${dir}/driver/libfuzzer_seeds.cpp)
    target_link_options(fuzz_${name} PRIVATE -fsanitize=fuzzer)
    set_target_properties(fuzz_${name} PROPERTIES OUTPUT_NAME ${name}
                          RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/fuzzers)
    add_dependencies(fuzzers fuzz_${name})
    file(APPEND ${CMAKE_BINARY_DIR}/fuzzers.txt "${name}\n")
  elseif(PETANQUE_TESTS)
    add_executable(fuzz_${name} ${F_SOURCES} ${dir}/driver/replay_main.cpp)
    add_test(NAME fuzz.${name} COMMAND fuzz_${name} ${name} ${dir}/corpus/${name})
  else()
    return()
  endif()
  target_include_directories(fuzz_${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(fuzz_${name} PRIVATE ${F_DEPS} petanque_warnings)
endfunction()
