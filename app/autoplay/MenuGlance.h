#pragma once
// The scripted player's glance at two small windows of the play screen, once per game after its first
// look into the shop: it taps the HUD bar's energy slot, looks at the energy window for a while and
// closes it, then taps the Options entry, looks at the settings and closes them. Nothing is bought or
// switched. A play screen without the slot or the entry skips that window, so that it never holds the
// runs back.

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
    bool Pending() const { return _step != Step::Done; }
    // Whether a window it opened is being looked at: the player's other answers wait.
    bool Looking() const { return _step == Step::EnergyOpen || _step == Step::SettingsOpen; }
    // The windows it has opened.
    int Opened() const { return _opened; }

private:
    enum class Step { Energy, EnergyOpen, Settings, SettingsOpen, Done };

    // The window of this step has closed (or never opened within the settle time): the next step.
    void Advance();

    Step _step = Step::Energy;
    int _opened = 0;
    std::optional<float> _since;
};

} // namespace quarnis::autoplay
