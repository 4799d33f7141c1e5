#pragma once
// The scripted player's daily task, when asked for: on the settled play screen, with the events open
// and the day's task ready and its next start affordable, it taps Events, the task's start and its
// paid confirmation; the run is then played like any other, its after-event window answered, and back
// on the events screen it returns to the play screen. One start each time it comes back to the play
// screen from elsewhere.

#include <optional>

namespace engine {
class Button;
}

namespace quarnis::autoplay {

class DailyTaskRun {
public:
    // Unscaled seconds on the play screen before it leaves for the events.
    static constexpr float SettleTime = 1.0f;

    // The button to tap now, or null. Nothing is started while `mayStart` is false.
    engine::Button* Next(bool mayStart);
    // Whether a start waits on this visit to the play screen.
    bool Pending() const;
    // How many task runs it has started.
    int Starts() const { return _starts; }

private:
    // Paid: the start is paid and its run not seen yet; InRun: the run screen was reached.
    enum class Step { Idle, Paid, InRun };

    Step _step = Step::Idle;
    int _starts = 0;
    std::optional<float> _playScreenSince;
};

} // namespace quarnis::autoplay
