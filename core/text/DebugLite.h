#pragma once
// The lighter logging facade "DebugLite": DEBUGLITE_LOG, DEBUGLITE_LOG_FORMAT, DEBUGLITE_LOG_INFO,
// DEBUGLITE_LOG_WARNING[_FORMAT] and DEBUGLITE_LOG_ERROR[_FORMAT], with the arguments and switches of
// their Debug counterparts. Its entries carry no stack trace; the engine log keeps none for any entry,
// so both facades write the same entries here.

#include "core/text/Debug.h"

#define DEBUGLITE_LOG(...) DEBUG_LOG(__VA_ARGS__)
#define DEBUGLITE_LOG_FORMAT(...) DEBUG_LOG_FORMAT(__VA_ARGS__)
#define DEBUGLITE_LOG_INFO(...) DEBUG_LOG_INFO(__VA_ARGS__)
#define DEBUGLITE_LOG_WARNING(...) DEBUG_LOG_WARNING(__VA_ARGS__)
#define DEBUGLITE_LOG_WARNING_FORMAT(...) DEBUG_LOG_WARNING_FORMAT(__VA_ARGS__)
#define DEBUGLITE_LOG_ERROR(...) DEBUG_LOG_ERROR(__VA_ARGS__)
#define DEBUGLITE_LOG_ERROR_FORMAT(...) DEBUG_LOG_ERROR_FORMAT(__VA_ARGS__)
