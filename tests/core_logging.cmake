# The logging facades with every build switch on, in a test executable of their own (core_tests keeps
# the shipped configuration, where the calls compile away).
quarnis_test(core_logging_tests DIRS core_logging DEPS quarnis_core)
if(TARGET core_logging_tests)
  quarnis_logging_definitions(core_logging_switches ALL)
  target_compile_definitions(core_logging_tests PRIVATE ${core_logging_switches})
endif()
