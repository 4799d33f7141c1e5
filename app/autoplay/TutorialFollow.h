#pragma once
// What the scripted player does while a tutorial runs: it taps inside the highlighted target (the
// overlay's button laid over it) or the tap-to-continue prompt once either takes taps, and nothing else.

namespace engine {
class Button;
}

namespace quarnis::autoplay {

struct TutorialFollow {
    static bool Running();
    // The overlay's button to tap now, or null while the step waits for something else.
    static engine::Button* Next();
};

} // namespace quarnis::autoplay
