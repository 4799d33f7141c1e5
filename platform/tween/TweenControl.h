#pragma once
// Library-internal: the controls of a top-level tween or sequence. Callers run them through
// Registry::Guarded, so an exception from game code kills only that tween.
//
// The order of callbacks within one update of a tween, decided once:
//   start (the first time it moves forward in a run, after its delay and after its start value is read)
//   → the setter → update → step-complete (once per loop end passed) → complete (on reaching the end
//   going forward) or reached-start (on arriving at the start going backwards) → kill (when auto-kill
//   removes it). A callback that kills its tween stops the ones after it.
// "Complete" of a tween that plays backwards takes it to its start and runs reached-start (once: not
// again when it is completed or killed there later).

#include "platform/tween/TweenRecord.h"

namespace platform::tween::detail {

struct Control {
    // One pass's advance by dt seconds (before the tween's own time scale).
    static void Update(Record& r, double dt);
    // Plays on in the direction it has; nothing once complete.
    static void Play(Record& r);
    static void Pause(Record& r);
    // Toward the start after `delay` seconds; nothing moves from the start itself.
    static void PlayBackwards(Record& r, double delay);
    static void PlayForward(Record& r);
    // Back to the start without callbacks, then plays forward; the start callback runs again.
    static void Restart(Record& r, bool includeDelay);
    // Back to the start and paused there, then reached-start when it was away from it.
    static void Rewind(Record& r, bool includeDelay);
    // To a position (delay excluded, loops included), as an update would move it there.
    static void Goto(Record& r, double position, bool andPlay);
    // To the end (to the start when playing backwards; to the end of the current loop when endless).
    static void Complete(Record& r, bool withCallbacks);
    // Stops it where it is (after completing it when asked); the kill callback runs.
    static void Kill(Record& r, bool complete);
};

} // namespace platform::tween::detail
