# The executable's command line (label unit).
if(QUARNIS_BUILD_TESTS)
  add_test(NAME app_help COMMAND quarnis_app --help)
  set_tests_properties(app_help PROPERTIES PASS_REGULAR_EXPRESSION "^usage: quarnis \\[--help\\]")
  add_test(NAME app_version COMMAND quarnis_app --version)
  set_tests_properties(app_version PROPERTIES PASS_REGULAR_EXPRESSION "^quarnis ${PROJECT_VERSION}")
  add_test(NAME app_unknown_argument COMMAND quarnis_app --bogus)
  set_tests_properties(app_unknown_argument PROPERTIES WILL_FAIL TRUE)
  add_test(NAME app_runs_frames COMMAND quarnis_app --frames 3 --data-dir "${CMAKE_CURRENT_BINARY_DIR}/app_data")
  add_test(NAME app_boots_twice_to_the_play_screen
           COMMAND sh "${PROJECT_SOURCE_DIR}/tests/app/BootTwice.sh" "$<TARGET_FILE:quarnis_app>"
                   "${CMAKE_CURRENT_BINARY_DIR}/app_boot")
  set_tests_properties(app_help app_version app_unknown_argument app_runs_frames app_boots_twice_to_the_play_screen
                       PROPERTIES LABELS unit)
endif()
