#pragma once
// A handle to a sequence: a timeline of tweens, nested sequences, callbacks and intervals, driven by
// its own clock (its time scale, update kind and loops; those of its children do not count).
//
// Building: Append at the end; Prepend at the start, moving everything else later by its length;
// Insert at a time from the start; Join at the start time of whatever was added last (tween,
// callback or interval). A child takes up its delay and all its loops (an endless child counts one).
// A sequence can change only until it starts and while it is not nested (std::logic_error after);
// a tween that has started, is already in a sequence, or is this sequence cannot be added
// (std::invalid_argument). An inactive tween adds nothing.

#include "platform/tween/Tween.h"

namespace platform::tween {

class Sequence : public Tween {
public:
    Sequence() = default;

    Sequence& Append(const Tween& tween);
    Sequence& Prepend(const Tween& tween);
    Sequence& Insert(float at, const Tween& tween);
    Sequence& Join(const Tween& tween);
    Sequence& AppendCallback(TweenCallback callback);
    Sequence& PrependCallback(TweenCallback callback);
    Sequence& InsertCallback(float at, TweenCallback callback);
    Sequence& AppendInterval(float seconds);
    Sequence& PrependInterval(float seconds);

private:
    friend class Tweens;
    explicit Sequence(const detail::Record& record) : Tween(record) {}
};

} // namespace platform::tween
