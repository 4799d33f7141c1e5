/*
 * Builds a sequence's timeline: a list of child tweens and callbacks sorted by start time, plus a
 * total duration. The public methods check times, then pass through Buildable, which ignores a
 * killed sequence and refuses a started or nested one. Place turns a placement into a start time,
 * and records it in lastAddedAt for a later Join.
 */
#include "platform/tween/Sequence.h"

#include "platform/tween/TweenRecord.h"
#include "platform/tween/TweenRegistry.h"
#include "platform/tween/TweenTimeline.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <utility>

namespace platform::tween {
namespace {

using detail::Record;
using detail::SequenceItem;

enum class Placement { Append, Prepend, Insert, Join };

void RequireSeconds(float value, const char* what) {
    // isfinite comes first because NaN would pass the `< 0` test.
    if (!std::isfinite(value) || value < 0.0f)
        throw std::invalid_argument(std::string("A sequence's ") + what + " must be a finite number of 0 or more");
}

// The sequence while it can still be built, or nullptr once killed.
Record* Buildable(Record* seq) {
    if (seq == nullptr) return nullptr;
    if (seq->initialized) throw std::logic_error("A sequence cannot change once it has started");
    // The parent has already measured this sequence's length. The check also prevents cycles,
    // since a nested sequence can take no children.
    if (seq->parent != nullptr) throw std::logic_error("A sequence cannot change once it is nested in another");
    return seq;
}

void Shift(Record& seq, double by) {
    for (SequenceItem& item : seq.items) item.at += by;
}

// Keeps the timeline sorted by time, then by the order added (at the front for a prepend).
void Add(Record& seq, SequenceItem item, bool atFront) {
    // upper_bound lands after items of equal time, which keeps the order added. A prepend must go
    // to the very front, or a zero-length one would follow others at 0.
    auto at = atFront ? seq.items.begin()
                      : std::upper_bound(seq.items.begin(), seq.items.end(), item.at,
                                         [](double t, const SequenceItem& i) { return t < i.at; });
    seq.items.insert(at, std::move(item));
}

// Example: appending 2 s and then 1 s starts them at 0 and 2, duration 3. Joining 4 s starts at 2
// and stretches the duration to 6. Prepending 1 s shifts these to 1, 3 and 3, duration 7.
void Place(Record& seq, SequenceItem item, double length, Placement placement) {
    switch (placement) {
    case Placement::Append:
        item.at = seq.duration;
        seq.duration += length;
        break;
    case Placement::Prepend:
        Shift(seq, length);
        item.at = 0.0;
        seq.duration += length;
        break;
    case Placement::Insert: seq.duration = std::max(seq.duration, item.at + length); break;
    case Placement::Join:
        item.at = seq.lastAddedAt;
        seq.duration = std::max(seq.duration, item.at + length);
        break;
    }
    seq.lastAddedAt = item.at;
    Add(seq, std::move(item), placement == Placement::Prepend);
}

// The checks come before any change, so a throw leaves both records as they were.
void AddChild(Record* seqRecord, Record* child, double at, Placement placement) {
    Record* seq = Buildable(seqRecord);
    if (seq == nullptr || child == nullptr) return;
    if (child == seq) throw std::invalid_argument("A sequence cannot be added to itself");
    if (child->parent != nullptr) throw std::invalid_argument("The tween is already in a sequence");
    if (child->initialized) throw std::invalid_argument("A tween that has started cannot be added to a sequence");
    // An endless child would have no finite length to place, so it plays once; this must precede
    // Span.
    if (child->loops < 0) child->loops = 1;
    child->parent = seq;
    detail::Registry::Unlist(*child);
    SequenceItem item;
    item.at = at;
    item.child = child;
    Place(*seq, std::move(item), detail::Timeline::Span(*child), placement);
}

void AddCallback(Record* seqRecord, TweenCallback callback, double at, Placement placement) {
    Record* seq = Buildable(seqRecord);
    if (seq == nullptr) return;
    SequenceItem item;
    item.at = at;
    item.callback = std::move(callback);
    // Length 0: a callback extends the duration only when inserted past the end.
    Place(*seq, std::move(item), 0.0, placement);
}

} // namespace

Sequence& Sequence::Append(const Tween& tween) {
    AddChild(Find(), tween.Find(), 0.0, Placement::Append);
    return *this;
}

Sequence& Sequence::Prepend(const Tween& tween) {
    AddChild(Find(), tween.Find(), 0.0, Placement::Prepend);
    return *this;
}

Sequence& Sequence::Insert(float at, const Tween& tween) {
    // Checked first, so a bad time throws even on a killed sequence.
    RequireSeconds(at, "insertion time");
    AddChild(Find(), tween.Find(), at, Placement::Insert);
    return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
    AddChild(Find(), tween.Find(), 0.0, Placement::Join);
    return *this;
}

Sequence& Sequence::AppendCallback(TweenCallback callback) {
    AddCallback(Find(), std::move(callback), 0.0, Placement::Append);
    return *this;
}

Sequence& Sequence::PrependCallback(TweenCallback callback) {
    AddCallback(Find(), std::move(callback), 0.0, Placement::Prepend);
    return *this;
}

Sequence& Sequence::InsertCallback(float at, TweenCallback callback) {
    RequireSeconds(at, "insertion time");
    AddCallback(Find(), std::move(callback), at, Placement::Insert);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    RequireSeconds(seconds, "interval");
    if (Record* seq = Buildable(Find())) {
        // An interval adds no item, but a following Join starts with the gap: at duration 2, an
        // interval of 1 gives Join time 2 and duration 3.
        seq->lastAddedAt = seq->duration;
        seq->duration += seconds;
    }
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    RequireSeconds(seconds, "interval");
    if (Record* seq = Buildable(Find())) {
        // Items move later to open the gap at 0, where a following Join then starts.
        Shift(*seq, seconds);
        seq->duration += seconds;
        seq->lastAddedAt = 0.0;
    }
    return *this;
}

} // namespace platform::tween
