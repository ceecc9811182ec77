# texcube_fuzz_target(NAME SOURCE CORPUS_DIR LIBS ...)
# SOURCE defines LLVMFuzzerTestOneInput. In a fuzz build (clang,
# TEXCUBE_BUILD_FUZZ) this makes the libFuzzer binary NAME; in every build with
# tests it makes NAME_replay, a unit test that feeds each file of CORPUS_DIR
# through the same entry point with an ordinary main().
set(TEXCUBE_FUZZ_REPLAY_MAIN ${CMAKE_CURRENT_LIST_DIR}/../fuzz/replay_main.cpp)

function(texcube_fuzz_target name source corpus_dir)
  cmake_parse_arguments(F "" "" "LIBS" ${ARGN})
  get_filename_component(source ${source} ABSOLUTE)
  get_filename_component(corpus_dir ${corpus_dir} ABSOLUTE)
  if(TEXCUBE_BUILD_FUZZ)
    add_executable(${name} ${source})
    target_compile_options(${name} PRIVATE -fsanitize=fuzzer)
    target_link_options(${name} PRIVATE -fsanitize=fuzzer)
    target_link_libraries(${name} PRIVATE ${F_LIBS} texcube_warnings)
    # ctest --preset fuzz: fuzzes from a copy of the corpus for
    # TEXCUBE_FUZZ_SECONDS (60 s when unset).
    add_test(NAME ${name}
      COMMAND ${PROJECT_SOURCE_DIR}/tests/reliability/run-fuzzer $<TARGET_FILE:${name}>
        ${corpus_dir} ${CMAKE_CURRENT_BINARY_DIR}/${name}-work)
    set_tests_properties(${name} PROPERTIES LABELS fuzz TIMEOUT 7200)
  endif()
  if(TEXCUBE_BUILD_TESTS)
    add_executable(${name}_replay ${source} ${TEXCUBE_FUZZ_REPLAY_MAIN})
    target_link_libraries(${name}_replay PRIVATE ${F_LIBS} texcube_warnings)
    add_test(NAME ${name}_replay COMMAND ${name}_replay ${corpus_dir})
    set_tests_properties(${name}_replay PROPERTIES LABELS unit)
  endif()
endfunction()
