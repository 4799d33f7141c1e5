# The desktop backend's tests, where it is built. Those that need a display skip without one; when
# xvfb-run is installed they run once more under it, so that a machine without a screen runs them too.
if(QUARNIS_BUILD_TESTS AND QUARNIS_DESKTOP)
  file(GLOB_RECURSE desktop_test_sources CONFIGURE_DEPENDS RELATIVE "${PROJECT_SOURCE_DIR}/tests"
       "${PROJECT_SOURCE_DIR}/tests/engine/backends/desktop/*.cpp" "${PROJECT_SOURCE_DIR}/tests/view/desktop/*.cpp"
       "${PROJECT_SOURCE_DIR}/tests/visuals/desktop/*.cpp"
       "${PROJECT_SOURCE_DIR}/tests/menus/desktop/*.cpp")
  list(TRANSFORM desktop_test_sources REPLACE "\\.cpp$" "")
  quarnis_test(desktop_tests FILES ${desktop_test_sources} engine/assets/AssetTestTypes DEPS engine_desktop quarnis_view
               quarnis_visuals quarnis_menus)
  set_tests_properties(desktop_tests PROPERTIES ENVIRONMENT
    "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/engine/backends/desktop/leaks.supp")
  find_program(QUARNIS_XVFB_RUN xvfb-run)
  if(QUARNIS_XVFB_RUN)
    add_test(NAME desktop_tests_xvfb
             COMMAND "${QUARNIS_XVFB_RUN}" -a -s "-screen 0 1280x1024x24" $<TARGET_FILE:desktop_tests>
                     --gtest_shuffle --gtest_random_seed=0 --gtest_brief=1)
    set_tests_properties(desktop_tests_xvfb PROPERTIES LABELS unit ENVIRONMENT
      "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/engine/backends/desktop/leaks.supp")
  endif()
endif()
