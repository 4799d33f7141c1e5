# The game's shipped assets hold types of every subsystem, so their test links the whole system.
if(QUARNIS_BUILD_TESTS)
  quarnis_test(shipped_assets_tests DIRS app DEPS quarnis)
endif()
