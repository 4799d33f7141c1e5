# The game's shipped assets hold types of every subsystem, so their test links the whole system.
if(QUARNIS_BUILD_TESTS)
  # The scripted player's tests (tests/app/autoplay) have an executable of their own.
  file(GLOB_RECURSE autoplay_tests CONFIGURE_DEPENDS RELATIVE "${PROJECT_SOURCE_DIR}/tests"
       "${PROJECT_SOURCE_DIR}/tests/app/autoplay/*.cpp")
  list(TRANSFORM autoplay_tests REPLACE "\\.cpp$" "")
  quarnis_test(shipped_assets_tests DIRS app EXCLUDE ${autoplay_tests}
               FILES combat/support/FightHarness combat/support/ScriptedJoystick engine/templates/SameTree
               DEPS quarnis)
  quarnis_test(autoplay_tests FILES ${autoplay_tests} DEPS quarnis_autoplay)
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
  set_tests_properties(lint_art_unchanged lint_art_refuses_stale_copy PROPERTIES LABELS lint)
endif()
