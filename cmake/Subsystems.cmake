# The system's libraries above the engine and the platform, in building order: each names the folders it
# builds from (its own name when none are given) and the libraries it builds on. A file belongs to the
# library of its longest folder prefix in this table (below it, base/, engine/ and platform/), so a
# folder named here is left out of the library of any folder that holds it. Each becomes the static
# library quarnis_<name> (an interface library while it has no sources) on the engine, every platform
# library and the libraries it names; `quarnis` gathers them all for the app. scripts/check-includes reads
# this table for its include rules, and tests/CMakeLists.txt makes one test executable per library.
quarnis_subsystem(core)
# The data layer: the save storages, definitions, global data and remote values, the loaders' contracts,
# and the records of every subsystem (plain data and interfaces that earlier subsystems read).
quarnis_subsystem(data
  FOLDERS persistence/storage persistence/definitions persistence/globaldata persistence/remote
          persistence/loading combat/records economy/records runs/records services/records meta/records
  USES core)
quarnis_subsystem(persistence USES core data)
quarnis_subsystem(view        USES core data persistence)
quarnis_subsystem(economy     USES core data persistence view)
# The platform services come before the runs: the in-run windows offer rewarded videos.
quarnis_subsystem(services    USES core data persistence view economy)
quarnis_subsystem(combat      USES core data persistence view economy)
# The effects framework comes before the equipment (the rarities write their colours with its helpers),
# the meta game and the menus, whose widgets are animated by it.
quarnis_subsystem(visuals     USES core data persistence view economy combat)
quarnis_subsystem(runs        USES core data persistence view economy combat services)
quarnis_subsystem(equipment   USES core data persistence view economy combat runs services visuals)
quarnis_subsystem(meta        USES core data persistence view economy combat runs equipment services)
# The game's analytics report what runs, items, talents and daily tasks did, so they build after them.
quarnis_subsystem(gameanalytics FOLDERS services/gameanalytics
                                USES core data persistence view economy combat runs equipment services meta)
quarnis_subsystem(menus       USES core data persistence view economy combat runs equipment services meta
                              visuals)
# The composition root: what wires the later subsystems into start-up.
quarnis_subsystem(game        USES core data persistence view economy services combat runs equipment meta menus
                              visuals gameanalytics)
quarnis_build_subsystems()

get_property(subsystem_libraries GLOBAL PROPERTY QUARNIS_SUBSYSTEM_LIBRARIES)
quarnis_wrap_deps(subsystem_links ${subsystem_libraries})
add_library(quarnis INTERFACE)
target_link_libraries(quarnis INTERFACE ${subsystem_links})

# Libraries a subsystem keeps to its .cpp files.
target_link_libraries(quarnis_core PRIVATE ZLIB::ZLIB)
target_link_libraries(quarnis_data PRIVATE OpenSSL::Crypto)
target_link_libraries(quarnis_visuals PRIVATE OpenSSL::Crypto)

# The effects framework's text helpers read Unicode categories from a table the build generates from the
# system's character database (the unicode-data package).
find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(QUARNIS_UNICODE_DATA "/usr/share/unicode/UnicodeData.txt" CACHE FILEPATH "The Unicode character database")
set(unicode_table "${CMAKE_BINARY_DIR}/generated/visuals/core/UnicodeCategoryRanges.inc")
add_custom_command(OUTPUT "${unicode_table}"
  COMMAND "${CMAKE_COMMAND}" -E make_directory "${CMAKE_BINARY_DIR}/generated/visuals/core"
  COMMAND Python3::Interpreter "${PROJECT_SOURCE_DIR}/scripts/unicode-categories" "${QUARNIS_UNICODE_DATA}"
          "${unicode_table}"
  DEPENDS "${PROJECT_SOURCE_DIR}/scripts/unicode-categories" "${QUARNIS_UNICODE_DATA}"
  COMMENT "Generating the Unicode category table" VERBATIM)
target_sources(quarnis_visuals PRIVATE "${unicode_table}")
target_include_directories(quarnis_visuals PRIVATE "${CMAKE_BINARY_DIR}/generated")

# The module of the game's own code, which the effects framework's module look-up answers.
set(QUARNIS_GAME_MODULE "Quarnis" CACHE STRING "The type catalogue's module of the game's code")
set_source_files_properties("${PROJECT_SOURCE_DIR}/visuals/core/AssemblyHelper.cpp" TARGET_DIRECTORY quarnis_visuals
  PROPERTIES COMPILE_DEFINITIONS "QUARNIS_GAME_MODULE=\"${QUARNIS_GAME_MODULE}\"")
