#pragma once
// Library-internal: where a record's time puts its value, and what moving it in time sets and calls.
//
// A record's position runs from 0 to its duration × loops (delay excluded). Within a loop, Yoyo loops
// of odd index run backwards with the ease mirrored in time, and Incremental loops start from where the
// last ended. A sequence maps its position onto its timeline and moves its children and callbacks
// (the rules are written beside MoveSequence in TweenTimeline.cpp).
//
// Times within kEpsilon seconds of an end count as that end, so frame times that are not exact in
// binary (0.02 s) do not leave a tween one frame short of its end.

#include "platform/tween/TweenRecord.h"

namespace platform::tween::detail {

struct Timeline {
    static constexpr double kEpsilon = 1e-5;

    // Duration × loops; +infinity for endless loops; 0 for a zero-length record, whatever its loops.
    static double FullDuration(const Record& r);
    // What a nested record takes up in its sequence: its delay and all its loops.
    static double Span(const Record& r);
    // Reads the start value (a tweener) once; a tweener whose target is gone is killed instead.
    static void Initialize(Record& r);
    // Moves to a position (clamped to the record's length), sets the value or moves the children, and
    // then, with callbacks: update, one step-complete per loop end passed going forward, then complete
    // on reaching the end going forward, or reached-start on arriving at the start going backwards.
    // `passes` counts the whole runs an incremental parent has already added.
    static void Move(Record& r, double to, bool callbacks, double passes = 0.0);
};

} // namespace platform::tween::detail
