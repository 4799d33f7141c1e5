# The system's subsystems in building order, each with the earlier subsystems it builds on. Each becomes
# the static library quarnis_<name> (an empty interface library while its folder has no sources) and
# links the engine, every platform library and the libraries of the subsystems it uses. `quarnis`
# gathers them all for the app. scripts/check-includes reads this table for its include rules.

# The display components of core (the frame-rate toggle and the variable displays) derive from the
# view bases, so they cannot build into quarnis_core. Their files stay beside the features they show and
# build into quarnis_core_displays on the view library; scripts/check-includes reads this list and lets
# exactly these files include the view folders they stand on.
set(QUARNIS_CORE_DISPLAYS
    core/services/FrameRateAnimatedToggleDisplay
    core/variables/BoolVariableToggleButton
    core/variables/VariableDisplay
    core/variables/VariableDisplayLocalizationParamsManager)
# The game's start-up hooks (the game's loader, its update refunds and the reboot) live with the start-up
# in persistence/startup but call the services of every later subsystem, so they build into
# quarnis_startup_hooks on the menus library (which brings all before it); scripts/check-includes
# reads this list and lets exactly these files include any subsystem.
set(QUARNIS_STARTUP_HOOKS
    persistence/startup/GameReboot
    persistence/startup/QuarnisGameLoader
    persistence/startup/UpdateRefunds)
quarnis_subsystem(core EXCLUDE ${QUARNIS_CORE_DISPLAYS})
quarnis_subsystem(persistence USES core EXCLUDE ${QUARNIS_STARTUP_HOOKS})
quarnis_subsystem(view        USES core persistence)
quarnis_subsystem(economy     USES core persistence view)
# The platform services come before the runs: the in-run windows offer rewarded videos.
quarnis_subsystem(services    USES core persistence view economy)
quarnis_subsystem(combat      USES core persistence view economy)
quarnis_subsystem(runs        USES core persistence view economy combat services)
quarnis_subsystem(equipment   USES core persistence view economy combat runs)
quarnis_subsystem(meta        USES core persistence view economy combat runs equipment services)
quarnis_subsystem(menus       USES core persistence view economy combat runs equipment services meta)
quarnis_subsystem(visuals     USES core persistence view economy combat)
target_link_libraries(quarnis_core PRIVATE ZLIB::ZLIB)
quarnis_library(quarnis_core_displays FILES ${QUARNIS_CORE_DISPLAYS} DEPS quarnis_view)
quarnis_library(quarnis_startup_hooks FILES ${QUARNIS_STARTUP_HOOKS} DEPS quarnis_menus)

get_property(subsystem_libraries GLOBAL PROPERTY QUARNIS_SUBSYSTEM_LIBRARIES)
quarnis_wrap_deps(subsystem_links ${subsystem_libraries} quarnis_core_displays quarnis_startup_hooks)
add_library(quarnis INTERFACE)
target_link_libraries(quarnis INTERFACE ${subsystem_links})

# Libraries a subsystem keeps to its .cpp files.
target_link_libraries(quarnis_persistence PRIVATE OpenSSL::Crypto)
