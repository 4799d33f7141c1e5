#pragma once
// The scripted player's timed chest between runs: back on the play screen, once the talents and the
// equipment are seen to, it taps the first slot (by position) that shows a chest; the chest's confirm
// window and the claim window are then answered as windows (WindowAnswers.h). One tap each time it
// comes back from a run (and one on the first arrival); a play screen without a filled slot counts as
// visited, so that it never holds the runs back.

#include <optional>

namespace engine {
class Button;
}

namespace quarnis::autoplay {

class ChestVisit {
public:
    // Unscaled seconds on the play screen before the slot is tapped.
    static constexpr float SettleTime = 1.0f;
    // The most gems it pays to open a chest at once; a dearer chest is left unlocking.
    static constexpr int MostGemsToOpenNow = 5;

    // The button to tap now, or null when there is nothing to do yet; without `mayStart` nothing is
    // tapped.
    engine::Button* Next(bool mayStart);
    // Whether a visit waits on this stay on the play screen.
    bool Pending() const { return !_done; }
    // How many slots it has tapped.
    int Visits() const { return _visits; }

private:
    // The tap of the first slot by position that shows a chest, or null.
    static engine::Button* FirstFilledSlot();

    bool _done = false;
    int _visits = 0;
    std::optional<float> _since;
};

} // namespace quarnis::autoplay
