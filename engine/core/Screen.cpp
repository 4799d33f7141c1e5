/*
 * Keeps the screen values in one function-local struct that the accessors reach through State(),
 * so the defaults hold until a setter runs and again after Statics::ResetAll.
 */
#include "engine/core/Screen.h"

#include "engine/core/Statics.h"

#include <optional>
#include <stdexcept>

namespace engine {
namespace {

struct ScreenState {
    int width = Screen::kDefaultWidth;
    int height = Screen::kDefaultHeight;
    float dpi = Screen::kDefaultDpi;
    std::optional<Rect> safeArea;
};

ScreenState& State() {
    static ScreenState state;
    // The first State() call registers the reset. The inner lambda calls State() only when the
    // reset runs, so it does not re-enter this initialiser.
    static const bool registered = [] {
        Statics::Register("engine.Screen", [] { State() = ScreenState{}; });
        return true;
    }();
    (void)registered;
    return state;
}

} // namespace

int Screen::Width() { return State().width; }
int Screen::Height() { return State().height; }

void Screen::SetSize(int width, int height) {
    if (width < 1 || height < 1) throw std::invalid_argument("The screen size must be at least 1 x 1 pixels");
    State().width = width;
    State().height = height;
}

float Screen::Dpi() { return State().dpi; }

void Screen::SetDpi(float dpi) {
    // The negated comparison refuses NaN as well; 0 passes.
    if (!(dpi >= 0.0f)) throw std::invalid_argument("The screen dpi must not be negative");
    State().dpi = dpi;
}

Rect Screen::SafeArea() {
    const ScreenState& s = State();
    if (s.safeArea) return *s.safeArea;
    // Computed from the current size at each call, so after SetSize(720, 1280) it gives {0, 0,
    // 720, 1280}.
    return {0.0f, 0.0f, static_cast<float>(s.width), static_cast<float>(s.height)};
}

void Screen::SetSafeArea(const Rect& area) { State().safeArea = area; }
void Screen::ResetSafeArea() { State().safeArea.reset(); }

} // namespace engine
