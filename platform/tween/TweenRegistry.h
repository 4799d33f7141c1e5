#pragma once
// Library-internal: the pool of tween records, the list of top-level tweens in the order they were
// made, and the passes that advance them from the frame (one per update kind).
//
// Records are never freed while library code that runs game callbacks is under way (a Busy scope):
// a killed record is only marked, and is unlisted and reused when the outermost scope ends. So a
// callback may make, kill or complete any tween, itself included, and a pass walks its list by index
// over the tweens that were there when it began: a tween made during a pass is first advanced in the
// next pass of its kind.

#include "platform/tween/TweenRecord.h"
#include "platform/tween/UpdateKind.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform::tween::detail {

class Registry {
public:
    // While alive, killed records stay in memory; the outermost scope unlists and reuses them.
    class Busy {
    public:
        Busy();
        ~Busy();
        Busy(const Busy&) = delete;
        Busy& operator=(const Busy&) = delete;
    };

    // A fresh record, alive and playing, at the end of the top-level list.
    static Record& Create(Record::Kind kind);
    // The record of a handle, or nullptr when it has been killed (or reused since).
    static Record* Find(std::uint32_t slot, std::uint32_t generation);
    // Takes a record off the top-level list once it joins a sequence.
    static void Unlist(Record& record);
    // Marks a record and everything nested in it killed; then, when asked, runs its kill callback.
    static void Kill(Record& record, bool runCallback);
    // Runs a callback of a record where it is stored: a callback that sets a new one for its own slot
    // keeps that one, and a slot is not run again from inside itself.
    static void Call(Record& record, Callback Record::*slot);
    // Runs library work on a top-level record: an exception from game code in it (setter, getter,
    // callback) is logged, and that record is killed without its callbacks.
    template <class F>
    static void Guarded(Record& top, F&& work) {
        Busy busy;
        try {
            work();
        } catch (...) {
            Failed(top);
        }
    }

    // The alive top-level tweens and sequences, in the order they were made.
    static std::size_t ActiveCount();
    // Records in the pool, in use or waiting for reuse; it grows by batches of as many as it has.
    static std::size_t Made();
    template <class F>
    static void ForEachTopLevel(F&& visit) {
        Busy busy;
        const std::vector<Record*>& list = TopLevel();
        const std::size_t count = list.size();
        for (std::size_t i = 0; i < count; ++i) {
            Record* r = list[i];
            if (r->alive && r->parent == nullptr) visit(*r);
        }
    }

    // Advances the tweens of one update kind by a scaled and an unscaled delta.
    static void RunPass(UpdateKind kind, double scaledDelta, double unscaledDelta);
    // Drops every record without callbacks, as a fresh process would start. Registered with the
    // engine's statics.
    static void Reset();

private:
    static const std::vector<Record*>& TopLevel();
    static void Failed(Record& top);
};

} // namespace platform::tween::detail
