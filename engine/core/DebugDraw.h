#pragma once
// The engine's debugging aids: line and ray drawing, editor pause, debugger break and the developer
// console. Nothing is drawn headless; the most recent lines and the requests are recorded so that
// tests and a drawing backend can read them.

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

#include <cstddef>
#include <vector>

namespace engine {

struct DebugLine {
    Vector3 start;
    Vector3 end;
    Color color = Color::White();
    float duration = 0.0f;
    bool depthTest = true;
};

class DebugDraw {
public:
    // Only the newest lines are kept, so a game that draws every frame never grows the record.
    static constexpr std::size_t kMaxRecordedLines = 1024;

    static void DrawLine(const Vector3& start, const Vector3& end, const Color& color = Color::White(),
                         float duration = 0.0f, bool depthTest = true);
    // A ray is the line from start to start + dir.
    static void DrawRay(const Vector3& start, const Vector3& dir, const Color& color = Color::White(),
                        float duration = 0.0f, bool depthTest = true);
    // Oldest first.
    static std::vector<DebugLine> RecordedLines();
    static void ClearRecordedLines();

    // Pauses the editor; there is none here, so it is only counted.
    static void Break();
    // Breaks into an attached debugger; counted, never trapping, so a stray call cannot stop a run.
    static void DebugBreak();
    static void ClearDeveloperConsole();
    static bool DeveloperConsoleVisible();
    static void SetDeveloperConsoleVisible(bool visible);

    static std::size_t BreakCount();
    static std::size_t DebugBreakCount();
    static std::size_t ConsoleClearCount();
};

} // namespace engine
