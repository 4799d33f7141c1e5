/*
 * Keeps one source and one picture buffer for the process, and asks the source at the first
 * Current of a frame.
 */
#include "engine/render/ScreenReadback.h"

#include "engine/core/Time.h"

#include <utility>

namespace engine {
namespace {

struct State {
    ScreenReadback::Source source;
    PixelBuffer picture;
    long long frame = -1;
    bool valid = false;
};

State& S() {
    static State state;
    return state;
}

} // namespace

void ScreenReadback::SetSource(Source source) {
    State& s = S();
    s.source = std::move(source);
    s.frame = -1;
    s.valid = false;
}

bool ScreenReadback::HasSource() { return static_cast<bool>(S().source); }

const PixelBuffer* ScreenReadback::Current() {
    State& s = S();
    if (!s.source) return nullptr;
    const long long frame = Time::FrameCount();
    if (s.frame != frame) {
        // The frame is marked before the source runs, so a source that gave nothing is not asked
        // again until the next frame.
        s.frame = frame;
        s.valid = s.source(s.picture);
    }
    return s.valid ? &s.picture : nullptr;
}

} // namespace engine
