/*
 * Carries out the controls by setting a record's wait, direction and flags and letting
 * Timeline::Move do the motion. An update runs in a fixed order: use up the wait, read the start
 * values, run the start callback, move, then auto-kill. Getters, setters and callbacks are game
 * code that may kill the tween, so `alive` is tested again after such steps before the record is
 * used further.
 */
#include "platform/tween/TweenControl.h"

#include "platform/tween/TweenRegistry.h"
#include "platform/tween/TweenTimeline.h"

#include <algorithm>
#include <cmath>

namespace platform::tween::detail {
namespace {

constexpr double kEps = Timeline::kEpsilon;

bool AtEnd(const Record& r) { return r.fullPosition >= Timeline::FullDuration(r); }

void RunStart(Record& r) {
    // Going backwards leaves the flag unset, so the callback still runs at the first forward move.
    if (r.startFired || r.backwards) return;
    // Set before the call, so a callback that moves its own tween does not start it twice.
    r.startFired = true;
    Registry::Call(r, &Record::onStart);
}

} // namespace

void Control::Update(Record& r, double dt) {
    // Applied before the wait, so the tween's own scale stretches its delay as well.
    dt *= r.timeScale;
    if (r.wait > 0.0) {
        r.wait -= dt;
        if (r.wait > kEps) return;
        // Time beyond the delay goes into the motion: a wait of 0.1 with dt 0.25 moves by 0.15.
        // The max covers a tiny wait still above 0, which would give a negative step.
        dt = std::max(0.0, -r.wait);
        r.wait = 0.0;
    }
    if (!r.initialized) {
        Timeline::Initialize(r);
        if (!r.alive) return;
    }
    RunStart(r);
    if (!r.alive) return;
    Timeline::Move(r, r.fullPosition + (r.backwards ? -dt : dt), true);
    if (r.alive && r.complete && r.autoKill) Registry::Kill(r, true);
}

void Control::Play(Record& r) {
    if (!r.complete) r.playing = true;
}

void Control::Pause(Record& r) { r.playing = false; }

void Control::PlayBackwards(Record& r, double delay) {
    r.backwards = true;
    // The direction flips even at the start, but wait and complete stay untouched.
    if (r.fullPosition <= 0.0) {
        r.playing = false;
        return;
    }
    r.wait = delay;
    r.complete = false;
    r.playing = true;
}

void Control::PlayForward(Record& r) {
    const bool wasBackwards = r.backwards;
    r.backwards = false;
    // A tween turned around at its end but not moved yet passes this test and plays, so its
    // complete flag is cleared below.
    if (r.initialized && AtEnd(r) && !wasBackwards) return;
    // Drops a wait left by PlayBackwards; a tween not yet initialized keeps its first delay.
    if (r.initialized) r.wait = 0.0;
    r.complete = false;
    r.playing = true;
}

void Control::Restart(Record& r, bool includeDelay) {
    r.backwards = false;
    if (r.initialized && r.fullPosition > 0.0) Timeline::Move(r, 0.0, false);
    if (!r.alive) return;
    r.complete = false;
    r.startFired = false;
    r.wait = includeDelay ? r.delay : 0.0;
    r.playing = true;
}

void Control::Rewind(Record& r, bool includeDelay) {
    // Read before the move, which brings the position to 0.
    const bool away = r.initialized && r.fullPosition > 0.0;
    r.backwards = false;
    if (away) Timeline::Move(r, 0.0, false);
    if (!r.alive) return;
    r.complete = false;
    r.startFired = false;
    r.playing = false;
    r.wait = includeDelay ? r.delay : 0.0;
    if (away) Registry::Call(r, &Record::onRewind);
}

void Control::Goto(Record& r, double position, bool andPlay) {
    r.wait = 0.0;
    if (!r.initialized) {
        Timeline::Initialize(r);
        if (!r.alive) return;
    }
    // Only a jump forward counts as starting.
    if (position > r.fullPosition) RunStart(r);
    if (!r.alive) return;
    Timeline::Move(r, position, true);
    if (!r.alive) return;
    r.playing = andPlay && !r.complete;
    if (r.complete && r.autoKill) Registry::Kill(r, true);
}

void Control::Complete(Record& r, bool withCallbacks) {
    if (r.complete) return;
    r.wait = 0.0;
    if (!r.initialized) {
        Timeline::Initialize(r);
        if (!r.alive) return;
    }
    if (r.backwards) {
        const bool away = r.fullPosition > 0.0;
        Timeline::Move(r, 0.0, withCallbacks);
        if (!r.alive) return;
        // One already at its start still reports the arrival.
        if (!away && withCallbacks) Registry::Call(r, &Record::onRewind);
        if (!r.alive) return;
    } else {
        if (withCallbacks) RunStart(r);
        if (!r.alive) return;
        const double full = Timeline::FullDuration(r);
        const bool endless = std::isinf(full);
        // Takes an endless tween to the end of its current loop: duration 2 at position 5 gives 6.
        // From exactly 4 it also gives 6, a whole loop on.
        const double end = endless ? (std::floor((r.fullPosition + kEps) / r.duration) + 1.0) * r.duration : full;
        Timeline::Move(r, end, withCallbacks);
        if (!r.alive) return;
        // An endless tween has no final end for Move to reach, so completion is reported here.
        if (endless && withCallbacks) Registry::Call(r, &Record::onComplete);
        if (!r.alive) return;
    }
    r.complete = true;
    r.playing = false;
    if (r.autoKill) Registry::Kill(r, true);
}

void Control::Kill(Record& r, bool complete) {
    if (complete) {
        Complete(r, true);
        // With auto-kill on, Complete has already killed it.
        if (!r.alive) return;
    }
    Registry::Kill(r, true);
}

} // namespace platform::tween::detail
