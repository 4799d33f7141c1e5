#pragma once
// The scripted player's look into the shop between runs: once the play screen has settled and nothing
// else is left to do there, it taps Shop, looks at the shop screen for a while and taps Back. One visit
// each time it comes back from a run (and one on the first arrival); a play screen without a Shop
// button counts as visited, so that it never holds the runs back.

#include <optional>

namespace engine {
class Button;
}

namespace quarnis::autoplay {

class ShopVisit {
public:
    // Unscaled seconds on the play screen before it leaves for the shop, and on the shop screen.
    static constexpr float SettleTime = 2.0f;
    static constexpr float LookTime = 1.5f;

    // The button to tap now, or null when there is nothing to do yet; without `mayStart` it finishes a
    // visit but does not leave the play screen for one.
    engine::Button* Next(bool mayStart);
    // Whether a visit waits on this stay on the play screen.
    bool Pending() const { return !_done; }
    // How many visits it has made.
    int Visits() const { return _visits; }

private:
    bool _done = false;
    int _visits = 0;
    std::optional<float> _since;
};

} // namespace quarnis::autoplay
