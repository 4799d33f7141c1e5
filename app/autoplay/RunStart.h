#pragma once
// The scripted player's own press of Play: on the settled play screen with no window open, once the
// button shows. A press it cannot pay opens the energy window; after one such press it presses again
// only once the wallet holds the run's price (a refill bought there, or energy regained).

#include <functional>
#include <optional>

namespace engine {
class Button;
}

namespace quarnis::autoplay {

class RunStart {
public:
    // Unscaled seconds on the play screen before it presses: its popups come first.
    static constexpr float SettleTime = 1.0f;

    // The Play button to tap now, or null. Nothing while something else is to be done first, nor until
    // `ready` (asked on the settled screen with no window open) allows it.
    engine::Button* Next(bool mayStart, const std::function<bool()>& ready = {});
    int Presses() const { return _presses; }

private:
    bool _wentShort = false;
    int _presses = 0;
    std::optional<float> _playScreenSince;
};

} // namespace quarnis::autoplay
