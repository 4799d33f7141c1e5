#pragma once
// The writing step behind the DEBUG_* and DEBUGLITE_* macros (Debug.h, DebugLite.h): a message or a
// composite format, to the engine log. Called through those macros only, so that every call keeps to
// its build switch.

#include <exception>
#include <stdexcept>
#include <string>
#include <string_view>

#include "base/runtime/NumberFormat.h"
#include "core/text/LogString.h"
#include "engine/core/Log.h"

namespace quarnis::detail {

class LogFacade {
public:
    template <class T>
    static void Message(engine::LogLevel level, const T& message, const engine::Object* context = nullptr) {
        engine::Log::Write(level, LogString(message), context);
    }

    template <class... Args>
    static void Format(engine::LogLevel level, std::string_view format, const Args&... args) {
        Format(level, static_cast<const engine::Object*>(nullptr), format, args...);
    }

    // A malformed format is reported as an error entry instead of escaping from a log call.
    template <class... Args>
    static void Format(engine::LogLevel level, const engine::Object* context, std::string_view format,
                       const Args&... args) {
        std::string text;
        try {
            text = base::runtime::FormatComposite(format, args...);
        } catch (const std::invalid_argument& error) {
            engine::Log::Write(engine::LogLevel::Error,
                               std::string("Log format failed: ") + error.what() + " Format: " + std::string(format),
                               context);
            return;
        }
        engine::Log::Write(level, text, context);
    }

    static void Exception(const std::exception& exception, const engine::Object* context = nullptr) {
        engine::Log::Exception(exception, context);
    }
};

} // namespace quarnis::detail
