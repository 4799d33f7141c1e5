#pragma once
// The scripted player's glance at three small windows of the play screen, once per game after its first
// look into the shop: it taps the HUD bar's energy slot, looks at the energy window for a while and
// closes it, then does the same with the Options entry and the settings, and with the battle-pass panel
// and the battle-pass window. Nothing is bought, claimed or switched. A play screen without the slot,
// the entry or the panel skips that window, so that it never holds the runs back.

#include <optional>

namespace engine {
class Button;
}

namespace quarnis::autoplay {

class MenuGlance {
public:
    // Unscaled seconds on the play screen before a tap, and with a window open before its close.
    static constexpr float SettleTime = 1.0f;
    static constexpr float LookTime = 1.5f;

    // The button to tap now, or null when there is nothing to do yet; without `mayStart` it finishes a
    // look but does not open a window.
    engine::Button* Next(bool mayStart);
    bool Pending() const { return _look < kLooks; }
    // Whether a window it opened is being looked at: the player's other answers wait.
    bool Looking() const { return _open; }
    // The windows it has opened.
    int Opened() const { return _opened; }

private:
    // The energy window, the settings, the battle pass.
    static constexpr int kLooks = 3;

    // The window of this look has closed (or never opened within the settle time): the next look.
    void Advance();

    int _look = 0;
    bool _open = false;
    int _opened = 0;
    std::optional<float> _since;
};

} // namespace quarnis::autoplay
