# A libFuzzer target for the JSON reader, built with clang++ beside the g++ build, in the dev
# configuration only and only when clang++ is installed (scripts/packages.d/fuzz.list). CTest runs it
# for a bounded time from the seed corpus; any crash or sanitizer report fails the test.

find_program(QUARNIS_CLANGXX NAMES clang++ clang++-14)
if(QUARNIS_SANITIZE AND QUARNIS_CLANGXX)
  file(GLOB json_fuzz_sources CONFIGURE_DEPENDS
    "${PROJECT_SOURCE_DIR}/platform/json/*.cpp"
    "${PROJECT_SOURCE_DIR}/platform/runtime/*.cpp")
  set(json_fuzz_target "${PROJECT_SOURCE_DIR}/tests/fixtures/json_fuzz/target/JsonFuzzTarget.cpp")
  set(json_fuzz_binary "${CMAKE_CURRENT_BINARY_DIR}/json_fuzz_target")
  add_custom_command(
    OUTPUT "${json_fuzz_binary}"
    COMMAND "${QUARNIS_CLANGXX}" -std=c++20 -O1 -g -fno-omit-frame-pointer
            -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined
            "-I${PROJECT_SOURCE_DIR}" ${json_fuzz_target} ${json_fuzz_sources} -lpthread -o "${json_fuzz_binary}"
    DEPENDS ${json_fuzz_target} ${json_fuzz_sources}
    IMPLICIT_DEPENDS CXX ${json_fuzz_target}
    COMMENT "Building the JSON fuzz target with clang++"
    VERBATIM)
  add_custom_target(json_fuzz_build ALL DEPENDS "${json_fuzz_binary}")

  set(json_fuzz_work "${CMAKE_CURRENT_BINARY_DIR}/json_fuzz_work")
  add_test(NAME json_fuzz
    COMMAND sh -c "mkdir -p \"$0/corpus\" && exec \"$1\" \"$0/corpus\" \"$2\" -seed=1 -max_total_time=30 -timeout=10 -rss_limit_mb=2048 -max_len=4096 \"-artifact_prefix=$0/\" -print_final_stats=1"
            "${json_fuzz_work}" "${json_fuzz_binary}" "${PROJECT_SOURCE_DIR}/tests/fixtures/json_fuzz/corpus")
  set_tests_properties(json_fuzz PROPERTIES TIMEOUT 120)
endif()
