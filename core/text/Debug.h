#pragma once
// The logging facade "Debug": DEBUG_LOG(message[, context]), DEBUG_LOG_FORMAT([context,] format,
// args...), DEBUG_LOG_INFO, DEBUG_LOG_WARNING[_FORMAT], DEBUG_LOG_ERROR[_FORMAT], DEBUG_LOG_EXCEPTION
// (exception[, context]) and DEBUG_ASSERT. Each is tied to a build switch (LogSwitches.h); with it off
// neither the call nor its arguments remain, which only a macro can promise.
// The drawing and console operations carry no switch and stay in every build: the class Debug below.

#include "core/text/LogFacade.h"
#include "core/text/LogSwitches.h"

#include "engine/core/Application.h"
#include "engine/core/DebugDraw.h"

namespace quarnis {

class Debug {
public:
    static void DrawLine(const engine::Vector3& start, const engine::Vector3& end,
                         const engine::Color& color = engine::Color::White(), float duration = 0.0f,
                         bool depthTest = true) {
        engine::DebugDraw::DrawLine(start, end, color, duration, depthTest);
    }
    static void DrawRay(const engine::Vector3& start, const engine::Vector3& dir,
                        const engine::Color& color = engine::Color::White(), float duration = 0.0f,
                        bool depthTest = true) {
        engine::DebugDraw::DrawRay(start, dir, color, duration, depthTest);
    }
    static void Break() { engine::DebugDraw::Break(); }
    static void DebugBreak() { engine::DebugDraw::DebugBreak(); }
    static void ClearDeveloperConsole() { engine::DebugDraw::ClearDeveloperConsole(); }
    static bool DeveloperConsoleVisible() { return engine::DebugDraw::DeveloperConsoleVisible(); }
    static void SetDeveloperConsoleVisible(bool visible) { engine::DebugDraw::SetDeveloperConsoleVisible(visible); }
    static bool IsDebugBuild() { return engine::Application::IsDebugBuild(); }
};

} // namespace quarnis

#define QUARNIS_DEBUG_CALL_(enabled, op, level, ...)                                                                   \
    QUARNIS_LOG_WHEN_(enabled, ::quarnis::detail::LogFacade::op(::engine::LogLevel::level, __VA_ARGS__))

#define DEBUG_LOG(...) QUARNIS_DEBUG_CALL_(QUARNIS_LOG_VERBOSE_, Message, Log, __VA_ARGS__)
#define DEBUG_LOG_FORMAT(...) QUARNIS_DEBUG_CALL_(QUARNIS_LOG_VERBOSE_, Format, Log, __VA_ARGS__)
// The same entry as DEBUG_LOG, under its own switch.
#define DEBUG_LOG_INFO(...) QUARNIS_DEBUG_CALL_(QUARNIS_LOG_VERBOSE_EXTRA_, Message, Log, __VA_ARGS__)
#define DEBUG_LOG_WARNING(...) QUARNIS_DEBUG_CALL_(QUARNIS_LOG_WARNINGS_, Message, Warning, __VA_ARGS__)
#define DEBUG_LOG_WARNING_FORMAT(...) QUARNIS_DEBUG_CALL_(QUARNIS_LOG_WARNINGS_, Format, Warning, __VA_ARGS__)
#define DEBUG_LOG_ERROR(...) QUARNIS_DEBUG_CALL_(QUARNIS_LOG_ERRORS_, Message, Error, __VA_ARGS__)
#define DEBUG_LOG_ERROR_FORMAT(...) QUARNIS_DEBUG_CALL_(QUARNIS_LOG_ERRORS_, Format, Error, __VA_ARGS__)
#define DEBUG_LOG_EXCEPTION(...)                                                                                       \
    QUARNIS_LOG_WHEN_(QUARNIS_LOG_EXCEPTIONS_, ::quarnis::detail::LogFacade::Exception(__VA_ARGS__))
// Assertions have an empty body in every configuration: the condition is compiled, never evaluated.
#define DEBUG_ASSERT(...) QUARNIS_LOG_WHEN_(false, static_cast<void>(__VA_ARGS__))
