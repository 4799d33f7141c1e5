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
# One precompiled header serves every library and one every test executable: a sanitized debug header
# is some 70 MB, and one per target filled the disk of a small machine. All targets of a build share the
# flags that matter to it (the sanitizers, the standard), and the test-only definitions do not appear in
# the precompiled headers.
option(QUARNIS_PCH "Precompile the common standard headers, shared by all targets" ON)
set(QUARNIS_STD_PCH <algorithm> <cstdint> <functional> <map> <memory> <optional> <stdexcept> <string>
    <string_view> <typeindex> <unordered_map> <utility> <vector>)
if(QUARNIS_PCH)
  set(anchor "${CMAKE_BINARY_DIR}/quarnis_pch_anchor.cpp")
  if(NOT EXISTS "${anchor}")
    file(WRITE "${anchor}" "// Compiled only to build the shared precompiled headers.\n")
  endif()
  add_library(quarnis_std_pch OBJECT "${anchor}")
  target_precompile_headers(quarnis_std_pch PRIVATE ${QUARNIS_STD_PCH})
endif()
function(quarnis_precompile name)
  if(QUARNIS_PCH)
    target_precompile_headers(${name} REUSE_FROM quarnis_std_pch)
  endif()
endfunction()
function(quarnis_precompile_test name)
  if(NOT QUARNIS_PCH)
    return()
  endif()
  if(NOT TARGET quarnis_test_pch)
    add_library(quarnis_test_pch OBJECT "${CMAKE_BINARY_DIR}/quarnis_pch_anchor.cpp")
    target_link_libraries(quarnis_test_pch PRIVATE GTest::gtest GTest::gmock)
    target_compile_definitions(quarnis_test_pch PRIVATE QUARNIS_TEST_FIXTURES="${PROJECT_SOURCE_DIR}/tests/fixtures")
    target_precompile_headers(quarnis_test_pch PRIVATE ${QUARNIS_STD_PCH} <gtest/gtest.h>)
  endif()
  target_precompile_headers(${name} REUSE_FROM quarnis_test_pch)
endfunction()

# quarnis_library(<name> DIRS <dir>... [FILES <file>...] [EXCLUDE <file>...] [DEPS <target>...])
# A static library from every .cpp under the given folders (relative to the repository root) and the
# files named, less the files excluded (paths without the .cpp, relative to the root);
# headers are included from the root ("engine/core/Object.h").
function(quarnis_library name)
  cmake_parse_arguments(ARG "" "" "DIRS;FILES;EXCLUDE;DEPS" ${ARGN})
  set(sources)
  foreach(dir IN LISTS ARG_DIRS)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/${dir}/*.cpp")
    list(APPEND sources ${found})
  endforeach()
  foreach(file IN LISTS ARG_FILES)
    list(APPEND sources "${PROJECT_SOURCE_DIR}/${file}.cpp")
  endforeach()
  foreach(file IN LISTS ARG_EXCLUDE)
    list(REMOVE_ITEM sources "${PROJECT_SOURCE_DIR}/${file}.cpp")
  endforeach()
  quarnis_wrap_deps(deps ${ARG_DEPS})
  if(sources)
    add_library(${name} STATIC ${sources})
    quarnis_precompile(${name})
    if(QUARNIS_FUZZ)
      foreach(dir IN LISTS QUARNIS_FUZZ_COVERAGE)
        file(GLOB covered CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/${dir}/*.cpp")
        set(covered_here)
        foreach(file IN LISTS covered)
          if(file IN_LIST sources)
            list(APPEND covered_here "${file}")
          endif()
        endforeach()
        if(covered_here)
          set_source_files_properties(${covered_here} TARGET_DIRECTORY ${name}
                                      PROPERTIES COMPILE_OPTIONS -fsanitize=fuzzer-no-link)
        endif()
      endforeach()
    endif()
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

# quarnis_subsystem(<name> [FOLDERS <folder>...] [USES <subsystem>...])
# Declares the library quarnis_<name> from its folders (default: the folder <name>/), on the engine, the
# platform libraries and the libraries of the subsystems it uses (declared earlier).
# quarnis_build_subsystems() then makes them all: a file builds into the library of its longest folder
# prefix among every subsystem's folders.
set_property(GLOBAL PROPERTY QUARNIS_SUBSYSTEMS "")
set_property(GLOBAL PROPERTY QUARNIS_SUBSYSTEM_LIBRARIES "")
set_property(GLOBAL PROPERTY QUARNIS_SUBSYSTEM_FOLDERS "")
function(quarnis_subsystem name)
  cmake_parse_arguments(ARG "" "" "FOLDERS;USES" ${ARGN})
  if(NOT ARG_FOLDERS)
    set(ARG_FOLDERS ${name})
  endif()
  get_property(declared GLOBAL PROPERTY QUARNIS_SUBSYSTEMS)
  foreach(used IN LISTS ARG_USES)
    if(NOT used IN_LIST declared)
      message(FATAL_ERROR "Subsystem ${name} uses ${used}, which is not declared before it")
    endif()
  endforeach()
  set_property(GLOBAL APPEND PROPERTY QUARNIS_SUBSYSTEMS ${name})
  set_property(GLOBAL PROPERTY QUARNIS_SUBSYSTEM_${name}_FOLDERS ${ARG_FOLDERS})
  set_property(GLOBAL PROPERTY QUARNIS_SUBSYSTEM_${name}_USES ${ARG_USES})
  foreach(folder IN LISTS ARG_FOLDERS)
    set_property(GLOBAL APPEND PROPERTY QUARNIS_SUBSYSTEM_FOLDERS ${folder})
    set_property(GLOBAL PROPERTY QUARNIS_FOLDER_${folder}_LIBRARY ${name})
  endforeach()
endfunction()

# The subsystem of a repository-relative path (its longest folder prefix in the table), or "" outside
# every subsystem.
function(quarnis_subsystem_of path out)
  set(prefix "${path}")
  set(result "")
  while(prefix MATCHES "/")
    string(REGEX REPLACE "/[^/]*$" "" prefix "${prefix}")
    get_property(library GLOBAL PROPERTY QUARNIS_FOLDER_${prefix}_LIBRARY)
    if(library)
      set(result ${library})
      break()
    endif()
  endwhile()
  set(${out} "${result}" PARENT_SCOPE)
endfunction()

# The files under the folders of a subsystem (below `under`, e.g. "" for the sources or "tests/" for
# its tests) that belong to it, as absolute paths.
function(quarnis_subsystem_files name under out)
  get_property(folders GLOBAL PROPERTY QUARNIS_SUBSYSTEM_${name}_FOLDERS)
  set(result)
  foreach(folder IN LISTS folders)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS RELATIVE "${PROJECT_SOURCE_DIR}/${under}"
         "${PROJECT_SOURCE_DIR}/${under}${folder}/*.cpp")
    foreach(file IN LISTS found)
      quarnis_subsystem_of("${file}" owner)
      if(owner STREQUAL name)
        list(APPEND result "${PROJECT_SOURCE_DIR}/${under}${file}")
      endif()
    endforeach()
  endforeach()
  set(${out} "${result}" PARENT_SCOPE)
endfunction()

function(quarnis_build_subsystems)
  get_property(platform GLOBAL PROPERTY QUARNIS_PLATFORM_LIBRARIES)
  get_property(names GLOBAL PROPERTY QUARNIS_SUBSYSTEMS)
  foreach(name IN LISTS names)
    get_property(uses GLOBAL PROPERTY QUARNIS_SUBSYSTEM_${name}_USES)
    set(deps engine ${platform})
    foreach(used IN LISTS uses)
      list(APPEND deps quarnis_${used})
    endforeach()
    quarnis_subsystem_files(${name} "" sources)
    string(REPLACE "${PROJECT_SOURCE_DIR}/" "" relative "${sources}")
    list(TRANSFORM relative REPLACE "\\.cpp$" "")
    quarnis_library(quarnis_${name} FILES ${relative} DEPS ${deps})
    set_property(GLOBAL APPEND PROPERTY QUARNIS_SUBSYSTEM_LIBRARIES quarnis_${name})
  endforeach()
endfunction()

# Test files are compiled in batches: most of a test file's compile time is the headers it shares with
# the others of its executable. Two files of one batch share one translation unit, so a file's helpers
# live in its own namespace (QUARNIS_FILE_SCOPE, below) or carry names of their own.
option(QUARNIS_UNITY_TESTS "Compile the test executables in unity batches" ON)
set(QUARNIS_UNITY_BATCH 8 CACHE STRING "Test files per unity batch")

# quarnis_test(<name> DIRS <dir>... [FILES <file>...] [EXCLUDE <file>...] DEPS <target>...)
# FILES and EXCLUDE name single test files under tests/, without the .cpp.
# One GoogleTest executable from every .cpp under the given test folders, plus the shared helpers. It runs
# whole and shuffled as one CTest test (label unit), so every run also shows that the world reset between
# tests leaves nothing behind; the seed is printed, and --gtest_random_seed=N repeats an order.
function(quarnis_test name)
  cmake_parse_arguments(ARG "" "SHARDS" "DIRS;FILES;EXCLUDE;DEPS" ${ARGN})
  if(NOT QUARNIS_BUILD_TESTS)
    return()
  endif()
  set(sources)
  foreach(dir IN LISTS ARG_DIRS)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/tests/${dir}/*.cpp")
    list(APPEND sources ${found})
  endforeach()
  foreach(file IN LISTS ARG_FILES)
    list(APPEND sources "${PROJECT_SOURCE_DIR}/tests/${file}.cpp")
  endforeach()
  foreach(file IN LISTS ARG_EXCLUDE)
    list(REMOVE_ITEM sources "${PROJECT_SOURCE_DIR}/tests/${file}.cpp")
  endforeach()
  if(NOT sources)
    return()
  endif()
  file(GLOB helpers CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/tests/support/*.cpp")
  add_executable(${name} ${sources} ${helpers})
  quarnis_precompile_test(${name})
  # A test file keeps its helpers and tests in `namespace QUARNIS_FILE_SCOPE`: a namespace of its own in
  # a batch, the file's unnamed namespace otherwise.
  if(QUARNIS_UNITY_TESTS)
    set_target_properties(${name} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${QUARNIS_UNITY_BATCH}
                                             UNITY_BUILD_UNIQUE_ID QUARNIS_FILE_SCOPE)
  else()
    target_compile_definitions(${name} PRIVATE QUARNIS_FILE_SCOPE=)
  endif()
  target_include_directories(${name} PRIVATE "${PROJECT_SOURCE_DIR}")
  quarnis_wrap_deps(deps ${ARG_DEPS})
  target_link_libraries(${name} PRIVATE ${deps} GTest::gtest GTest::gmock GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE QUARNIS_TEST_FIXTURES="${PROJECT_SOURCE_DIR}/tests/fixtures")
  if(NOT ARG_SHARDS)
    add_test(NAME ${name} COMMAND ${name} --gtest_shuffle --gtest_random_seed=0 --gtest_brief=1)
    set_tests_properties(${name} PROPERTIES LABELS unit)
    return()
  endif()
  # A long executable runs as SHARDS tests side by side, each with its share of the cases, so that no
  # one of them nears the time limit on a loaded machine.
  math(EXPR last "${ARG_SHARDS} - 1")
  foreach(shard RANGE ${last})
    add_test(NAME ${name}_shard${shard} COMMAND ${name} --gtest_shuffle --gtest_random_seed=0 --gtest_brief=1)
    set_tests_properties(${name}_shard${shard} PROPERTIES LABELS unit TIMEOUT 900
      ENVIRONMENT "GTEST_TOTAL_SHARDS=${ARG_SHARDS};GTEST_SHARD_INDEX=${shard}")
  endforeach()
endfunction()

# The folders whose code the fuzz targets explore, instrumented for coverage in the fuzz preset.
set(QUARNIS_FUZZ_COVERAGE base/runtime base/json persistence/storage)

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
  target_compile_options(${name} PRIVATE -fsanitize=fuzzer-no-link)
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
