# Small programs that tests run as processes (label unit).
if(QUARNIS_BUILD_TESTS)
  # Two registrations under one JSON type name stop the program at start-up with both names.
  add_executable(json_type_name_clash "${PROJECT_SOURCE_DIR}/tests/programs/JsonTypeNameClash.cpp")
  target_include_directories(json_type_name_clash PRIVATE "${PROJECT_SOURCE_DIR}")
  quarnis_wrap_deps(clash_deps base_runtime)
  target_link_libraries(json_type_name_clash PRIVATE ${clash_deps})
  # The program aborts; the shell keeps the abort from counting as a crash of the test, the message decides.
  add_test(NAME catalogue_refuses_json_type_name_clash_at_start
           COMMAND sh -c "\"$0\"; exit 0" "$<TARGET_FILE:json_type_name_clash>")
  set_tests_properties(catalogue_refuses_json_type_name_clash_at_start PROPERTIES LABELS unit
    PASS_REGULAR_EXPRESSION "JsonTypeName \"Shared\" is already registered for Clash\\.First \\(clash::First\\); refused for Clash\\.Second \\(clash::Second\\)")
endif()
# Reads pixels of the screenshots that the app's tests take (where the desktop backend is built).
if(QUARNIS_BUILD_TESTS AND QUARNIS_DESKTOP)
  add_executable(png_pixel "${PROJECT_SOURCE_DIR}/tests/programs/PngPixel.cpp")
  # SDL2 and SDL2_image come through the backend library, which finds them.
  target_link_libraries(png_pixel PRIVATE engine_desktop)
  # The share of pixels that differ between two pictures of one size.
  add_executable(png_diff "${PROJECT_SOURCE_DIR}/tests/programs/PngDiff.cpp")
  target_link_libraries(png_diff PRIVATE engine_desktop)
endif()
