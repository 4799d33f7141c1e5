/*
 * Records debug lines and counts break and console requests in one shared state, made on first
 * use. Drawing appends to a bounded queue, the readers report from the same state, and a reset
 * registered with Statics puts all of it back to defaults.
 */
#include "engine/core/DebugDraw.h"

#include "engine/core/Statics.h"

#include <deque>

namespace engine {
namespace {

struct DebugState {
    std::deque<DebugLine> lines;
    std::size_t breaks = 0;
    std::size_t debugBreaks = 0;
    std::size_t consoleClears = 0;
    bool consoleVisible = false;
};

DebugState& State() {
    static DebugState state;
    static const bool registered = [] {
        // Registered once, on the first call. The reset assigns into the existing object, so
        // references returned earlier stay valid.
        Statics::Register("engine.DebugDraw", [] { State() = DebugState{}; });
        return true;
    }();
    (void)registered;
    return state;
}

} // namespace

void DebugDraw::DrawLine(const Vector3& start, const Vector3& end, const Color& color, float duration, bool depthTest) {
    auto& lines = State().lines;
    if (lines.size() == kMaxRecordedLines) lines.pop_front();
    lines.push_back(DebugLine{start, end, color, duration, depthTest});
}

void DebugDraw::DrawRay(const Vector3& start, const Vector3& dir, const Color& color, float duration, bool depthTest) {
    DrawLine(start, start + dir, color, duration, depthTest);
}

std::vector<DebugLine> DebugDraw::RecordedLines() {
    const auto& lines = State().lines;
    // A copy, so later drawing or clearing does not change what the caller holds.
    return {lines.begin(), lines.end()};
}

void DebugDraw::ClearRecordedLines() { State().lines.clear(); }
void DebugDraw::Break() { ++State().breaks; }
void DebugDraw::DebugBreak() { ++State().debugBreaks; }
void DebugDraw::ClearDeveloperConsole() { ++State().consoleClears; }
bool DebugDraw::DeveloperConsoleVisible() { return State().consoleVisible; }
void DebugDraw::SetDeveloperConsoleVisible(bool visible) { State().consoleVisible = visible; }
std::size_t DebugDraw::BreakCount() { return State().breaks; }
std::size_t DebugDraw::DebugBreakCount() { return State().debugBreaks; }
std::size_t DebugDraw::ConsoleClearCount() { return State().consoleClears; }

} // namespace engine
