#pragma once
// What the scripted player does while a tutorial runs: it reads each step for a moment, as a player
// reads the bubble, then taps inside the highlighted target (the overlay's button laid over it) or the
// tap-to-continue prompt once either takes taps, and nothing else.

namespace engine {
class Button;
}

namespace quarnis::autoplay {

class TutorialFollow {
public:
    // Unscaled seconds a step is shown before it is tapped.
    static constexpr float ReadTime = 1.0f;

    static bool Running();
    // The overlay's button to tap now, or null while the step is read or waits for something else.
    engine::Button* Next();

private:
    const void* _overlay = nullptr;
    int _step = -1;
    float _since = 0.0f;
};

} // namespace quarnis::autoplay
