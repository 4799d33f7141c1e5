# Helpers so that each library, test and benchmark folder is declared in one line.
# Sources are globbed so that adding a file needs no edit here.

# The project's own libraries are linked whole: types register themselves with the run-time catalogue
# from static initialisers in their .cpp files, which a plain static-library link would drop when
# nothing else in that file is referenced.
set_property(GLOBAL PROPERTY QUARNIS_OWN_LIBRARIES "")
function(quarnis_wrap_deps out)
  get_property(own GLOBAL PROPERTY QUARNIS_OWN_LIBRARIES)
  set(result)
  foreach(dep IN LISTS ARGN)
    if(dep IN_LIST own)
      list(APPEND result "$<LINK_LIBRARY:WHOLE_ARCHIVE,${dep}>")
    else()
      list(APPEND result "${dep}")
    endif()
  endforeach()
  set(${out} "${result}" PARENT_SCOPE)
endfunction()

# Most of what a translation unit compiles is the standard library (<memory> alone is some 50,000 lines),
# so each target precompiles the standard headers the project uses everywhere, and the test executables
# GoogleTest as well. The release preset builds without them, which keeps every file's own includes honest.
option(QUARNIS_PCH "Precompile the common standard headers per target" ON)
set(QUARNIS_STD_PCH <algorithm> <cstdint> <functional> <map> <memory> <optional> <stdexcept> <string>
    <string_view> <typeindex> <unordered_map> <utility> <vector>)
function(quarnis_precompile name)
  if(QUARNIS_PCH)
    target_precompile_headers(${name} PRIVATE ${QUARNIS_STD_PCH} ${ARGN})
  endif()
endfunction()

# quarnis_library(<name> DIRS <dir>... [DEPS <target>...])
# A static library from every .cpp under the given folders (relative to the repository root);
# headers are included from the root ("engine/core/Object.h").
function(quarnis_library name)
  cmake_parse_arguments(ARG "" "" "DIRS;DEPS" ${ARGN})
  set(sources)
  foreach(dir IN LISTS ARG_DIRS)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/${dir}/*.cpp")
    list(APPEND sources ${found})
  endforeach()
  quarnis_wrap_deps(deps ${ARG_DEPS})
  if(sources)
    add_library(${name} STATIC ${sources})
    quarnis_precompile(${name})
    target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}")
    target_link_libraries(${name} PUBLIC ${deps})
    set_property(GLOBAL APPEND PROPERTY QUARNIS_OWN_LIBRARIES ${name})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE "${PROJECT_SOURCE_DIR}")
    target_link_libraries(${name} INTERFACE ${deps})
  endif()
endfunction()

# quarnis_platform_library(<name> DIRS <dir>... [DEPS <target>...])
# A platform library; every subsystem links all of them.
set_property(GLOBAL PROPERTY QUARNIS_PLATFORM_LIBRARIES "")
function(quarnis_platform_library name)
  quarnis_library(${name} ${ARGN})
  set_property(GLOBAL APPEND PROPERTY QUARNIS_PLATFORM_LIBRARIES ${name})
endfunction()

# quarnis_subsystem(<name> [USES <subsystem>...])
# The library quarnis_<name> from the folder <name>/, on the engine, the platform libraries and the
# libraries of the subsystems it uses (declared earlier).
set_property(GLOBAL PROPERTY QUARNIS_SUBSYSTEM_LIBRARIES "")
function(quarnis_subsystem name)
  cmake_parse_arguments(ARG "" "" "USES" ${ARGN})
  get_property(platform GLOBAL PROPERTY QUARNIS_PLATFORM_LIBRARIES)
  set(deps engine ${platform})
  foreach(used IN LISTS ARG_USES)
    if(NOT TARGET quarnis_${used})
      message(FATAL_ERROR "Subsystem ${name} uses ${used}, which is not declared before it")
    endif()
    list(APPEND deps quarnis_${used})
  endforeach()
  quarnis_library(quarnis_${name} DIRS ${name} DEPS ${deps})
  set_property(GLOBAL APPEND PROPERTY QUARNIS_SUBSYSTEM_LIBRARIES quarnis_${name})
endfunction()

# quarnis_test(<name> DIRS <dir>... DEPS <target>...)
# One GoogleTest executable from every .cpp under the given test folders, plus the shared helpers. It runs
# whole and shuffled as one CTest test (label unit), so every run also shows that the world reset between
# tests leaves nothing behind; the seed is printed, and --gtest_random_seed=N repeats an order.
function(quarnis_test name)
  cmake_parse_arguments(ARG "" "" "DIRS;DEPS" ${ARGN})
  if(NOT QUARNIS_BUILD_TESTS)
    return()
  endif()
  set(sources)
  foreach(dir IN LISTS ARG_DIRS)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/tests/${dir}/*.cpp")
    list(APPEND sources ${found})
  endforeach()
  if(NOT sources)
    return()
  endif()
  file(GLOB helpers CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/tests/support/*.cpp")
  add_executable(${name} ${sources} ${helpers})
  quarnis_precompile(${name} <gtest/gtest.h>)
  target_include_directories(${name} PRIVATE "${PROJECT_SOURCE_DIR}")
  quarnis_wrap_deps(deps ${ARG_DEPS})
  target_link_libraries(${name} PRIVATE ${deps} GTest::gtest GTest::gmock GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE QUARNIS_TEST_FIXTURES="${PROJECT_SOURCE_DIR}/tests/fixtures")
  add_test(NAME ${name} COMMAND ${name} --gtest_shuffle --gtest_random_seed=0 --gtest_brief=1)
  set_tests_properties(${name} PROPERTIES LABELS unit)
endfunction()

# quarnis_fuzz(<name> SOURCE <file> DEPS <target>... CORPUS <dir> [SECONDS <n>])
# A libFuzzer executable, built only by the clang `fuzz` preset (QUARNIS_FUZZ), and a bounded CTest run
# of it (label fuzz) that starts from the seed corpus; a crash or a sanitizer report fails the test.
function(quarnis_fuzz name)
  cmake_parse_arguments(ARG "" "SOURCE;CORPUS;SECONDS" "DEPS" ${ARGN})
  if(NOT QUARNIS_FUZZ)
    return()
  endif()
  if(NOT ARG_SECONDS)
    set(ARG_SECONDS 30)
  endif()
  add_executable(${name} "${PROJECT_SOURCE_DIR}/${ARG_SOURCE}")
  target_include_directories(${name} PRIVATE "${PROJECT_SOURCE_DIR}")
  quarnis_wrap_deps(deps ${ARG_DEPS})
  target_link_libraries(${name} PRIVATE ${deps})
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  add_dependencies(quarnis_fuzzers ${name})
  set(work "${CMAKE_CURRENT_BINARY_DIR}/${name}_work")
  add_test(NAME ${name}
    COMMAND sh -c "mkdir -p \"$0/corpus\" && exec \"$1\" \"$0/corpus\" \"$2\" -seed=1 -max_total_time=$3 -timeout=10 -rss_limit_mb=2048 -max_len=4096 \"-artifact_prefix=$0/\" -print_final_stats=1"
            "${work}" "$<TARGET_FILE:${name}>" "${PROJECT_SOURCE_DIR}/${ARG_CORPUS}" "${ARG_SECONDS}")
  math(EXPR limit "${ARG_SECONDS} * 4 + 60")
  set_tests_properties(${name} PROPERTIES LABELS fuzz TIMEOUT ${limit})
endfunction()
if(QUARNIS_FUZZ AND NOT TARGET quarnis_fuzzers)
  add_custom_target(quarnis_fuzzers)
endif()

# quarnis_bench(<name> SOURCES <file>... DEPS <target>...)
function(quarnis_bench name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_include_directories(${name} PRIVATE "${PROJECT_SOURCE_DIR}")
  quarnis_wrap_deps(deps ${ARG_DEPS})
  target_link_libraries(${name} PRIVATE ${deps} benchmark::benchmark)
endfunction()
