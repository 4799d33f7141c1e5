/*
 * Plays clips through one AnimationState per name, which holds the clip's time, whether it is
 * enabled, a fresh mark for a start or time not yet posed, and a generation count. Advance moves
 * each enabled state on, poses the object and then fires the events between the old and the new
 * time. Handlers run in the middle of that and may change the player, so Deliver and FireEvents
 * report with false that the state's advance is over. A changed generation is how they notice that
 * a state was stopped or started again meanwhile.
 */
#include "engine/render/Animation.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/AnimationEventHandlers.h"
#include "engine/render/InstanceList.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace engine {

ENGINE_REGISTER_TYPE(Animation, "Engine.Animation", "Engine", Behaviour);

// Joined for its whole life, enabled or not; AdvanceAll tests for that on each pass.
Animation::Animation() { InstanceList<Animation>::Join(this); }

Animation::~Animation() { InstanceList<Animation>::Leave(this); }

void Animation::SetClip(std::shared_ptr<AnimationClip> clip) {
    _clip = std::move(clip);
    // Added only when the name is free, so a state already there keeps its time and speed.
    if (_clip && !GetState(_clip->Name())) AddClip(_clip, _clip->Name());
}

void Animation::AddClip(std::shared_ptr<AnimationClip> clip, std::string name) {
    if (!clip) throw std::invalid_argument("Animation: no clip to add as '" + name + "'");
    // Keeps names unique, which GetState relies on when it returns the first match. It must come
    // before the push, where name is moved from.
    RemoveClip(name);
    _states.push_back(std::make_unique<AnimationState>(std::move(name), std::move(clip)));
}

void Animation::RemoveClip(std::string_view name) {
    std::erase_if(_states, [name](const auto& s) { return s->Name() == name; });
}

AnimationState* Animation::GetState(std::string_view name) const {
    for (const auto& s : _states) {
        if (s->Name() == name) return s.get();
    }
    return nullptr;
}

std::vector<std::shared_ptr<AnimationClip>> Animation::Clips() const {
    std::vector<std::shared_ptr<AnimationClip>> out;
    for (const auto& s : _states) out.push_back(s->Clip());
    return out;
}

void Animation::Warn(std::string_view name) const {
    Log::Warning("Animation on '" + GetSceneObject()->Name() + "': there is no clip '" + std::string(name) + "'", this);
}

bool Animation::Play() {
    if (!_clip) return false;
    return Play(_clip->Name());
}

bool Animation::Play(std::string_view name) {
    AnimationState* state = GetState(name);
    if (!state) {
        Warn(name);
        return false;
    }
    for (const auto& s : _states) {
        // Only playing states are rewound; a time set on one that stands still is kept for its own
        // later start.
        if (s.get() != state && s->_enabled) {
            s->_enabled = false;
            s->_time = 0.0;
            s->_fresh = false;
            // An event walk of this state that is still under way compares this count and ends.
            ++s->_generation;
        }
    }
    if (state->_enabled) return true;
    state->_enabled = true;
    // A time set while it stood still is where it starts.
    if (state->_fresh)
        ++state->_generation;
    else
        state->Jump(0.0);
    return true;
}

void Animation::Stop() {
    for (const auto& s : _states) {
        s->_enabled = false;
        s->_time = 0.0;
        s->_fresh = false;
        ++s->_generation;
    }
}

void Animation::Stop(std::string_view name) {
    AnimationState* state = GetState(name);
    if (!state) {
        Warn(name);
        return;
    }
    state->_enabled = false;
    state->_time = 0.0;
    state->_fresh = false;
    ++state->_generation;
}

bool Animation::IsPlaying() const {
    return std::any_of(_states.begin(), _states.end(), [](const auto& s) { return s->_enabled; });
}

bool Animation::IsPlaying(std::string_view name) const {
    const AnimationState* state = GetState(name);
    return state && state->_enabled;
}

void Animation::OnEnable() {
    if (_playAutomatically && _clip) Play();
}

void Animation::AdvanceAll() {
    const std::vector<Animation*>& players = InstanceList<Animation>::All();
    // The bound is fixed before any handler runs, so players that join meanwhile do not lengthen
    // this pass. The walk relies on the list not shrinking until it is done.
    const std::size_t count = players.size();
    for (std::size_t i = 0; i < count; ++i) {
        Animation* player = players[i];
        if (!player->IsDestroyed() && player->IsActiveAndEnabled()) player->Advance(Time::DeltaTime());
    }
}

namespace {

// Where a clip of that length stands at a time, by its wrap mode.
double Wrapped(double time, double length, WrapMode mode) {
    // Also keeps a zero length out of fmod, which would give NaN.
    if (length <= 0.0) return 0.0;
    if (mode == WrapMode::Loop) {
        // Standing exactly at the end of a loop shows that loop's last frame.
        if (time > 0.0 && std::fmod(time, length) == 0.0) return length;
        // fmod keeps the sign of the time, so backward play needs the shift: with length 2, 4.5
        // gives 0.5 and -0.5 gives 1.5.
        const double t = std::fmod(time, length);
        return t < 0.0 ? t + length : t;
    }
    if (mode == WrapMode::PingPong) {
        // A round trip is twice the length: with length 2, time 3 is on the way back, at 4 - 3 =
        // 1.
        const double t = std::fmod(std::fabs(time), 2.0 * length);
        return t <= length ? t : 2.0 * length - t;
    }
    return std::clamp(time, 0.0, length);
}

bool Repeats(WrapMode mode) { return mode == WrapMode::Loop || mode == WrapMode::PingPong; }

// A looping clip fires the events of at most this many loops in one advance (the latest ones).
constexpr double kMaxLoopsPerAdvance = 16.0;

} // namespace

// Offers the event to the object's components in turn, and gives false as soon as a handler has
// stopped or restarted the state, disabled the player, or queued a destroy that reaches it.
bool Animation::Deliver(AnimationState& state, const AnimationEvent& event, unsigned generation, std::size_t destroys) {
    SceneObject* object = GetSceneObject();
    // By index: a handler may add components.
    for (std::size_t i = 0; i < object->ComponentCount(); ++i) {
        Component* target = object->GetComponentAt(i);
        if (target->IsDestroyed()) continue;
        const AnimationEventHandlers::Handler* handler = AnimationEventHandlers::Find(*target, event.functionName);
        if (!handler) continue;
        detail::Lifecycle::Guard(this, [&] { (*handler)(*target, event); });
        if (IsDestroyed() || state._generation != generation || !IsActiveAndEnabled()) return false;
        // The cheap test first: with nothing queued since the walk began, the climb through the
        // parents is not needed.
        if (detail::Lifecycle::QueuedDestroyCount() == destroys) continue;
        if (detail::Lifecycle::DestroyQueuedSince(destroys, Id())) return false;
        // Destroying a parent takes this object with it, so the chain is checked from the object
        // itself up to the root.
        for (const Transform* t = object->GetTransform(); t; t = t->Parent()) {
            if (detail::Lifecycle::DestroyQueuedSince(destroys, t->GetSceneObject()->Id())) return false;
        }
    }
    return true;
}

bool Animation::FireEvents(AnimationState& state, double from, double to, bool inclusive, engine::WrapMode mode) {
    // Held for the walk: a handler may replace the clip.
    const std::shared_ptr<AnimationClip> clip = state._clip;
    if (clip->Events().empty()) return true;
    const unsigned generation = state._generation;
    const std::size_t destroys = detail::Lifecycle::QueuedDestroyCount();
    const double length = clip->Length();
    // Open at from and closed at to, so an event on the seam of two advances fires once. A fresh
    // state passes from equal to to, a range that would be empty without inclusive.
    auto due = [&](double at) { return (at > from || (inclusive && at == from)) && at <= to; };
    // A clip of no length goes this way too, as the divisions below need a positive one.
    if (!Repeats(mode) || length <= 0.0) {
        for (const AnimationEvent& e : clip->Events()) {
            if (due(e.time) && !Deliver(state, e, generation, destroys)) return false;
        }
        return true;
    }
    const double lastRun = std::floor(to / length);
    // At a loop's boundary the previous loop's events at its end come first.
    const double firstRun = std::max({std::floor(from / length) - (inclusive ? 1.0 : 0.0),
                                      lastRun - (kMaxLoopsPerAdvance - 1.0), std::min(0.0, std::floor(from / length))});
    for (double run = firstRun; run <= lastRun; run += 1.0) {
        for (const AnimationEvent& e : clip->Events()) {
            if (due(run * length + e.time) && !Deliver(state, e, generation, destroys)) return false;
        }
    }
    return true;
}

void Animation::Pose(AnimationState& state, double at, engine::WrapMode mode) {
    // The state's time keeps growing over loops, which FireEvents needs to number them; it is
    // folded into the clip just for the pose.
    state._clip->SampleAnimation(*GetSceneObject(), static_cast<float>(Wrapped(at, state.Length(), mode)));
}

void Animation::Advance(float dt) {
    // Beyond its end a clip stops within a microsecond, as the engine's timed waits do.
    constexpr double kSlack = 1e-6;
    // By index, each state checked again after its handlers: they may add or remove clips.
    for (std::size_t i = 0; i < _states.size(); ++i) {
        AnimationState* s = _states[i].get();
        if (!s->_enabled) continue;
        // The state's own mode wins; Default hands the choice to the player.
        const engine::WrapMode mode = s->_wrapMode == engine::WrapMode::Default ? _wrapMode : s->_wrapMode;
        // Compares the pointer without following it, and is asked before s->_fresh is read below,
        // since the slot may hold another state by then.
        auto same = [&] { return !IsDestroyed() && i < _states.size() && _states[i].get() == s; };
        if (s->_fresh) {
            s->_fresh = false;
            const double at = s->_time;
            Pose(*s, at, mode);
            // A mark set again means a handler chose a new time; the next advance poses that first
            // instead of stepping past it. Otherwise the state goes on to move by dt in this same
            // call.
            if (!FireEvents(*s, at, at, true, mode) || !same() || s->_fresh) continue;
        }
        const double from = s->_time;
        s->_time += static_cast<double>(dt) * s->_speed;
        const double length = s->Length();
        // Once the time is held at the end, from equals to and the range is empty, so the events
        // there do not fire again on later advances.
        if (mode == engine::WrapMode::ClampForever) s->_time = std::clamp(s->_time, 0.0, length);
        const bool ending =
            !Repeats(mode) && mode != engine::WrapMode::ClampForever && (s->_time + kSlack >= length || s->_time < 0.0);
        // A clip that ends reaches its last frame and the events there, however close it came.
        const double to = ending && s->_time >= 0.0 ? std::max(s->_time, length) : s->_time;
        // Posed before the events, so handlers find the object where the clip has put it.
        Pose(*s, to, mode);
        if (!FireEvents(*s, from, to, false, mode) || !same() || s->_fresh) continue;
        // Reached only when the event walk ran to its end, so a clip that a handler has just
        // started again is not switched off here.
        if (ending) {
            s->_enabled = false;
            s->_time = 0.0;
        }
    }
}

} // namespace engine
