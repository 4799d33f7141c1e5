# Build switches of the logging facades (core/text/LogSwitches.h). None is on in the shipped build: with
# a switch off, its log calls and the evaluation of their arguments are compiled away.
option(QUARNIS_LOG_VERBOSE "Compile in DEBUG_LOG and DEBUG_LOG_FORMAT (switch VERBOSE)" OFF)
option(QUARNIS_LOG_VERBOSE_EXTRA "Compile in DEBUG_LOG_INFO (switch VERBOSE_EXTRA)" OFF)
option(QUARNIS_LOG_SHOW_WARNING_LOGS "Compile in the warning log calls (switch SHOW_WARNING_LOGS)" OFF)
option(QUARNIS_LOG_SHOW_ERROR_LOGS "Compile in the error log calls (switch SHOW_ERROR_LOGS)" OFF)
option(QUARNIS_LOG_SHOW_EXCEPTION_LOGS "Compile in DEBUG_LOG_EXCEPTION (switch SHOW_EXCEPTION_LOGS)" OFF)

# The switch names, in the order of the options above.
set(QUARNIS_LOGGING_SWITCHES VERBOSE VERBOSE_EXTRA SHOW_WARNING_LOGS SHOW_ERROR_LOGS SHOW_EXCEPTION_LOGS)

# quarnis_logging_definitions(<out-var> [ALL])
# The compile definitions of the switches whose options are on, or of every switch with ALL.
function(quarnis_logging_definitions out)
  cmake_parse_arguments(ARG "ALL" "" "" ${ARGN})
  set(definitions)
  foreach(switch IN LISTS QUARNIS_LOGGING_SWITCHES)
    if(ARG_ALL OR QUARNIS_LOG_${switch})
      list(APPEND definitions ${switch})
    endif()
  endforeach()
  set(${out} ${definitions} PARENT_SCOPE)
endfunction()

# Switches turned on reach the whole system and everything built on it; run once the library exists.
function(_quarnis_apply_logging_switches)
  quarnis_logging_definitions(definitions)
  # The facades live in the core subsystem; its users inherit the definitions.
  if(NOT definitions OR NOT TARGET quarnis_core)
    return()
  endif()
  get_target_property(type quarnis_core TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    target_compile_definitions(quarnis_core INTERFACE ${definitions})
  else()
    target_compile_definitions(quarnis_core PUBLIC ${definitions})
  endif()
endfunction()
cmake_language(DEFER CALL _quarnis_apply_logging_switches)
