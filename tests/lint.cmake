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
    PASS_REGULAR_EXPRESSION "engine/core/Upward\\.cpp:3: includes \"core/services/AGame\\.h\": layer 'engine'")
  add_test(NAME lint_refuses_header_cycle
           COMMAND Python3::Interpreter "${check_includes}" --root "${lint_fixtures}/cycle")
  set_tests_properties(lint_refuses_header_cycle PROPERTIES
    PASS_REGULAR_EXPRESSION "header include cycle: core/data/Left\\.h <-> core/variables/Right\\.h")
  add_test(NAME lint_refuses_heavy_header
           COMMAND Python3::Interpreter "${check_includes}" --root "${lint_fixtures}/heavy")
  set_tests_properties(lint_refuses_heavy_header PROPERTIES
    PASS_REGULAR_EXPRESSION "engine/assets/Heavy\\.h:3: includes <nlohmann/json\\.hpp>")
  add_test(NAME lint_mutate_script COMMAND Python3::Interpreter "${PROJECT_SOURCE_DIR}/tests/scripts/MutateTest.py")
  set_tests_properties(lint_includes lint_format lint_refuses_upward_include lint_refuses_header_cycle
                       lint_refuses_heavy_header lint_mutate_script PROPERTIES LABELS lint)
endif()
