#pragma once
// The logging facade "Debug": DEBUG_LOG(message[, context]), DEBUG_LOG_FORMAT([context,] format,
// args...), DEBUG_LOG_INFO, DEBUG_LOG_WARNING[_FORMAT], DEBUG_LOG_ERROR[_FORMAT], DEBUG_LOG_EXCEPTION
// (exception[, context]) and DEBUG_ASSERT. Each is tied to a build switch (LogSwitches.h); with it off
// neither the call nor its arguments remain, which only a macro can promise.

#include "core/text/LogFacade.h"
#include "core/text/LogSwitches.h"

#define QUARNIS_DEBUG_CALL_(enabled, op, level, ...)                                                       \
    QUARNIS_LOG_WHEN_(enabled, ::quarnis::detail::LogFacade::op(::engine::LogLevel::level, __VA_ARGS__))

#define DEBUG_LOG(...) QUARNIS_DEBUG_CALL_(QUARNIS_LOG_VERBOSE_, Message, Log, __VA_ARGS__)
#define DEBUG_LOG_FORMAT(...) QUARNIS_DEBUG_CALL_(QUARNIS_LOG_VERBOSE_, Format, Log, __VA_ARGS__)
// The same entry as DEBUG_LOG, under its own switch.
#define DEBUG_LOG_INFO(...) QUARNIS_DEBUG_CALL_(QUARNIS_LOG_VERBOSE_EXTRA_, Message, Log, __VA_ARGS__)
#define DEBUG_LOG_WARNING(...) QUARNIS_DEBUG_CALL_(QUARNIS_LOG_WARNINGS_, Message, Warning, __VA_ARGS__)
#define DEBUG_LOG_WARNING_FORMAT(...) QUARNIS_DEBUG_CALL_(QUARNIS_LOG_WARNINGS_, Format, Warning, __VA_ARGS__)
#define DEBUG_LOG_ERROR(...) QUARNIS_DEBUG_CALL_(QUARNIS_LOG_ERRORS_, Message, Error, __VA_ARGS__)
#define DEBUG_LOG_ERROR_FORMAT(...) QUARNIS_DEBUG_CALL_(QUARNIS_LOG_ERRORS_, Format, Error, __VA_ARGS__)
#define DEBUG_LOG_EXCEPTION(...)                                                                           \
    QUARNIS_LOG_WHEN_(QUARNIS_LOG_EXCEPTIONS_, ::quarnis::detail::LogFacade::Exception(__VA_ARGS__))
// Assertions have an empty body in every configuration: the condition is compiled, never evaluated.
#define DEBUG_ASSERT(...) QUARNIS_LOG_WHEN_(false, static_cast<void>(__VA_ARGS__))
