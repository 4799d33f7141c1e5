/*
 * Changes clips in two steps: PlayAnimation destroys the present player and parks the clip, and
 * Update installs it once the object has no player left. The installed clip carries two events,
 * and their handlers decide from m_DestoryLast, m_Stop and the wrap mode whether the player is
 * dropped. Stop, pause, continue and start time work through CurrentState, so they do nothing
 * while there is no player with a clip. PlayAnimation and OnEnable leave m_SetStartTimeDelayed set
 * for that gap, which makes the installation apply the start time.
 */
#include "visuals/animation/AnimationBasic.h"

#include "visuals/core/ObjectExtensions.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/render/AnimationEventHandlers.h"

#include <utility>

namespace quarnis::Lumetra::Framework::Animation {

ENGINE_REGISTER_TYPE(AnimationBasic, "Lumetra.Framework.Animation.AnimationBasic", "Lumetra", engine::ScriptBehaviour);
ENGINE_REGISTER_ANIMATION_EVENT(AnimationBasic, StartAnimation);
ENGINE_REGISTER_ANIMATION_EVENT(AnimationBasic, EndAnimation);

bool AnimationBasic::HasPlayer() const { return !ObjectExtensions::IsNullOrDestroyed(m_Animation); }

engine::AnimationState* AnimationBasic::CurrentState() const {
    if (!HasPlayer() || !m_Animation->Clip()) return nullptr;
    return m_Animation->GetState(m_Animation->Clip()->Name());
}

// Clearing the reference makes HasPlayer false and CurrentState null at once, although the
// component stays on the object until the frame ends.
void AnimationBasic::DropPlayer() {
    // Takes effect at the end of the frame.
    ObjectExtensions::DestroySave(m_Animation);
    m_Animation = nullptr;
}

void AnimationBasic::PlayOnIndex(int index, bool forcePlay) {
    if (index >= 0 && index < static_cast<int>(Animations.size()))
        PlayAnimation(Animations[static_cast<std::size_t>(index)], forcePlay);
}

void AnimationBasic::PlayAnimation(const std::shared_ptr<engine::AnimationClip>& clip, bool forcePlay) {
    if (!clip) return;
    m_DestoryLast = false;
    if (!HasPlayer()) m_Animation = GetSceneObject()->GetComponent<engine::Animation>();
    // Clips are matched by name, not by pointer: a different clip with the same name counts as the
    // one already on the player and only gets its start time set.
    if (HasPlayer() && m_Animation->Clip() && m_Animation->Clip()->Name() == clip->Name() && !forcePlay) {
        SetStartTime();
        return;
    }
    DropPlayer();
    m_SetStartTimeDelayed = true;
    clip->SetLegacy(true);
    // One clip can wait at a time; a second call before the installation replaces the first.
    m_setDelayAnimationClip = clip;
}

void AnimationBasic::PlayOnIndexByType() {
    const int count = static_cast<int>(Animations.size());
    switch (_AutoPlayIntex) {
    case AutoPlayIndex::Random:
        if (count > 0) PlayOnIndex(engine::Random::Range(0, count), false);
        break;
    case AutoPlayIndex::RandomOnce:
        // The flag is spent only when there is a clip to pick, so an empty list leaves the one
        // random play available.
        if (!m_OnceRandomIndex && count > 0) {
            m_OnceRandomIndex = true;
            PlayOnIndex(engine::Random::Range(0, count), false);
        }
        break;
    case AutoPlayIndex::Index: PlayOnIndex(StartIndex, false); break;
    case AutoPlayIndex::IndexOnce:
        // Here the flag is spent even when StartIndex lies outside the list and nothing plays.
        if (!m_OnceIndex) {
            m_OnceIndex = true;
            PlayOnIndex(StartIndex, false);
        }
        break;
    default: break;
    }
}

void AnimationBasic::Update() {
    if (m_setDelayAnimationClip) InstallWaitingClip();
}

// Called from Update for as long as a clip waits. It returns early while a player is still on the
// object, so the installation may come some frames after PlayAnimation.
void AnimationBasic::InstallWaitingClip() {
    // The destroyed player is still there until the end of its frame.
    if (GetSceneObject()->GetComponent<engine::Animation>() != nullptr) return;
    const std::shared_ptr<engine::AnimationClip> clip = std::move(m_setDelayAnimationClip);
    m_setDelayAnimationClip = nullptr;
    engine::Animation* player = GetSceneObject()->AddComponent<engine::Animation>();
    m_Animation = player;
    engine::AnimationEvent end;
    end.functionName = kEndEvent;
    end.time = clip->Length();
    engine::AnimationEvent start;
    start.functionName = kStartEvent;
    start.time = 0.0f;
    clip->SetEvents({std::move(end), std::move(start)});
    clip->SetWrapMode(_WrapMode);
    clip->SetLegacy(true);
    player->SetClip(clip);
    player->AddClip(clip, clip->Name());
    player->SetPlayAutomatically(false);
    // Has to follow SetClip and AddClip: SetStartTime finds the state through the player's clip,
    // and before that it would return without effect while the flag was already cleared.
    if (m_SetStartTimeDelayed) {
        m_SetStartTimeDelayed = false;
        SetStartTime();
    }
    player->Play(clip->Name());
}

// The two random modes scale a random value by the clip's length. The once modes act on their
// first use and afterwards leave the time alone, until ResetOnceSetttings clears their flags.
void AnimationBasic::SetStartTime() {
    engine::AnimationState* state = CurrentState();
    if (state == nullptr) return;
    switch (_StartTimeMode) {
    case StartTime::Random: state->SetTime(engine::Random::Value() * state->Length()); break;
    case StartTime::RandomOnce:
        if (!m_OnceRandomOnce) {
            m_OnceRandomOnce = true;
            state->SetTime(engine::Random::Value() * state->Length());
        }
        break;
    case StartTime::FromStart: state->SetTime(0.0f); break;
    case StartTime::FromStartOnce:
        if (!m_OnceFromStart) {
            m_OnceFromStart = true;
            state->SetTime(0.0f);
        }
        break;
    // A stored number outside the four modes removes the player.
    default: DropPlayer(); break;
    }
}

// On an ordinary start both flags are false and the event does nothing. It acts on the return to
// time 0 arranged by EndAnimation or StopCurrentAnimation, and it raises no signal.
void AnimationBasic::StartAnimation() {
    if (!m_DestoryLast && !m_Stop) return;
    if (_WrapMode != engine::WrapMode::Default && !m_Stop) return;
    m_DestoryLast = false;
    m_Stop = false;
    // The object keeps the first frame's pose.
    DropPlayer();
}

void AnimationBasic::EndAnimation() {
    if (_WrapMode != engine::WrapMode::Default && !m_Stop) return;
    if (!OnComepleteAnimationDefault || m_Stop) {
        m_Stop = false;
        DropPlayer();
    } else if (engine::AnimationState* state = CurrentState()) {
        // Back to the first frame, whose event then removes the player.
        state->SetTime(0.0f);
        m_Animation->Play(state->Name());
        m_DestoryLast = true;
    }
    // Raised last, when the flags and the player are settled: a handler that calls PlayAnimation
    // then clears m_DestoryLast after it was set above, not before.
    SIGNAL_ANIMATION_COMPLETED.Dispatch(*this);
}

// Does not drop the player itself. It moves the time to a clip event and sets m_Stop, which lets
// that event's handler past its wrap mode check: StartAnimation at 0, EndAnimation at the clip's
// length.
void AnimationBasic::StopCurrentAnimation() {
    engine::AnimationState* state = CurrentState();
    if (state == nullptr) return;
    state->SetTime(OnComepleteAnimationDefault ? 0.0f : state->Length());
    m_lastNormalizeTime = 0.0f;
    m_DestoryLast = false;
    m_Stop = true;
}

void AnimationBasic::PauseCurrentAnimation() {
    engine::AnimationState* state = CurrentState();
    if (state == nullptr) return;
    state->SetSpeed(0.0f);
    m_lastNormalizeTime = state->NormalizedTime();
}

// Restores the position saved by the last pause. With no pause before it, m_lastNormalizeTime is 0
// and the clip continues from its start.
void AnimationBasic::ContinueCurrentAnimation() {
    engine::AnimationState* state = CurrentState();
    if (state == nullptr) return;
    state->SetSpeed(1.0f);
    state->SetNormalizedTime(m_lastNormalizeTime);
    m_Animation->Play(state->Name());
}

void AnimationBasic::ResetOnceSetttings() {
    m_OnceIndex = m_OnceRandomIndex = m_OnceFromStart = m_OnceRandomOnce = false;
}

void AnimationBasic::DebugAnimation() {
    engine::Animation* player = GetSceneObject()->GetOrAddComponent<engine::Animation>();
    m_Animation = player;
    for (const std::shared_ptr<engine::AnimationClip>& clip : Animations) {
        if (!clip) continue;
        clip->SetWrapMode(_WrapMode);
        clip->SetLegacy(true);
        player->AddClip(clip, clip->Name());
    }
    if (!Animations.empty() && Animations.front()) player->SetClip(Animations.front());
    player->SetPlayAutomatically(true);
}

// The order matters: the paused position is restored first, then the start mode may override it.
// FromStart therefore rewinds at each enable, while FromStartOnce, once spent, lets the clip go on
// where it was paused. If PlayOnIndexByType has just dropped the player, the start time waits for
// the installation.
void AnimationBasic::OnEnable() {
    ContinueCurrentAnimation();
    PlayOnIndexByType();
    if (HasPlayer())
        SetStartTime();
    else
        m_SetStartTimeDelayed = true;
}

void AnimationBasic::OnDestroy() {
    // Looked up on the object because m_Animation may not refer to the player that is there.
    ObjectExtensions::DestroySave(GetSceneObject()->GetComponent<engine::Animation>());
    m_Animation = nullptr;
    m_setDelayAnimationClip = nullptr;
    m_DestoryLast = false;
    m_Stop = false;
}

} // namespace quarnis::Lumetra::Framework::Animation
