# The executable's command line (label unit).
if(QUARNIS_BUILD_TESTS)
  add_test(NAME app_help COMMAND quarnis_app --help)
  set_tests_properties(app_help PROPERTIES PASS_REGULAR_EXPRESSION "^usage: quarnis \\[--help\\]")
  add_test(NAME app_version COMMAND quarnis_app --version)
  set_tests_properties(app_version PROPERTIES PASS_REGULAR_EXPRESSION "^quarnis ${PROJECT_VERSION}")
  add_test(NAME app_unknown_argument COMMAND quarnis_app --bogus)
  set_tests_properties(app_unknown_argument PROPERTIES WILL_FAIL TRUE)
  add_test(NAME app_runs_frames COMMAND quarnis_app --headless --frames 3 --data-dir "${CMAKE_CURRENT_BINARY_DIR}/app_data")
  # The device clock set from the command line: a time in its one layout plays, anything else is refused.
  add_test(NAME app_clock_runs_frames COMMAND quarnis_app --headless --frames 3 --clock 2026-03-02T23:59:58
                                               --data-dir "${CMAKE_CURRENT_BINARY_DIR}/app_clock_data")
  add_test(NAME app_clock_refuses_another_layout COMMAND quarnis_app --headless --frames 3 --clock "2026-03-02 23:59"
                                                          --data-dir "${CMAKE_CURRENT_BINARY_DIR}/app_clock_data")
  set_tests_properties(app_clock_refuses_another_layout PROPERTIES WILL_FAIL TRUE)
  add_test(NAME app_help_names_the_clock COMMAND quarnis_app --help)
  set_tests_properties(app_help_names_the_clock PROPERTIES PASS_REGULAR_EXPRESSION "--clock T +start the device clock")
  set_tests_properties(app_clock_runs_frames app_clock_refuses_another_layout app_help_names_the_clock
                       PROPERTIES LABELS unit)
  add_test(NAME app_boots_twice_into_the_tutorial
           COMMAND sh "${PROJECT_SOURCE_DIR}/tests/app/BootTwice.sh" "$<TARGET_FILE:quarnis_app>"
                   "${CMAKE_CURRENT_BINARY_DIR}/app_boot")
  # Two launches a day apart with the device clock set: the next day's play screen opens the daily
  # rewards, a minute later's does not.
  add_test(NAME app_daily_rewards_a_day_later
           COMMAND sh "${PROJECT_SOURCE_DIR}/tests/app/DayLater.sh" "$<TARGET_FILE:quarnis_app>"
                   "${CMAKE_CURRENT_BINARY_DIR}/app_day_later")
  # A screen's file missing from the content: named in the error, and the headless run fails.
  add_test(NAME app_missing_screen_file_fails_the_headless_run
           COMMAND sh "${PROJECT_SOURCE_DIR}/tests/app/MissingScreen.sh" "$<TARGET_FILE:quarnis_app>"
                   "${CMAKE_CURRENT_BINARY_DIR}/app_missing_screen" "${PROJECT_SOURCE_DIR}/assets"
                   "${PROJECT_SOURCE_DIR}/docs/save-format.md")
  # The save format's document, followed on a folder the game saved, reads every store.
  add_test(NAME app_save_format_document_reads_every_store
           COMMAND sh "${PROJECT_SOURCE_DIR}/tests/app/SaveFormatDoc.sh" "$<TARGET_FILE:quarnis_app>"
                   "${CMAKE_CURRENT_BINARY_DIR}/app_save_format" "${PROJECT_SOURCE_DIR}/docs/save-format.md")
  # Killed again and again while it starts and saves: every store still reads whole, the wallet holds.
  add_test(NAME app_kills_during_saves_leave_every_store_readable
           COMMAND sh "${PROJECT_SOURCE_DIR}/tests/app/KillDuringSaves.sh" "$<TARGET_FILE:quarnis_app>"
                   "${CMAKE_CURRENT_BINARY_DIR}/app_kills" "${PROJECT_SOURCE_DIR}/docs/save-format.md" 8)
  set_tests_properties(app_help app_version app_unknown_argument app_runs_frames app_boots_twice_into_the_tutorial
                       app_daily_rewards_a_day_later
                       app_missing_screen_file_fails_the_headless_run app_save_format_document_reads_every_store
                       app_kills_during_saves_leave_every_store_readable
                       PROPERTIES LABELS unit)
  # The scripted player plays headless: the help names the switch, and a fresh start plays its frames.
  add_test(NAME app_help_names_autoplay COMMAND quarnis_app --help)
  set_tests_properties(app_help_names_autoplay PROPERTIES PASS_REGULAR_EXPRESSION "--autoplay +a scripted player")
  add_test(NAME app_autoplay_runs_frames
           COMMAND quarnis_app --headless --autoplay --frames 600 --data-dir "${CMAKE_CURRENT_BINARY_DIR}/app_autoplay_data")
  # Its Hard choice is named in the help and is an option of --autoplay only.
  add_test(NAME app_help_names_hard COMMAND quarnis_app --help)
  set_tests_properties(app_help_names_hard PROPERTIES PASS_REGULAR_EXPRESSION "--hard +with --autoplay")
  add_test(NAME app_hard_needs_autoplay
           COMMAND sh -c "\"$0\" \"$@\" 2>&1; echo \"exit $?\"" "$<TARGET_FILE:quarnis_app>" --headless --hard --frames 1)
  set_tests_properties(app_hard_needs_autoplay PROPERTIES
                       PASS_REGULAR_EXPRESSION "quarnis: --hard is an option of --autoplay.*exit 2")
  set_tests_properties(app_help_names_autoplay app_autoplay_runs_frames app_help_names_hard app_hard_needs_autoplay
                       PROPERTIES LABELS unit)
  # Bad data behind the loader settings (a manager's template with an unknown type) is one error naming
  # the file, not a crash.
  add_test(NAME app_bad_data_is_an_error
           COMMAND quarnis_app --headless --frames 60 --assets "${PROJECT_SOURCE_DIR}/tests/fixtures/app/bad_manager"
                   --data-dir "${CMAKE_CURRENT_BINARY_DIR}/app_bad_data")
  set_tests_properties(app_bad_data_is_an_error PROPERTIES LABELS unit
                       PASS_REGULAR_EXPRESSION "quarnis: .*Bad data in '[^']*Managers/Broken\\.json'")
  # An option's value is checked before anything loads: an option where a value belongs, a count too
  # large for a number, a content folder without the global data registry. Each exits non-zero.
  add_test(NAME app_option_value_is_not_an_option COMMAND sh -c "\"$0\" \"$@\"; echo \"exit $?\"" "$<TARGET_FILE:quarnis_app>" --data-dir --headless --frames 1)
  set_tests_properties(app_option_value_is_not_an_option PROPERTIES
                       PASS_REGULAR_EXPRESSION "quarnis: --data-dir needs a value, not the option --headless.*exit 2")
  add_test(NAME app_frames_too_large COMMAND sh -c "\"$0\" \"$@\"; echo \"exit $?\"" "$<TARGET_FILE:quarnis_app>" --headless --frames 99999999999)
  set_tests_properties(app_frames_too_large PROPERTIES
                       PASS_REGULAR_EXPRESSION "quarnis: --frames 99999999999 is too large \\(at most 2147483647\\).*exit 2")
  add_test(NAME app_assets_without_registry
           COMMAND sh -c "\"$0\" \"$@\"; echo \"exit $?\"" "$<TARGET_FILE:quarnis_app>" --headless --frames 1 --assets "${CMAKE_CURRENT_BINARY_DIR}/app_no_assets"
                   --data-dir "${CMAKE_CURRENT_BINARY_DIR}/app_no_assets_data")
  set_tests_properties(app_assets_without_registry PROPERTIES
                       PASS_REGULAR_EXPRESSION "quarnis: no game content in '[^']*/app_no_assets': it holds no GlobalData\\.json.*exit 1")
  # A data folder that cannot be made (its parent is a file) is said once, naming it, before anything
  # loads, and the game exits non-zero instead of playing a game it cannot keep.
  add_test(NAME app_unwritable_data_folder
           COMMAND sh -c "\"$0\" \"$@\"; echo \"exit $?\"" "$<TARGET_FILE:quarnis_app>" --headless --frames 60 --data-dir "$<TARGET_FILE:quarnis_app>/data")
  set_tests_properties(app_unwritable_data_folder PROPERTIES
                       PASS_REGULAR_EXPRESSION "^quarnis: cannot save: the data folder '[^']*/data' cannot be created \\([^)]+\\). choose another with --data-dir\nexit 1\n$")
  # The help says where saves go without --data-dir.
  add_test(NAME app_help_names_the_default_data_folder
           COMMAND env "XDG_DATA_HOME=${CMAKE_CURRENT_BINARY_DIR}/app_xdg" "$<TARGET_FILE:quarnis_app>" --help)
  set_tests_properties(app_help_names_the_default_data_folder PROPERTIES
                       PASS_REGULAR_EXPRESSION "kept in\n  [^\n]*/app_xdg/Quarnis/Quarnis\n")
  set_tests_properties(app_option_value_is_not_an_option app_frames_too_large app_assets_without_registry
                       app_unwritable_data_folder app_help_names_the_default_data_folder PROPERTIES LABELS unit)
  # Screenshots, where the desktop backend is built: headless at the screen's size, and in a
  # 540 x 960 window under a virtual display when xvfb-run is installed.
  if(QUARNIS_DESKTOP)
    set(app_screenshot_env "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/engine/backends/desktop/leaks.supp")
    # The runs in a window under the virtual display check the picture; the leak check at their exit is
    # left to the headless runs, since its thread-stopping tracer sometimes crashed there (about one run
    # in three) with the display libraries' threads alive. The address checks stay on.
    set(app_window_env "LSAN_OPTIONS=detect_leaks=0")
    # Started without a display and without --headless, the game says so and plays headless, without the
    # display libraries' own complaints.
    add_test(NAME app_no_display_runs_headless
             COMMAND env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER -u XDG_RUNTIME_DIR
                     "$<TARGET_FILE:quarnis_app>" --frames 1 --data-dir "${CMAKE_CURRENT_BINARY_DIR}/app_no_display")
    set_tests_properties(app_no_display_runs_headless PROPERTIES LABELS unit ENVIRONMENT "${app_screenshot_env}"
                         PASS_REGULAR_EXPRESSION "quarnis: no display found [^\n]*running headless"
                         FAIL_REGULAR_EXPRESSION "XDG_RUNTIME_DIR")
    add_test(NAME app_screenshot_headless
             COMMAND sh "${PROJECT_SOURCE_DIR}/tests/app/Screenshot.sh" 1080 1920
                     "${CMAKE_CURRENT_BINARY_DIR}/app_screenshot_headless" "$<TARGET_FILE:png_pixel>"
                     "$<TARGET_FILE:quarnis_app>" --headless)
    set_tests_properties(app_screenshot_headless PROPERTIES LABELS unit ENVIRONMENT "${app_screenshot_env}")
    find_program(QUARNIS_XVFB_RUN xvfb-run)
    if(QUARNIS_XVFB_RUN)
      add_test(NAME app_screenshot_window
               COMMAND sh "${PROJECT_SOURCE_DIR}/tests/app/Screenshot.sh" 540 960
                       "${CMAKE_CURRENT_BINARY_DIR}/app_screenshot_window" "$<TARGET_FILE:png_pixel>"
                       "${QUARNIS_XVFB_RUN}" -a -s "-screen 0 1280x1024x24" "$<TARGET_FILE:quarnis_app>")
      set_tests_properties(app_screenshot_window PROPERTIES LABELS unit ENVIRONMENT "${app_window_env}")
    endif()
    # The README's pictures are what scripts/screenshots draws now: each within 1% of its pixels.
    add_test(NAME app_committed_pictures_are_current
             COMMAND sh "${PROJECT_SOURCE_DIR}/tests/app/PicturesUnchanged.sh" "${PROJECT_SOURCE_DIR}"
                     "$<TARGET_FILE:quarnis_app>" "$<TARGET_FILE:png_diff>" "${CMAKE_CURRENT_BINARY_DIR}/app_pictures" 0.01)
    set_tests_properties(app_committed_pictures_are_current PROPERTIES LABELS unit TIMEOUT 900 ENVIRONMENT "${app_screenshot_env}")
    if(QUARNIS_XVFB_RUN)
      # The shipped canvases scale with the screen: the window's places are the headless run's halved.
      add_test(NAME app_window_places_scale_with_the_screen
               COMMAND sh "${PROJECT_SOURCE_DIR}/tests/app/PlacesScale.sh" "${CMAKE_CURRENT_BINARY_DIR}/app_places_scale"
                       "${PROJECT_SOURCE_DIR}/tests/app/ConsentAnswered.prefs.json" "${QUARNIS_XVFB_RUN}"
                       "$<TARGET_FILE:quarnis_app>")
      set_tests_properties(app_window_places_scale_with_the_screen PROPERTIES LABELS unit
                           ENVIRONMENT "${app_window_env}")
    endif()
    # A room of the tutorial as the scripted player walks it on a fresh data folder: the picture shows the
    # floor, the player character and a bar where the last frame's record put them (--places), headless
    # and, under a virtual display, in a window.
    set(app_room_frames 300)
    add_test(NAME app_autoplay_room_screenshot_headless
             COMMAND sh "${PROJECT_SOURCE_DIR}/tests/app/RoomScreenshot.sh"
                     "${CMAKE_CURRENT_BINARY_DIR}/app_room_headless" "$<TARGET_FILE:png_pixel>" ${app_room_frames}
                     "$<TARGET_FILE:quarnis_app>" --headless)
    set_tests_properties(app_autoplay_room_screenshot_headless PROPERTIES LABELS unit ENVIRONMENT "${app_screenshot_env}")
    if(QUARNIS_XVFB_RUN)
      add_test(NAME app_autoplay_room_screenshot_window
               COMMAND sh "${PROJECT_SOURCE_DIR}/tests/app/RoomScreenshot.sh"
                       "${CMAKE_CURRENT_BINARY_DIR}/app_room_window" "$<TARGET_FILE:png_pixel>" ${app_room_frames}
                       "${QUARNIS_XVFB_RUN}" -a -s "-screen 0 1280x1024x24" "$<TARGET_FILE:quarnis_app>")
      set_tests_properties(app_autoplay_room_screenshot_window PROPERTIES LABELS unit ENVIRONMENT "${app_window_env}")
    endif()
    # The tutorial's first level-up window as the scripted player reaches it on a fresh data folder: two
    # pictures six frames apart differ along the first card, as its light sweeps, headless and, under a
    # virtual display, in a window.
    set(app_levelup_frames 890,886,894,898,882,878)
    add_test(NAME app_levelup_sweep_headless
             COMMAND sh "${PROJECT_SOURCE_DIR}/tests/app/LevelUpSweep.sh"
                     "${CMAKE_CURRENT_BINARY_DIR}/app_levelup_headless" "$<TARGET_FILE:png_pixel>" ${app_levelup_frames}
                     "$<TARGET_FILE:quarnis_app>" --headless)
    set_tests_properties(app_levelup_sweep_headless PROPERTIES LABELS unit ENVIRONMENT "${app_screenshot_env}")
    if(QUARNIS_XVFB_RUN)
      add_test(NAME app_levelup_sweep_window
               COMMAND sh "${PROJECT_SOURCE_DIR}/tests/app/LevelUpSweep.sh"
                       "${CMAKE_CURRENT_BINARY_DIR}/app_levelup_window" "$<TARGET_FILE:png_pixel>" ${app_levelup_frames}
                       "${QUARNIS_XVFB_RUN}" -a -s "-screen 0 1280x1024x24" "$<TARGET_FILE:quarnis_app>")
      set_tests_properties(app_levelup_sweep_window PROPERTIES LABELS unit ENVIRONMENT "${app_window_env}")
    endif()
    # The checks below play the scripted road for 10,000 frames and more, which in the sanitized build
    # under a virtual display takes minutes: they get 15 minutes each.
    # The first-chest tutorial's first step after the scripted player's first run on a fresh data folder:
    # its four corners on the first chest slot's corners, drawn in their colour, headless and, under a
    # virtual display, in a window.
    set(app_tutorial_frames 10820,10810,10830,10800,10840)
    add_test(NAME app_tutorial_corners_headless
             COMMAND sh "${PROJECT_SOURCE_DIR}/tests/app/TutorialCorners.sh"
                     "${CMAKE_CURRENT_BINARY_DIR}/app_tutorial_headless" "$<TARGET_FILE:png_pixel>" ${app_tutorial_frames}
                     "$<TARGET_FILE:quarnis_app>" --headless)
    set_tests_properties(app_tutorial_corners_headless PROPERTIES LABELS unit TIMEOUT 900 ENVIRONMENT "${app_screenshot_env}")
    if(QUARNIS_XVFB_RUN)
      add_test(NAME app_tutorial_corners_window
               COMMAND sh "${PROJECT_SOURCE_DIR}/tests/app/TutorialCorners.sh"
                       "${CMAKE_CURRENT_BINARY_DIR}/app_tutorial_window" "$<TARGET_FILE:png_pixel>" ${app_tutorial_frames}
                       "${QUARNIS_XVFB_RUN}" -a -s "-screen 0 1280x1024x24" "$<TARGET_FILE:quarnis_app>")
      set_tests_properties(app_tutorial_corners_window PROPERTIES LABELS unit TIMEOUT 900 ENVIRONMENT "${app_window_env}")
    endif()
    # The terms question on a fresh data folder and the double-reward video the scripted player watches
    # after its first run: their panels' colours where the last frame's record put them, headless and,
    # under a virtual display, in a window.
    set(app_popup_frames 10480,10440,10520,10400,10560)
    add_test(NAME app_popup_screenshot_headless
             COMMAND sh "${PROJECT_SOURCE_DIR}/tests/app/PopupScreenshot.sh"
                     "${CMAKE_CURRENT_BINARY_DIR}/app_popup_headless" "$<TARGET_FILE:png_pixel>" ${app_popup_frames}
                     "$<TARGET_FILE:quarnis_app>" --headless)
    set_tests_properties(app_popup_screenshot_headless PROPERTIES LABELS unit TIMEOUT 900 ENVIRONMENT "${app_screenshot_env}")
    if(QUARNIS_XVFB_RUN)
      add_test(NAME app_popup_screenshot_window
               COMMAND sh "${PROJECT_SOURCE_DIR}/tests/app/PopupScreenshot.sh"
                       "${CMAKE_CURRENT_BINARY_DIR}/app_popup_window" "$<TARGET_FILE:png_pixel>" ${app_popup_frames}
                       "${QUARNIS_XVFB_RUN}" -a -s "-screen 0 1280x1024x24" "$<TARGET_FILE:quarnis_app>")
      set_tests_properties(app_popup_screenshot_window PROPERTIES LABELS unit TIMEOUT 900 ENVIRONMENT "${app_window_env}")
    endif()
    # The scripted player's talent purchase after its first run, the talents opened by the remote
    # configuration: the talent screen's cells and the upgrade window's values where the last frame's
    # record put them, headless and, under a virtual display, in a window.
    set(app_talents_frames 11200,11180,11220,11160,11240)
    add_test(NAME app_autoplay_talents_screenshot_headless
             COMMAND sh "${PROJECT_SOURCE_DIR}/tests/app/TalentsScreenshot.sh"
                     "${CMAKE_CURRENT_BINARY_DIR}/app_talents_headless" ${app_talents_frames}
                     "$<TARGET_FILE:quarnis_app>" --headless)
    set_tests_properties(app_autoplay_talents_screenshot_headless PROPERTIES LABELS unit TIMEOUT 900 ENVIRONMENT "${app_screenshot_env}")
    if(QUARNIS_XVFB_RUN)
      add_test(NAME app_autoplay_talents_screenshot_window
               COMMAND sh "${PROJECT_SOURCE_DIR}/tests/app/TalentsScreenshot.sh"
                       "${CMAKE_CURRENT_BINARY_DIR}/app_talents_window" ${app_talents_frames}
                       "${QUARNIS_XVFB_RUN}" -a -s "-screen 0 1280x1024x24" "$<TARGET_FILE:quarnis_app>")
      set_tests_properties(app_autoplay_talents_screenshot_window PROPERTIES LABELS unit TIMEOUT 900 ENVIRONMENT "${app_window_env}")
    endif()
    # The scripted player's visit to the events screen after its first run, the events opened by the
    # remote configuration: the day's task's stars and the bar of its starts where the last frame's
    # record put them, headless and, under a virtual display, in a window.
    set(app_events_frames 12268,12264,12272,12260,12276)
    add_test(NAME app_autoplay_events_screenshot_headless
             COMMAND sh "${PROJECT_SOURCE_DIR}/tests/app/EventsScreenshot.sh"
                     "${CMAKE_CURRENT_BINARY_DIR}/app_events_headless" "$<TARGET_FILE:png_pixel>" ${app_events_frames}
                     "$<TARGET_FILE:quarnis_app>" --headless)
    set_tests_properties(app_autoplay_events_screenshot_headless PROPERTIES LABELS unit TIMEOUT 900 ENVIRONMENT "${app_screenshot_env}")
    if(QUARNIS_XVFB_RUN)
      add_test(NAME app_autoplay_events_screenshot_window
               COMMAND sh "${PROJECT_SOURCE_DIR}/tests/app/EventsScreenshot.sh"
                       "${CMAKE_CURRENT_BINARY_DIR}/app_events_window" "$<TARGET_FILE:png_pixel>" ${app_events_frames}
                       "${QUARNIS_XVFB_RUN}" -a -s "-screen 0 1280x1024x24" "$<TARGET_FILE:quarnis_app>")
      set_tests_properties(app_autoplay_events_screenshot_window PROPERTIES LABELS unit TIMEOUT 900 ENVIRONMENT "${app_window_env}")
    endif()
    # A room of Magic Forest Hard, started from the play screen by the scripted player of a player who
    # has finished Magic Forest: its floor tiles show the hard world's graded colour where the last
    # frame's record put them, headless and, under a virtual display, in a window.
    set(app_hard_frames 2500,2400,2600,2300,2700)
    add_test(NAME app_autoplay_hard_room_headless
             COMMAND sh "${PROJECT_SOURCE_DIR}/tests/app/HardRoom.sh"
                     "${CMAKE_CURRENT_BINARY_DIR}/app_hard_headless" "$<TARGET_FILE:png_pixel>"
                     "$<TARGET_FILE:quarnis_app>" ${app_hard_frames} "$<TARGET_FILE:quarnis_app>" --headless)
    set_tests_properties(app_autoplay_hard_room_headless PROPERTIES LABELS unit ENVIRONMENT "${app_screenshot_env}")
    if(QUARNIS_XVFB_RUN)
      add_test(NAME app_autoplay_hard_room_window
               COMMAND sh "${PROJECT_SOURCE_DIR}/tests/app/HardRoom.sh"
                       "${CMAKE_CURRENT_BINARY_DIR}/app_hard_window" "$<TARGET_FILE:png_pixel>"
                       "$<TARGET_FILE:quarnis_app>" ${app_hard_frames}
                       "${QUARNIS_XVFB_RUN}" -a -s "-screen 0 1280x1024x24" "$<TARGET_FILE:quarnis_app>")
      set_tests_properties(app_autoplay_hard_room_window PROPERTIES LABELS unit ENVIRONMENT "${app_window_env}")
    endif()
    # --places is in the help, and a file that cannot be written is an error naming it.
    add_test(NAME app_help_names_places COMMAND quarnis_app --help)
    set_tests_properties(app_help_names_places PROPERTIES PASS_REGULAR_EXPRESSION "--places F +write where the last drawn frame")
    add_test(NAME app_places_unwritable
             COMMAND sh -c "\"$0\" \"$@\"; echo \"exit $?\"" "$<TARGET_FILE:quarnis_app>" --headless --frames 1
                     --data-dir "${CMAKE_CURRENT_BINARY_DIR}/app_places_data"
                     --places "${CMAKE_CURRENT_BINARY_DIR}/no-such-folder/places.txt")
    set_tests_properties(app_places_unwritable PROPERTIES LABELS unit ENVIRONMENT "${app_screenshot_env}"
                         PASS_REGULAR_EXPRESSION "quarnis: cannot write the places to '[^']*no-such-folder/places\\.txt'.*exit 1")
  endif()
endif()
