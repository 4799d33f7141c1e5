/*
 * Makes tweens from getters, setters and end values, and applies controls to groups of them. The
 * tweener factories check their arguments first, then NewTweener takes a record from the Registry
 * and the factory fills in the rest of its slot; start values are not read here but when the tween
 * begins. The Tween or Sequence handed back is built on that pooled record. The group controls go
 * through ForSelected, which visits the alive top-level records, counts those that match and runs
 * the control on each under Registry::Guarded.
 */
#include "platform/tween/Tweens.h"

#include "platform/tween/PunchShape.h"
#include "platform/tween/ShakeShape.h"
#include "platform/tween/TweenControl.h"
#include "platform/tween/TweenRecord.h"
#include "platform/tween/TweenRegistry.h"

#include <cmath>
#include <stdexcept>
#include <utility>

namespace platform::tween {
namespace {

using detail::Control;
using detail::Record;
using detail::Registry;

void RequireDuration(float duration) {
    // NaN fails every ordered comparison, so the test for less than 0 alone would let it through.
    // 0 is allowed and puts the value straight at its end.
    if (!std::isfinite(duration) || duration < 0.0f)
        throw std::invalid_argument("A tween's duration must be a finite number of 0 or more");
}

template <class G, class S>
void RequireAccessors(const G& getter, const S& setter) {
    // An empty function is refused here, where the caller passed it, and not on a later frame when
    // it would first be called.
    if (!getter || !setter) throw std::invalid_argument("A tween needs a getter and a setter");
}

// A new tweener with its value slot, after the accessors and the duration have been checked.
template <class Slot, class G, class S>
Slot& NewTweener(G& getter, S& setter, float duration, Ease ease, Record*& record) {
    // Both checks must stay ahead of Create, which lists the record at once as alive and playing;
    // a throw after it would leave a half-made tween behind.
    RequireAccessors(getter, setter);
    RequireDuration(duration);
    Record& r = Registry::Create(Record::Kind::Tweener);
    r.duration = duration;
    r.ease = ease;
    auto& slot = r.value.emplace<Slot>();
    slot.getter = std::move(getter);
    slot.setter = std::move(setter);
    // The slot gives no way back to its record, so the record goes out by reference for the
    // handle.
    record = &r;
    return slot;
}

bool Selected(const Record& r, const TweenSelection& s) {
    // A single criterion is used: target first, then integer id, then string id. A null target
    // matches nothing, and neither does a record without the id asked for; hasIntId tells an id of
    // 0 from none.
    if (s.byTarget) return !r.target.IsNull() && r.target.Get() == s.target && s.target != nullptr;
    if (s.byIntId) return r.hasIntId && r.intId == s.intId;
    return !r.stringId.empty() && r.stringId == s.stringId;
}

template <class F>
int ForSelected(const TweenSelection& selection, F&& control) {
    int count = 0;
    Registry::ForEachTopLevel([&](Record& r) {
        if (!Selected(r, selection)) return;
        // Counted before the control runs, so a record whose callback throws still counts; Guarded
        // keeps that exception from stopping the rest.
        ++count;
        Registry::Guarded(r, [&] { control(r); });
    });
    return count;
}

} // namespace

template <TweenValue T>
Tween Tweens::To(Getter<T> getter, Setter<T> setter, T end, float duration) {
    Record* r = nullptr;
    NewTweener<detail::ValueSlotOf<T>>(getter, setter, duration, kDefaultEase, r).end = end;
    return Tween(*r);
}

// The template's body is in this source file, so other sources can link only the value types
// listed here. A new type needs a line here besides its handling in the timeline.
template Tween Tweens::To<float>(Getter<float>, Setter<float>, float, float);
template Tween Tweens::To<int>(Getter<int>, Setter<int>, int, float);
template Tween Tweens::To<engine::Vector2>(Getter<engine::Vector2>, Setter<engine::Vector2>, engine::Vector2, float);
template Tween Tweens::To<engine::Vector3>(Getter<engine::Vector3>, Setter<engine::Vector3>, engine::Vector3, float);
template Tween Tweens::To<engine::Vector4>(Getter<engine::Vector4>, Setter<engine::Vector4>, engine::Vector4, float);
template Tween Tweens::To<engine::Color>(Getter<engine::Color>, Setter<engine::Color>, engine::Color, float);
template Tween Tweens::To<engine::Quaternion>(Getter<engine::Quaternion>, Setter<engine::Quaternion>,
                                              engine::Quaternion, float);

Tween Tweens::Rotate(Getter<engine::Quaternion> getter, Setter<engine::Quaternion> setter, engine::Vector3 endEuler,
                     float duration, RotateMode mode) {
    Record* r = nullptr;
    auto& slot = NewTweener<detail::RotationSlot>(getter, setter, duration, kDefaultEase, r);
    // Kept as angles, since a quaternion cannot tell 720 degrees from 0. Fast and FastBeyond360
    // take them as the end, the axis modes as the turn to add.
    slot.endEuler = endEuler;
    slot.mode = mode;
    return Tween(*r);
}

Tween Tweens::Punch(Getter<engine::Vector3> getter, Setter<engine::Vector3> setter, engine::Vector3 punch,
                    float duration, int vibrato, float elasticity) {
    Record* r = nullptr;
    auto& slot = NewTweener<detail::GeneratorSlot>(getter, setter, duration, Ease::Linear, r);
    slot.punch = punch;
    slot.halfSwings = detail::PunchShape::HalfSwings(vibrato, duration);
    slot.elasticity = elasticity;
    return Tween(*r);
}

Tween Tweens::Shake(Getter<engine::Vector3> getter, Setter<engine::Vector3> setter, float duration,
                    engine::Vector3 strength, int vibrato, float randomness, bool fadeOut, ShakeRandomnessMode mode) {
    Record* r = nullptr;
    auto& slot = NewTweener<detail::GeneratorSlot>(getter, setter, duration, Ease::Linear, r);
    slot.isShake = true;
    // The seed is drawn once and stored, so all frames of this shake work from the same one.
    slot.shake = {strength, vibrato, duration, randomness, fadeOut, mode, detail::ShakeShape::DrawSeed()};
    return Tween(*r);
}

Tween Tweens::Jump(Getter<engine::Vector3> getter, Setter<engine::Vector3> setter, engine::Vector3 end, float jumpPower,
                   int numJumps, float duration) {
    Record* r = nullptr;
    auto& slot = NewTweener<detail::JumpSlot>(getter, setter, duration, kDefaultEase, r);
    slot.end = end;
    slot.power = jumpPower;
    // The timeline multiplies progress by this count, so 0 would flatten the hop; anything below 1
    // becomes 1.
    slot.jumps = numJumps < 1 ? 1 : numJumps;
    return Tween(*r);
}

Tween Tweens::LookAt(Getter<engine::Quaternion> getter, Setter<engine::Quaternion> setter,
                     Getter<engine::Vector3> position, engine::Vector3 towards, float duration,
                     AxisConstraint constraint, engine::Vector3 up) {
    if (!position) throw std::invalid_argument("A look-at tween needs the position it looks from");
    // An enum can hold a cast integer outside its names, so the range is tested before a record is
    // made.
    if (static_cast<int>(constraint) < 0 || static_cast<int>(constraint) >= kAxisConstraintCount)
        throw std::out_of_range("Unknown axis constraint");
    Record* r = nullptr;
    auto& slot = NewTweener<detail::LookAtSlot>(getter, setter, duration, kDefaultEase, r);
    // Called when the tween starts, not on each frame: the look direction is fixed then and does
    // not follow later movement.
    slot.position = std::move(position);
    slot.towards = towards;
    slot.constraint = constraint;
    slot.up = up;
    return Tween(*r);
}

Tween Tweens::BlendableBy(Getter<engine::Vector3> getter, Setter<engine::Vector3> setter, engine::Vector3 by,
                          float duration) {
    Record* r = nullptr;
    // Several of these add up: by 3 and by 4 on one property end 7 from where it was.
    NewTweener<detail::BlendSlotOf<engine::Vector3>>(getter, setter, duration, kDefaultEase, r).by = by;
    return Tween(*r);
}

Tween Tweens::BlendableTo(Getter<engine::Color> getter, Setter<engine::Color> setter, engine::Color end,
                          float duration) {
    Record* r = nullptr;
    auto& slot = NewTweener<detail::BlendSlotOf<engine::Color>>(getter, setter, duration, kDefaultEase, r);
    // Makes the timeline work out `by` from the colour found at the start instead of taking it as
    // given.
    slot.relative = false;
    slot.end = end;
    return Tween(*r);
}

Tween Tweens::BlendableRotateBy(Getter<engine::Quaternion> getter, Setter<engine::Quaternion> setter,
                                engine::Vector3 byEuler, float duration, RotateMode mode) {
    Record* r = nullptr;
    auto& slot = NewTweener<detail::BlendRotationSlot>(getter, setter, duration, kDefaultEase, r);
    slot.byEuler = byEuler;
    // Every mode other than LocalAxisAdd turns about the world axes.
    slot.local = mode == RotateMode::LocalAxisAdd;
    return Tween(*r);
}

Tween Tweens::Text(Getter<std::string> getter, std::function<void(const std::string&)> setter, std::string end,
                   float duration, bool richTextEnabled, ScrambleMode scrambleMode, std::string scrambleChars) {
    if (static_cast<int>(scrambleMode) < 0 || static_cast<int>(scrambleMode) >= kScrambleModeCount)
        throw std::out_of_range("Unknown text scramble mode");
    Record* r = nullptr;
    auto& slot = NewTweener<detail::TextSlot>(getter, setter, duration, kDefaultEase, r);
    slot.end = std::move(end);
    slot.richText = richTextEnabled;
    slot.scramble = scrambleMode;
    slot.scrambleChars = std::move(scrambleChars);
    slot.seed = scrambleMode == ScrambleMode::None ? 0 : detail::ShakeShape::DrawSeed();
    return Tween(*r);
}

Sequence Tweens::NewSequence() {
    Record& r = Registry::Create(Record::Kind::Sequence);
    // Linear runs the timeline at its true pace; another ease would bend the time of all the
    // children.
    r.ease = Ease::Linear;
    return Sequence(r);
}

int Tweens::Play(TweenSelection s) {
    return ForSelected(s, [](Record& r) { Control::Play(r); });
}
int Tweens::Pause(TweenSelection s) {
    return ForSelected(s, [](Record& r) { Control::Pause(r); });
}
int Tweens::Restart(TweenSelection s, bool includeDelay) {
    return ForSelected(s, [includeDelay](Record& r) { Control::Restart(r, includeDelay); });
}
int Tweens::Rewind(TweenSelection s, bool includeDelay) {
    return ForSelected(s, [includeDelay](Record& r) { Control::Rewind(r, includeDelay); });
}
int Tweens::Goto(TweenSelection s, float position, bool andPlay) {
    return ForSelected(s, [position, andPlay](Record& r) { Control::Goto(r, position, andPlay); });
}
int Tweens::PlayBackwards(TweenSelection s, float delay) {
    // Tested before any record is touched, so a bad delay changes none of them.
    if (!std::isfinite(delay) || delay < 0.0f)
        throw std::invalid_argument("A tween's delay must be a finite number of 0 or more");
    return ForSelected(s, [delay](Record& r) { Control::PlayBackwards(r, delay); });
}
int Tweens::PlayForward(TweenSelection s) {
    return ForSelected(s, [](Record& r) { Control::PlayForward(r); });
}
int Tweens::Complete(TweenSelection s, bool withCallbacks) {
    return ForSelected(s, [withCallbacks](Record& r) { Control::Complete(r, withCallbacks); });
}
int Tweens::Kill(TweenSelection s, bool complete) {
    return ForSelected(s, [complete](Record& r) { Control::Kill(r, complete); });
}

int Tweens::KillAll(bool complete) {
    int count = 0;
    Registry::ForEachTopLevel([&](Record& r) {
        ++count;
        Registry::Guarded(r, [&] { Control::Kill(r, complete); });
    });
    return count;
}

bool Tweens::IsTweening(TweenSelection s, bool alsoPaused) {
    bool found = false;
    Registry::ForEachTopLevel([&](Record& r) {
        // With alsoPaused, any alive match counts, even a completed one. The walk has no early
        // exit, so later records are still visited after a match.
        if (Selected(r, s) && (alsoPaused || (r.playing && !r.complete))) found = true;
    });
    return found;
}

void Tweens::ManualUpdate(float deltaTime, float unscaledDeltaTime) {
    if (!std::isfinite(deltaTime) || deltaTime < 0.0f || !std::isfinite(unscaledDeltaTime) || unscaledDeltaTime < 0.0f)
        throw std::invalid_argument("A manual tween update takes finite deltas of 0 or more");
    // Tweens of the other update kinds stay where they are.
    Registry::RunPass(UpdateKind::Manual, deltaTime, unscaledDeltaTime);
}

std::size_t Tweens::ActiveCount() { return Registry::ActiveCount(); }

} // namespace platform::tween
