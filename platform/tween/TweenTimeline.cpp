/*
 * Turns a position in time into values set on targets and callbacks run. Timeline::Move is the way
 * in: it clamps and stores the position, then hands a tweener to ApplyValue, which finds the loop,
 * eases the time in it and writes through the slot's setter. A sequence goes to MoveSequence,
 * which splits the move at loop ends and lets Drive call Move again for the children. A tweener's
 * start value must have been read by Initialize before its first Move; Drive sees to that for
 * children. Setters and callbacks are game code and may kill records midway, which is why `alive`
 * is read again along the way.
 */
#include "platform/tween/TweenTimeline.h"

#include "platform/tween/PunchShape.h"
#include "platform/tween/ShakeShape.h"
#include "platform/tween/TextTyping.h"
#include "platform/tween/TweenRegistry.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>
#include <type_traits>

namespace platform::tween::detail {
namespace {

using engine::Color;
using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;
using engine::Vector4;

constexpr double kEps = Timeline::kEpsilon;

struct LoopPoint {
    double loop;   // index of the loop
    double inLoop; // time within it
};

// Position 4 of a 2-second record with 3 loops is loop 2 at time 0, but position 6 is loop 2 at
// time 2: the very end stays in the last loop, so the end value is shown and not a new loop's
// start.
LoopPoint Decompose(const Record& r, double position) {
    const double d = r.duration;
    if (d <= 0.0) return {0.0, 0.0};
    if (r.loops >= 0 && position >= d * r.loops) return {r.loops - 1.0, d};
    const double k = std::floor((position + kEps) / d);
    return {k, std::max(0.0, position - k * d)};
}

bool Odd(double k) { return std::fmod(k, 2.0) == 1.0; }

// The changes one whole run of a record adds up to, for an incremental parent to go on from.
double NetLoops(const Record& r) {
    // Incremental with 3 loops nets 3 changes; Yoyo nets 0 with 4 loops, as it ends where it
    // began, and 1 with 3. Endless loops count as 1.
    switch (r.loopType) {
    case LoopType::Incremental: return r.loops > 0 ? r.loops : 1.0;
    case LoopType::Yoyo: return r.loops > 0 && r.loops % 2 == 0 ? 0.0 : 1.0;
    case LoopType::Restart: break;
    }
    return 1.0;
}

double EaseAt(const Record& r, double t, double d) {
    // A zero-length record counts as fully eased, which puts it at its end value and avoids
    // dividing by zero.
    if (d <= 0.0) return 1.0;
    if (r.curveEase) return r.curve.Evaluate(static_cast<float>(t / d));
    if (r.customEase) return r.customEase(static_cast<float>(t), static_cast<float>(d));
    return Evaluate(r.ease, static_cast<float>(t), static_cast<float>(d), r.overshoot, r.period);
}

float Round(float v) { return std::round(v); }
Vector2 Round(Vector2 v) { return {Round(v.x), Round(v.y)}; }
Vector3 Round(Vector3 v) { return {Round(v.x), Round(v.y), Round(v.z)}; }
Vector4 Round(Vector4 v) { return {Round(v.x), Round(v.y), Round(v.z), Round(v.w)}; }
Color Round(Color c) { return {Round(c.r), Round(c.g), Round(c.b), Round(c.a)}; }

// The value at `f` changes from the start (loops already added plus the eased fraction `e`).
template <class T>
T ValueAt(const ValueSlotOf<T>& v, double f, double e, bool snapping) {
    if constexpr (std::is_same_v<T, int>) {
        // Worked out in double, since end - start can exceed the int range, and clamped before the
        // cast, which is undefined for a value that does not fit.
        const double x = std::round(v.start + (static_cast<double>(v.end) - v.start) * f);
        return static_cast<int>(std::clamp(x, static_cast<double>(INT_MIN), static_cast<double>(INT_MAX)));
    } else if constexpr (std::is_same_v<T, Quaternion>) {
        // Takes e, not f: loops already added do not carry over to a quaternion, so Incremental
        // loops repeat the same turn.
        return Quaternion::SlerpUnclamped(v.start, v.end, static_cast<float>(e));
    } else if constexpr (std::is_same_v<T, float>) {
        const auto x = static_cast<float>(v.start + static_cast<double>(v.change) * f);
        return snapping ? Round(x) : x;
    } else {
        const T x = v.start + v.change * static_cast<float>(f);
        return snapping ? Round(x) : x;
    }
}

Quaternion RotationAt(const RotationSlot& v, double f, double e) {
    switch (v.mode) {
    case RotateMode::FastBeyond360:
        // Interpolates the angles themselves, so an end 720 degrees from the start gives two full
        // turns, which a slerp between equal orientations would lose.
        return Quaternion::Euler(v.startEuler + (v.endEuler - v.startEuler) * static_cast<float>(f));
    case RotateMode::WorldAxisAdd: return Quaternion::Euler(v.endEuler * static_cast<float>(f)) * v.start;
    case RotateMode::LocalAxisAdd: return v.start * Quaternion::Euler(v.endEuler * static_cast<float>(f));
    case RotateMode::Fast: break;
    }
    return Quaternion::SlerpUnclamped(v.start, v.end, static_cast<float>(e));
}

Vector3 GeneratedAt(const GeneratorSlot& v, double e, bool snapping) {
    const auto x = static_cast<float>(e);
    const Vector3 offset =
        v.isShake ? ShakeShape::Offset(v.shake, x) : PunchShape::Offset(v.punch, x, v.halfSwings, v.elasticity);
    const Vector3 value = v.start + offset;
    return snapping ? Round(value) : value;
}

Vector3 JumpAt(const JumpSlot& v, double f, double e, bool snapping) {
    Vector3 value = v.start + v.change * static_cast<float>(f);
    // Each hop is the parabola 4u(1 - u). With 2 jumps, e = 0.25 gives u = 0.5 and full power, and
    // e = 0.5 is the landing between hops. The clamp keeps an overshooting ease from adding hops,
    // while the straight part may still overshoot.
    const double x = std::clamp(e, 0.0, 1.0) * v.jumps;
    const double u = x - std::floor(x);
    value.y += v.power * static_cast<float>(4.0 * u * (1.0 - u));
    return snapping ? Round(value) : value;
}

template <class T>
void Blend(BlendSlotOf<T>& v, double f, bool snapping) {
    T target = v.by * static_cast<float>(f);
    if constexpr (std::is_same_v<T, Vector3>) {
        if (snapping) target = Round(target);
    }
    // Adds just the difference from what this tween has put in so far, so changes made by others
    // to the same property survive. With by = 10, going from f = 0.3 to 0.5 adds 5 - 3 = 2.
    // Rounding the running total, not the difference, keeps small steps from being lost.
    const T delta = target - v.applied;
    v.applied = target;
    v.setter(v.getter() + delta);
}

void BlendRotation(BlendRotationSlot& v, double f) {
    const Quaternion target = Quaternion::Euler(v.byEuler * static_cast<float>(f));
    const Quaternion current = v.getter();
    // Takes out this tween's former share before putting in the new one. The share sits on the
    // right for local turns and on the left for world turns, so the undo stands on that side too.
    const Quaternion undo = Quaternion::Inverse(v.applied);
    v.applied = target;
    v.setter(v.local ? current * undo * target : target * undo * current);
}

Quaternion LookEnd(const LookAtSlot& v) {
    const Vector3 direction = v.towards - v.position();
    // Closer than about a millionth of a unit there is no usable direction, so the start rotation,
    // which must already have been read, is kept.
    if (direction.SqrMagnitude() < 1e-12f) return v.start;
    const Quaternion look = Quaternion::LookRotation(direction, v.up);
    if (v.constraint == AxisConstraint::None || v.constraint == AxisConstraint::W) return look;
    Vector3 euler = v.start.EulerAngles();
    const Vector3 turned = look.EulerAngles();
    switch (v.constraint) {
    case AxisConstraint::X: euler.x = turned.x; break;
    case AxisConstraint::Y: euler.y = turned.y; break;
    case AxisConstraint::Z: euler.z = turned.z; break;
    case AxisConstraint::None:
    case AxisConstraint::W: break;
    }
    return Quaternion::Euler(euler);
}

// Sets a tweener's value for a position; a tweener whose target is gone is killed instead.
void ApplyValue(Record& r, double position, double passes) {
    LoopPoint p = Decompose(r, position);
    // Mirrored before easing, so an odd Yoyo loop retraces the eased path: 0.5 s into a 2-second
    // loop, the ease is taken at 1.5 s.
    if (r.loopType == LoopType::Yoyo && Odd(p.loop)) p.inLoop = r.duration - p.inLoop;
    const double e = EaseAt(r, p.inLoop, r.duration);
    // f counts whole changes from the start, e only this loop's share. A linear Incremental tween
    // of duration 1 at position 2.5 has f = 2 + 0.5, so a change of 10 gives start + 25; a
    // parent's earlier passes come on top.
    const double f = passes * NetLoops(r) + (r.loopType == LoopType::Incremental ? p.loop : 0.0) + e;
    if (TargetGone(r)) {
        Registry::Kill(r, true);
        return;
    }
    std::visit(
        [&](auto& slot) {
            using S = std::decay_t<decltype(slot)>;
            if constexpr (std::is_same_v<S, RotationSlot>) {
                slot.setter(RotationAt(slot, f, e));
            } else if constexpr (std::is_same_v<S, GeneratorSlot>) {
                slot.setter(GeneratedAt(slot, e, r.snapping));
            } else if constexpr (std::is_same_v<S, JumpSlot>) {
                slot.setter(JumpAt(slot, f, e, r.snapping));
            } else if constexpr (std::is_same_v<S, BlendSlotOf<Vector3>> || std::is_same_v<S, BlendSlotOf<Color>>) {
                Blend(slot, f, r.snapping);
            } else if constexpr (std::is_same_v<S, BlendRotationSlot>) {
                BlendRotation(slot, f);
            } else if constexpr (std::is_same_v<S, LookAtSlot>) {
                slot.setter(Quaternion::SlerpUnclamped(slot.start, slot.end, static_cast<float>(e)));
            } else if constexpr (std::is_same_v<S, TextSlot>) {
                TextTyping::Write(slot, static_cast<float>(e), slot.text);
                slot.setter(slot.text);
            } else if constexpr (!std::is_same_v<S, std::monostate>) {
                slot.setter(ValueAt(slot, f, e, r.snapping));
            }
        },
        r.value);
}

double Clamp(double x, double lo, double hi) { return x < lo ? lo : (x > hi ? hi : x); }

// Sets nested positions without touching values: an incremental loop goes on from where the last ended.
void PlaceSilently(Record& r, bool atEnd) {
    r.fullPosition = atEnd ? Timeline::FullDuration(r) : 0.0;
    // Cleared so that the child can complete again in the next loop; Move ignores an end already
    // marked complete.
    r.complete = false;
    for (SequenceItem& item : r.items) {
        if (item.child != nullptr && item.child->initialized) PlaceSilently(*item.child, atEnd);
    }
}

// Puts the started children of a sequence at their start (latest first, so the earliest wins) or at
// their end (earliest first), with their values set (Restart) or without (Incremental).
void PlaceChildren(Record& seq, bool atEnd, bool apply, double passes) {
    const std::size_t n = seq.items.size();
    for (std::size_t step = 0; step < n; ++step) {
        SequenceItem& item = seq.items[atEnd ? step : n - 1 - step];
        Record* c = item.child;
        if (c == nullptr || !c->alive || !c->initialized) continue;
        if (apply) {
            Timeline::Move(*c, atEnd ? Timeline::FullDuration(*c) : 0.0, false, passes);
            if (!seq.alive) return;
        } else {
            PlaceSilently(*c, atEnd);
        }
    }
}

// Moves a sequence's timeline from s0 to s1 within one loop.
// Forward: the entries in time order (then the order added); a callback runs when its time is passed,
// (s0, s1], and one at s0 too when the loop starts there; a child starts (reads its start value, runs
// its start callback) when its own delay is reached, and every started child is moved to its place.
// Backward: the started children in reverse order; callbacks run only going forward.
void Drive(Record& seq, double s0, double s1, bool includeStart, bool callbacks, double passes) {
    const std::size_t n = seq.items.size();
    // The backward branch also serves odd Yoyo loops and an overshooting sequence ease, where s1
    // falls below s0 while the sequence plays forwards.
    if (s1 > s0 || (s1 == s0 && includeStart)) {
        for (std::size_t i = 0; i < n; ++i) {
            SequenceItem& item = seq.items[i];
            Record* c = item.child;
            if (c == nullptr) {
                // The tolerance is the same at both ends, so neighbouring moves neither skip nor
                // repeat a callback: one at 1.0 runs in the move from 0.98 to 1.0 and is no longer
                // past s0 + kEps in the next.
                const bool passed = item.at > s0 + kEps || (includeStart && item.at >= s0 - kEps);
                if (callbacks && passed && item.at <= s1 + kEps && item.callback) item.callback();
            } else if (c->alive) {
                const double local = s1 - item.at;
                const bool fresh = !c->initialized;
                if (fresh) {
                    if (local < c->delay - kEps) continue;
                    Timeline::Initialize(*c);
                    if (!c->alive || !seq.alive) continue;
                    if (callbacks && !c->startFired) {
                        c->startFired = true;
                        Registry::Call(*c, &Record::onStart);
                        if (!c->alive || !seq.alive) continue;
                    }
                }
                const double position = Clamp(local - c->delay, 0.0, Timeline::FullDuration(*c));
                // A child at rest is left alone, so a finished one does not overwrite a later
                // child's value; a fresh one is moved even to 0, so that its first value is set.
                if (fresh || position != c->fullPosition) Timeline::Move(*c, position, callbacks, passes);
            }
            if (!seq.alive) return;
        }
        return;
    }
    // Latest first, so where children share a property the earliest has the last word.
    for (std::size_t i = n; i-- > 0;) {
        SequenceItem& item = seq.items[i];
        Record* c = item.child;
        if (c == nullptr || !c->alive || !c->initialized) continue;
        const double position = Clamp(s1 - item.at - c->delay, 0.0, Timeline::FullDuration(*c));
        if (position != c->fullPosition) Timeline::Move(*c, position, callbacks, passes);
        if (!seq.alive) return;
    }
}

// A loop's time on the sequence's timeline: mirrored on odd Yoyo loops, then eased.
double Local(const Record& seq, double loop, double inLoop) {
    const double d = seq.duration;
    double t = seq.loopType == LoopType::Yoyo && Odd(loop) ? d - inLoop : inLoop;
    if (seq.curveEase || seq.customEase || seq.ease != Ease::Linear) t = EaseAt(seq, t, d) * d;
    return t;
}

// A sequence moving from one position to another. Within one loop its timeline is driven straight.
// Across loop ends (any number of them in one move): the current loop is driven to its end, the next
// loop is begun (Restart: the children go back to their start values; Incremental: they go on from
// where they are; Yoyo: nothing, the next loop runs the other way), and driven to the new time. Loops
// wholly skipped in one move are not driven.
void MoveSequence(Record& seq, double from, double to, bool callbacks, double passes) {
    const double d = seq.duration;
    const double inherited = passes * NetLoops(seq);
    if (d <= 0.0) {
        if (to >= from) Drive(seq, 0.0, 0.0, true, callbacks, inherited);
        return;
    }
    const LoopPoint a = Decompose(seq, from);
    const LoopPoint b = Decompose(seq, to);
    const bool incremental = seq.loopType == LoopType::Incremental;
    // In the loop of index 2 of an Incremental sequence the children get 2 passes, so a child with
    // one net change per run goes on from two changes past its start.
    const auto childPasses = [&](double loop) { return inherited + (incremental ? loop : 0.0); };
    if (a.loop == b.loop) {
        // Entries at 0 are included only on leaving position 0: for later loops, the move that
        // reached the boundary has already begun the next loop and run them.
        Drive(seq, Local(seq, a.loop, a.inLoop), Local(seq, b.loop, b.inLoop), from <= 0.0 && to >= from, callbacks,
              childPasses(a.loop));
        return;
    }
    const bool forward = b.loop > a.loop;
    // With d = 2, a move from 1.5 to 2.5 drives 1.5 to 2, begins the next loop and drives 0 to
    // 0.5. Going backwards, the loop is left at 0 and the one before it entered at d.
    Drive(seq, Local(seq, a.loop, a.inLoop), Local(seq, a.loop, forward ? d : 0.0), forward && from <= 0.0, callbacks,
          childPasses(a.loop));
    if (!seq.alive) return;
    if (seq.loopType != LoopType::Yoyo) {
        PlaceChildren(seq, !forward, seq.loopType == LoopType::Restart, childPasses(b.loop));
        if (!seq.alive) return;
    }
    Drive(seq, Local(seq, b.loop, forward ? 0.0 : d), Local(seq, b.loop, b.inLoop), forward, callbacks,
          childPasses(b.loop));
}

} // namespace

double Timeline::FullDuration(const Record& r) {
    if (r.duration <= 0.0) return 0.0;
    if (r.loops < 0) return std::numeric_limits<double>::infinity();
    return r.duration * r.loops;
}

double Timeline::Span(const Record& r) { return r.delay + FullDuration(r); }

void Timeline::Initialize(Record& r) {
    if (r.initialized) return;
    // A sequence has no value of its own; Drive initializes its children as their time comes.
    if (r.kind == Record::Kind::Sequence) {
        r.initialized = true;
        return;
    }
    if (TargetGone(r)) {
        Registry::Kill(r, true);
        return;
    }
    std::visit(
        [](auto& slot) {
            using S = std::decay_t<decltype(slot)>;
            if constexpr (std::is_same_v<S, RotationSlot>) {
                slot.start = slot.getter();
                slot.startEuler = slot.start.EulerAngles();
                slot.end = Quaternion::Euler(slot.endEuler);
            } else if constexpr (std::is_same_v<S, GeneratorSlot>) {
                slot.start = slot.getter();
            } else if constexpr (std::is_same_v<S, JumpSlot>) {
                slot.start = slot.getter();
                slot.change = slot.end - slot.start;
            } else if constexpr (std::is_same_v<S, BlendSlotOf<Vector3>> || std::is_same_v<S, BlendSlotOf<Color>>) {
                // A tween towards a fixed end becomes an amount to add, measured from the value
                // found now: 0.2 to 1.0 gives by = 0.8.
                if (!slot.relative) slot.by = slot.end - slot.getter();
                slot.applied = {};
            } else if constexpr (std::is_same_v<S, BlendRotationSlot>) {
                slot.applied = Quaternion::Identity();
            } else if constexpr (std::is_same_v<S, LookAtSlot>) {
                slot.start = slot.getter();
                slot.end = LookEnd(slot);
            } else if constexpr (std::is_same_v<S, TextSlot>) {
                slot.start = slot.getter();
            } else if constexpr (!std::is_same_v<S, std::monostate>) {
                slot.start = slot.getter();
                if constexpr (!std::is_same_v<S, ValueSlotOf<int>> && !std::is_same_v<S, ValueSlotOf<Quaternion>>) {
                    slot.change = slot.end - slot.start;
                }
            }
        },
        r.value);
    // Set last: if a getter throws, the record does not count as started.
    r.initialized = true;
}

void Timeline::Move(Record& r, double to, bool callbacks, double passes) {
    const double full = FullDuration(r);
    // A position within kEps of an end becomes exactly that end, so the plain comparisons further
    // down hold; NaN becomes 0.
    if (to >= full - kEps) to = full;
    if (to <= kEps || !(to == to)) to = 0.0;
    const double from = r.fullPosition;
    // Standing still counts as forward unless playing backwards, which lets a zero-length record
    // (0 to 0) finish.
    const bool forward = to > from || (to == from && !r.backwards);
    r.fullPosition = to;
    if (r.kind == Record::Kind::Sequence) {
        MoveSequence(r, from, to, callbacks, passes);
    } else {
        ApplyValue(r, to, passes);
    }
    if (!r.alive) return;
    if (callbacks) {
        Registry::Call(r, &Record::onUpdate);
        if (!r.alive) return;
    }
    const bool finished = forward && to >= full;
    if (callbacks && forward) {
        double ends = 0.0;
        if (r.duration > 0.0) {
            // With duration 1, moving from 0.5 to 2.5 passes floor(2.5) - floor(0.5) = 2 loop
            // ends.
            ends = std::floor((to + kEps) / r.duration) - std::floor((from + kEps) / r.duration);
        } else if (finished && !r.complete) {
            ends = 1.0;
        }
        for (; ends > 0.0; ends -= 1.0) {
            Registry::Call(r, &Record::onStepComplete);
            if (!r.alive) return;
        }
    }
    if (finished) {
        if (r.complete) return;
        // The state is settled before the callback, so an onComplete that restarts the record is
        // not undone afterwards.
        r.complete = true;
        r.playing = false;
        if (callbacks) Registry::Call(r, &Record::onComplete);
        return;
    }
    r.complete = false;
    if (!forward && to <= 0.0 && from > 0.0) {
        // Arriving at 0 finishes the record only if it plays backwards; one merely moved there
        // keeps its playing state.
        if (r.backwards) {
            r.complete = true;
            r.playing = false;
        }
        if (callbacks) Registry::Call(r, &Record::onRewind);
    }
}

} // namespace platform::tween::detail
