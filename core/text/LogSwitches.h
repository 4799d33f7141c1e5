#pragma once
// The build switches of the logging facades, read per translation unit (the CMake options define them).
// A switched-off call is a discarded statement: its arguments are still checked by the compiler but
// neither the call nor their evaluation remains.

#if defined(VERBOSE)
#define QUARNIS_LOG_VERBOSE_ true
#else
#define QUARNIS_LOG_VERBOSE_ false
#endif
#if defined(VERBOSE_EXTRA)
#define QUARNIS_LOG_VERBOSE_EXTRA_ true
#else
#define QUARNIS_LOG_VERBOSE_EXTRA_ false
#endif
#if defined(SHOW_WARNING_LOGS)
#define QUARNIS_LOG_WARNINGS_ true
#else
#define QUARNIS_LOG_WARNINGS_ false
#endif
#if defined(SHOW_ERROR_LOGS)
#define QUARNIS_LOG_ERRORS_ true
#else
#define QUARNIS_LOG_ERRORS_ false
#endif
#if defined(SHOW_EXCEPTION_LOGS)
#define QUARNIS_LOG_EXCEPTIONS_ true
#else
#define QUARNIS_LOG_EXCEPTIONS_ false
#endif

#define QUARNIS_LOG_WHEN_(enabled, ...)                                                                                \
    do {                                                                                                               \
        if constexpr (enabled) {                                                                                       \
            __VA_ARGS__;                                                                                               \
        }                                                                                                              \
    } while (false)
