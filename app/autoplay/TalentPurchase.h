#pragma once
// The scripted player's talent purchase between runs: on the play screen, when the talents are open and
// the gold for the next one is held, it taps Talents, the upgrade button, Confirm once the roll has
// stopped, waits for the icon to land in its cell, and goes back. One purchase each time it comes back
// to the play screen from elsewhere, once the play screen has settled (its popups and rewards first).

#include <optional>

namespace engine {
class Button;
}

namespace quarnis::autoplay {

class TalentPurchase {
public:
    // Unscaled seconds on the play screen before it leaves for the talents.
    static constexpr float SettleTime = 2.0f;

    // The button to tap now for the purchase, or null when there is nothing to do yet.
    engine::Button* Next();
    // How many purchases it has made.
    int Purchases() const { return _purchases; }

private:
    // Set once the purchase of this visit is made (or found impossible); cleared away from the menus.
    bool _done = false;
    bool _bought = false;
    int _purchases = 0;
    std::optional<float> _playScreenSince;
};

} // namespace quarnis::autoplay
