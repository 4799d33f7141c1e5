/*
 * Turns calls on a handle into reads and writes of the pooled record it names. The handle holds
 * just a slot and a generation, and the record is looked up anew per call, so a killed tween falls
 * through to a no-op or a default answer. Settings write fields that later passes read, and reach
 * nested tweens too unless RequireFree stops them. Controls go through FindTopLevel and Run to
 * Control, so a sequence alone drives its children. Arguments are checked before the lookup, so a
 * bad one throws even on a dead handle.
 */
#include "platform/tween/Tween.h"

#include "platform/tween/TweenControl.h"
#include "platform/tween/TweenRecord.h"
#include "platform/tween/TweenRegistry.h"
#include "platform/tween/TweenTimeline.h"

#include <cmath>
#include <stdexcept>
#include <utility>

namespace platform::tween {
namespace {

using detail::Control;
using detail::Record;
using detail::Registry;

// NaN needs the isfinite test, because it would pass a plain comparison with 0.
void RequireSeconds(float value, const char* what) {
    if (!std::isfinite(value) || value < 0.0f)
        throw std::invalid_argument(std::string("A tween's ") + what + " must be a finite number of 0 or more");
}

// Called once Find has given a record, so a killed tween is skipped silently while a live nested
// one throws.
void RequireFree(const Record& r, const char* what) {
    if (r.parent != nullptr)
        throw std::logic_error(std::string("The ") + what + " of a tween in a sequence cannot change");
}

// Runs a control on a top-level record, guarded.
template <class F>
void Run(Record* r, F&& control) {
    // Null stands for a default handle, a killed tween or one held in a sequence; all three make
    // the control a no-op.
    if (r == nullptr) return;
    Registry::Guarded(*r, [r, &control] { control(*r); });
}

} // namespace

Tween::Tween(const detail::Record& record) : _slot(record.slot), _generation(record.generation) {}

// Generation 0 belongs to default handles: records start at 1 and Free skips 0 when the counter
// wraps, so no live record can match it.
detail::Record* Tween::Find() const { return _generation == 0 ? nullptr : Registry::Find(_slot, _generation); }

detail::Record* Tween::FindTopLevel() const {
    Record* r = Find();
    return r != nullptr && r->parent == nullptr ? r : nullptr;
}

bool Tween::IsActive() const { return Find() != nullptr; }

Tween& Tween::SetDelay(float seconds) {
    RequireSeconds(seconds, "delay");
    if (Record* r = Find()) {
        RequireFree(*r, "delay");
        r->delay = seconds;
        // Before the start values are read, the countdown begins again in full: with 0.3 s left of
        // 1 s, SetDelay(2) waits 2 s more. Afterwards the new delay counts only when Restart or
        // Rewind reloads it.
        if (!r->initialized) r->wait = seconds;
    }
    return *this;
}

// Also resets an overshoot or period set earlier, since the defaults are passed on.
Tween& Tween::SetEase(Ease ease) { return SetEase(ease, kDefaultOvershoot, 0.0f); }

Tween& Tween::SetEase(Ease ease, float overshoot) { return SetEase(ease, overshoot, 0.0f); }

Tween& Tween::SetEase(Ease ease, float amplitudeOrOvershoot, float period) {
    if (!IsValidEase(static_cast<int>(ease)))
        throw std::out_of_range("Unknown ease " + std::to_string(static_cast<int>(ease)));
    if (Record* r = Find()) {
        r->ease = ease;
        r->overshoot = amplitudeOrOvershoot;
        r->period = period;
        // Drops a custom ease set earlier; the overload that takes a function leaves ease,
        // overshoot and period as they were.
        r->customEase = nullptr;
    }
    return *this;
}

Tween& Tween::SetEase(EaseFunction ease) {
    // An empty function would throw when called, so it selects the default ease instead.
    if (!ease) return SetEase(kDefaultEase);
    if (Record* r = Find()) r->customEase = std::move(ease);
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType loopType) {
    if (Record* r = Find()) {
        RequireFree(*r, "loops");
        // Keeps loops at -1 or at least 1; Elapsed and CompletedLoops take any value of 0 or more
        // as a finite count.
        r->loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
        r->loopType = loopType;
    }
    return *this;
}

Tween& Tween::SetTimeScale(float scale) {
    // Scale 0 is allowed and freezes both the delay and the motion while the tween still counts as
    // playing. Direction is held in `backwards`, not in the sign of the scale.
    RequireSeconds(scale, "time scale");
    if (Record* r = Find()) r->timeScale = scale;
    return *this;
}

Tween& Tween::SetUpdate(UpdateKind kind, bool independentOfTimeScale) {
    // RunPass picks records by equal kind, so a value out of range would leave the tween in no
    // pass.
    if (static_cast<int>(kind) < 0 || static_cast<int>(kind) >= kUpdateKindCount)
        throw std::out_of_range("Unknown update kind " + std::to_string(static_cast<int>(kind)));
    if (Record* r = Find()) {
        r->updateKind = kind;
        // Written on each call, so leaving the argument out turns independence off again.
        r->independent = independentOfTimeScale;
    }
    return *this;
}

Tween& Tween::SetUpdate(bool independentOfTimeScale) {
    // Leaves the update kind as it is.
    if (Record* r = Find()) r->independent = independentOfTimeScale;
    return *this;
}

Tween& Tween::SetAutoKill(bool autoKill) {
    // Kills nothing by itself: Update, Goto and Complete read the flag after their move.
    if (Record* r = Find()) r->autoKill = autoKill;
    return *this;
}

Tween& Tween::SetTarget(const engine::Object* target) {
    if (Record* r = Find()) r->target = const_cast<engine::Object*>(target);
    return *this;
}

Tween& Tween::SetId(long long id) {
    if (Record* r = Find()) {
        // A separate flag lets 0 be a real id. The string id needs none, as empty means not set,
        // and a tween can carry both.
        r->hasIntId = true;
        r->intId = id;
    }
    return *this;
}

Tween& Tween::SetId(std::string id) {
    if (Record* r = Find()) r->stringId = std::move(id);
    return *this;
}

Tween& Tween::SetSnapping(bool snapping) {
    if (Record* r = Find()) r->snapping = snapping;
    return *this;
}

Tween& Tween::OnStart(TweenCallback callback) {
    // Replaces the earlier callback. Registry::Call moves the running one out and puts it back
    // only if the field is still empty, so a callback may set its own successor.
    if (Record* r = Find()) r->onStart = std::move(callback);
    return *this;
}
Tween& Tween::OnUpdate(TweenCallback callback) {
    if (Record* r = Find()) r->onUpdate = std::move(callback);
    return *this;
}
Tween& Tween::OnStepComplete(TweenCallback callback) {
    if (Record* r = Find()) r->onStepComplete = std::move(callback);
    return *this;
}
Tween& Tween::OnComplete(TweenCallback callback) {
    if (Record* r = Find()) r->onComplete = std::move(callback);
    return *this;
}
Tween& Tween::OnKill(TweenCallback callback) {
    // Runs after the record is marked dead, so handles to this tween already read as inactive
    // inside it.
    if (Record* r = Find()) r->onKill = std::move(callback);
    return *this;
}
Tween& Tween::OnRewind(TweenCallback callback) {
    if (Record* r = Find()) r->onRewind = std::move(callback);
    return *this;
}

void Tween::Play() {
    Run(FindTopLevel(), [](Record& r) { Control::Play(r); });
}
void Tween::Pause() {
    Run(FindTopLevel(), [](Record& r) { Control::Pause(r); });
}
void Tween::Restart(bool includeDelay) {
    Run(FindTopLevel(), [includeDelay](Record& r) { Control::Restart(r, includeDelay); });
}
void Tween::Rewind(bool includeDelay) {
    Run(FindTopLevel(), [includeDelay](Record& r) { Control::Rewind(r, includeDelay); });
}
void Tween::Goto(float position, bool andPlay) {
    Run(FindTopLevel(), [position, andPlay](Record& r) { Control::Goto(r, position, andPlay); });
}
void Tween::PlayBackwards(float delay) {
    RequireSeconds(delay, "delay");
    Run(FindTopLevel(), [delay](Record& r) { Control::PlayBackwards(r, delay); });
}
void Tween::PlayForward() {
    Run(FindTopLevel(), [](Record& r) { Control::PlayForward(r); });
}
void Tween::Complete(bool withCallbacks) {
    Run(FindTopLevel(), [withCallbacks](Record& r) { Control::Complete(r, withCallbacks); });
}
void Tween::Kill(bool complete) {
    Run(FindTopLevel(), [complete](Record& r) { Control::Kill(r, complete); });
}

bool Tween::IsPlaying() const {
    const Record* r = FindTopLevel();
    // A tween still waiting out its delay counts as playing; one in a sequence does not, whatever
    // the sequence does.
    return r != nullptr && r->playing && !r->complete;
}
bool Tween::IsInitialized() const {
    const Record* r = Find();
    return r != nullptr && r->initialized;
}
bool Tween::IsComplete() const {
    const Record* r = Find();
    return r != nullptr && r->complete;
}
bool Tween::IsBackwards() const {
    const Record* r = Find();
    return r != nullptr && r->backwards;
}
float Tween::Elapsed(bool includeLoops) const {
    const Record* r = Find();
    if (r == nullptr) return 0.0f;
    // A zero duration must not reach fmod, which would give NaN.
    if (includeLoops || r->duration <= 0.0) return static_cast<float>(includeLoops ? r->fullPosition : 0.0);
    // At the very end fmod would give 0: with 3 loops of 2 s, position 6 answers 2, while position
    // 4 answers 0 as the third loop begins.
    if (r->loops >= 0 && r->fullPosition >= detail::Timeline::FullDuration(*r)) return static_cast<float>(r->duration);
    return static_cast<float>(std::fmod(r->fullPosition, r->duration));
}
float Tween::Duration(bool includeLoops) const {
    const Record* r = Find();
    if (r == nullptr) return 0.0f;
    return static_cast<float>(includeLoops ? detail::Timeline::FullDuration(*r) : r->duration);
}
float Tween::Delay() const {
    const Record* r = Find();
    return r == nullptr ? 0.0f : r->delay;
}
int Tween::Loops() const {
    const Record* r = Find();
    // 0 can only mean a killed tween, since SetLoops stores 1 for 0.
    return r == nullptr ? 0 : r->loops;
}
int Tween::CompletedLoops() const {
    const Record* r = Find();
    // Without a length there is nothing to divide by, so the answer is 1 once completed forward
    // and 0 otherwise, whatever the loop count.
    if (r == nullptr || r->duration <= 0.0) return r != nullptr && r->complete && !r->backwards ? 1 : 0;
    if (r->loops >= 0 && r->fullPosition >= detail::Timeline::FullDuration(*r)) return r->loops;
    // A duration of 2 at position 5 gives 2. kEpsilon counts a loop whose end was missed only by
    // rounding.
    return static_cast<int>(std::floor((r->fullPosition + detail::Timeline::kEpsilon) / r->duration));
}
engine::Object* Tween::Target() const {
    const Record* r = Find();
    return r == nullptr ? nullptr : r->target.Get();
}

} // namespace platform::tween
