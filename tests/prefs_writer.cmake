# A test-only program that saves the preferences from a process of its own: the engine tests spawn it
# to kill it mid-save, and run two of it against one data folder.
if(QUARNIS_BUILD_TESTS)
  add_executable(prefs_writer "${PROJECT_SOURCE_DIR}/tests/programs/PrefsWriter.cpp")
  target_include_directories(prefs_writer PRIVATE "${PROJECT_SOURCE_DIR}")
  # A plain link, not a whole one: it needs no registered types, and a small program starts quickly,
  # which the kill test does a few hundred times.
  target_link_libraries(prefs_writer PRIVATE engine nlohmann_json::nlohmann_json)
  if(TARGET engine_tests)
    add_dependencies(engine_tests prefs_writer)
    target_compile_definitions(engine_tests PRIVATE QUARNIS_PREFS_WRITER="$<TARGET_FILE:prefs_writer>")
  endif()
endif()
