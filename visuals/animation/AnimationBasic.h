#pragma once
// Plays one of a list of designer clips on its object through the engine's legacy clip player: which
// clip when enabled (random, random once, by index, by index once, or none), where in it to start
// (random or the start, each possibly once), paused while disabled and continued when enabled. At a
// clip's end it either removes the clip player, leaving the last pose, or returns the object to the
// clip's first frame, then raises SIGNAL_ANIMATION_COMPLETED. A clip with a wrap mode other than 0
// runs on and ends only after StopCurrentAnimation. A new clip always goes on a fresh clip player:
// the old one is destroyed and the clip installed, from Update, once the old one is gone.

#include "visuals/animation/AnimationCompletedSignal.h"

#include "base/runtime/EnumReflection.h"
#include "engine/core/Ref.h"
#include "engine/core/ScriptBehaviour.h"
#include "engine/render/Animation.h"
#include "engine/render/AnimationClip.h"
#include "engine/render/WrapMode.h"

#include <memory>
#include <vector>

namespace quarnis::Lumetra::Framework::Animation {

class AnimationBasic : public engine::ScriptBehaviour {
public:
    // Stored by number.
    enum class StartTime : int { Random = 0, RandomOnce = 1, FromStart = 2, FromStartOnce = 3 };
    PLATFORM_REFLECT_NESTED_ENUM(StartTime, Random, RandomOnce, FromStart, FromStartOnce);
    enum class AutoPlayIndex : int { Random = 0, RandomOnce = 1, Index = 2, IndexOnce = 3, None = 4 };
    PLATFORM_REFLECT_NESTED_ENUM(AutoPlayIndex, Random, RandomOnce, Index, IndexOnce, None);

    static constexpr const char* kStartEvent = "StartAnimation";
    static constexpr const char* kEndEvent = "EndAnimation";

    std::vector<std::shared_ptr<engine::AnimationClip>> Animations;
    engine::Ref<engine::Animation> m_Animation;
    bool OnComepleteAnimationDefault = false;
    engine::WrapMode _WrapMode = engine::WrapMode::Default;
    AutoPlayIndex _AutoPlayIntex = AutoPlayIndex::None;
    int StartIndex = 0;
    StartTime _StartTimeMode = StartTime::FromStartOnce;
    float m_Time = 0.0f;
    bool m_DestoryLast = false;
    bool m_Stop = false;
    std::shared_ptr<engine::AnimationClip> m_setDelayAnimationClip;
    AnimationCompletedSignal SIGNAL_ANIMATION_COMPLETED;
    float m_lastNormalizeTime = 0.0f;
    bool m_OnceIndex = false;
    bool m_OnceRandomIndex = false;
    bool m_OnceFromStart = false;
    bool m_OnceRandomOnce = false;
    bool m_SetStartTimeDelayed = false;

    void PlayOnIndex() { PlayOnIndex(StartIndex, false); }
    void PlayOnIndexForce() { PlayOnIndex(StartIndex, true); }
    // An index outside the list does nothing.
    void PlayOnIndex(int index, bool forcePlay);
    void PlayAnimation(const std::shared_ptr<engine::AnimationClip>& clip, bool forcePlay);
    void PlayOnIndexByType();
    void StopCurrentAnimation();
    void PauseCurrentAnimation();
    void ContinueCurrentAnimation();
    void SetStartTime();
    // The clip events at time 0 and at the clip's length.
    void StartAnimation();
    void EndAnimation();
    void ResetOnceSetttings();
    // Testing aid: every clip on a clip player of the object, the first one starting by itself.
    void DebugAnimation();

    template <class V>
    void Fields(V& v) {
        v("Animations", Animations);
        v("OnComepleteAnimationDefault", OnComepleteAnimationDefault);
        v("_WrapMode", _WrapMode);
        v("_AutoPlayIntex", _AutoPlayIntex);
        v("StartIndex", StartIndex);
        v("_StartTimeMode", _StartTimeMode);
    }

protected:
    void OnEnable() override;
    void OnDisable() override { PauseCurrentAnimation(); }
    void OnDestroy() override;
    void Update() override;

private:
    // The state of the player's current clip, or null.
    engine::AnimationState* CurrentState() const;
    bool HasPlayer() const;
    void DropPlayer();
    void InstallWaitingClip();
};

} // namespace quarnis::Lumetra::Framework::Animation
