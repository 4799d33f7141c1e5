# The lint checks (label lint): include layering and formatting over the whole tree, the layering
# check's own refusals on small fixture trees, and the mutation script's own checks.
if(QUARNIS_BUILD_TESTS)
  find_package(Python3 REQUIRED COMPONENTS Interpreter)
  set(check_includes "${PROJECT_SOURCE_DIR}/scripts/check-includes")
  add_test(NAME lint_includes COMMAND Python3::Interpreter "${check_includes}")
  add_test(NAME lint_format COMMAND "${PROJECT_SOURCE_DIR}/scripts/check-format")
  set(lint_fixtures "${PROJECT_SOURCE_DIR}/tests/fixtures/lint")
  add_test(NAME lint_refuses_upward_include
           COMMAND Python3::Interpreter "${check_includes}" --root "${lint_fixtures}/upward")
  set_tests_properties(lint_refuses_upward_include PROPERTIES
    PASS_REGULAR_EXPRESSION "engine/core/Upward\\.cpp:3: reaches \"core/services/AGame\\.h\" \\(core\\) through engine/core/Upward\\.cpp -> core/services/AGame\\.h: library 'engine'")
  add_test(NAME lint_refuses_header_cycle
           COMMAND Python3::Interpreter "${check_includes}" --root "${lint_fixtures}/cycle")
  set_tests_properties(lint_refuses_header_cycle PROPERTIES
    PASS_REGULAR_EXPRESSION "header include cycle: core/data/Left\\.h <-> core/variables/Right\\.h")
  add_test(NAME lint_refuses_heavy_header
           COMMAND Python3::Interpreter "${check_includes}" --root "${lint_fixtures}/heavy")
  set_tests_properties(lint_refuses_heavy_header PROPERTIES
    PASS_REGULAR_EXPRESSION "engine/assets/Heavy\\.h:3: includes <nlohmann/json\\.hpp>")
  # A header of an earlier library that reaches a later one through two record headers.
  add_test(NAME lint_refuses_reach_through_records
           COMMAND Python3::Interpreter "${check_includes}" --root "${lint_fixtures}/records")
  set_tests_properties(lint_refuses_reach_through_records PROPERTIES
    PASS_REGULAR_EXPRESSION "persistence/skins/UnitReference\\.h:3: reaches \"combat/attack/AttackInfo\\.h\" \\(combat\\) through persistence/skins/UnitReference\\.h -> combat/records/UnitRecord\\.h -> combat/records/WeaponRecord\\.h -> combat/attack/AttackInfo\\.h")
  add_test(NAME lint_refuses_library_cycle
           COMMAND Python3::Interpreter "${check_includes}" --root "${lint_fixtures}/library-cycle")
  set_tests_properties(lint_refuses_library_cycle PROPERTIES
    PASS_REGULAR_EXPRESSION "include cycle between the folders of different libraries: core/data \\(core\\), view/states \\(view\\); core/data/Left\\.cpp:3 includes view/states/Right\\.h; view/states/Right\\.h:2 includes core/data/Left\\.h")
  add_test(NAME lint_mutate_script COMMAND Python3::Interpreter "${PROJECT_SOURCE_DIR}/tests/scripts/MutateTest.py")
  # The thread sanitizer's preset makes its shared precompiled headers with the sanitizer's flags.
  add_test(NAME lint_tsan_precompiled_header_flags
           COMMAND Python3::Interpreter "${PROJECT_SOURCE_DIR}/scripts/check-pch-flags" --preset tsan)
  set_tests_properties(lint_tsan_precompiled_header_flags lint_includes lint_format lint_refuses_upward_include lint_refuses_header_cycle
                       lint_refuses_heavy_header lint_refuses_reach_through_records lint_refuses_library_cycle
                       lint_mutate_script PROPERTIES LABELS lint)
endif()
