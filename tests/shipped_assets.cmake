# The game's shipped assets hold types of every subsystem, so their test links the whole system.
if(QUARNIS_BUILD_TESTS)
  # The scripted player's tests (tests/app/autoplay) have an executable of their own.
  file(GLOB_RECURSE autoplay_tests CONFIGURE_DEPENDS RELATIVE "${PROJECT_SOURCE_DIR}/tests"
       "${PROJECT_SOURCE_DIR}/tests/app/autoplay/*.cpp")
  list(TRANSFORM autoplay_tests REPLACE "\\.cpp$" "")
  quarnis_test(shipped_assets_tests DIRS app EXCLUDE ${autoplay_tests}
               FILES combat/support/FightHarness combat/support/ScriptedJoystick engine/templates/SameTree
               DEPS quarnis SHARDS 4)
  quarnis_test(autoplay_tests FILES ${autoplay_tests} DEPS quarnis_autoplay SHARDS 6)
  # Where the desktop backend is built, some shipped windows are also drawn in a window; under a virtual
  # display when xvfb-run is installed (without a display those tests skip).
  if(QUARNIS_DESKTOP)
    target_link_libraries(shipped_assets_tests PRIVATE engine_desktop)
    target_compile_definitions(shipped_assets_tests PRIVATE QUARNIS_DESKTOP=1)
    find_program(QUARNIS_XVFB_RUN xvfb-run)
    if(QUARNIS_XVFB_RUN)
      add_test(NAME shipped_windows_drawn_xvfb
               COMMAND "${QUARNIS_XVFB_RUN}" -a -s "-screen 0 1280x1024x24" $<TARGET_FILE:shipped_assets_tests>
                       --gtest_filter=*InAWindow*)
      set_tests_properties(shipped_windows_drawn_xvfb PROPERTIES LABELS unit ENVIRONMENT "LSAN_OPTIONS=detect_leaks=0"
                           FAIL_REGULAR_EXPRESSION "SKIPPED")
    endif()
  endif()
endif()

# The committed art is what scripts/make-art draws, byte for byte; the refusal on a stale copy shows
# that a changed, a missing and a left-over file are each named.
if(QUARNIS_BUILD_TESTS)
  find_package(Python3 REQUIRED COMPONENTS Interpreter)
  set(art_check "${PROJECT_SOURCE_DIR}/tests/app/ArtUnchanged.sh")
  add_test(NAME lint_art_unchanged
           COMMAND sh "${art_check}" "${PROJECT_SOURCE_DIR}/scripts/make-art" "${PROJECT_SOURCE_DIR}/assets/Art"
                   "${CMAKE_CURRENT_BINARY_DIR}/art_unchanged")
  add_test(NAME lint_art_refuses_stale_copy
           COMMAND sh "${art_check}" "${PROJECT_SOURCE_DIR}/scripts/make-art"
                   "${PROJECT_SOURCE_DIR}/tests/fixtures/art/stale" "${CMAKE_CURRENT_BINARY_DIR}/art_stale")
  set_tests_properties(lint_art_refuses_stale_copy PROPERTIES
    PASS_REGULAR_EXPRESSION
    "missing from the committed art: Sprites/Arrow\\.json.*differs from a fresh drawing: Textures/Arrow\\.png.*not drawn by make-art: Textures/Old\\.json")
  # Every screen-space root canvas of the content scales with the screen.
  add_test(NAME lint_root_canvases_scale_with_the_screen
           COMMAND "${Python3_EXECUTABLE}" "${PROJECT_SOURCE_DIR}/tests/app/CanvasScalers.py" "${PROJECT_SOURCE_DIR}/assets")
  set_tests_properties(lint_art_unchanged lint_art_refuses_stale_copy lint_root_canvases_scale_with_the_screen
                       PROPERTIES LABELS lint)
endif()
