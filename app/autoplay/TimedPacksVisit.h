#pragma once
// The scripted player's one look at the timed packs: once the play screen has settled with nothing
// open it taps the packs' entry, and the window answers close the window without buying. A play
// screen without the entry counts as visited.

#include <optional>

namespace engine {
class Button;
}

namespace quarnis::autoplay {

class TimedPacksVisit {
public:
    // Unscaled seconds on the play screen before the entry is tapped.
    static constexpr float SettleTime = 1.0f;

    // The button to tap now, or null; without `mayStart` it does not open the window.
    engine::Button* Next(bool mayStart);
    bool Pending() const { return !_done; }

private:
    bool _done = false;
    std::optional<float> _since;
};

} // namespace quarnis::autoplay
