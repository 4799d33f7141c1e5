#pragma once
// Turns frame time into the value an animator animates with: a duration, a delay before the first
// loop and between loops, loop and sequence counts, a play mode, an ease (a function or a curve) and
// a time dimension that reshapes the eased value. Update advances one frame; GetT maps a raw progress
// without changing anything. Neither allocates nor looks anything up.

#include "visuals/animation/BasicT.h"
#include "visuals/animation/SequenceT.h"
#include "visuals/animation/TimeDimension.h"

#include "base/runtime/Delegate.h"
#include "base/runtime/EnumReflection.h"
#include "engine/render/AnimationCurve.h"

namespace quarnis::Lumetra::Framework::Animation::TimeControler {

class TimeControler {
public:
    // Stored by number.
    enum class PlayMode : int { FromBegin = 0, FromBeginOnce = 1, RandomInTime = 2, RandomInTimeOnce = 3, OnPlay = 4 };
    PLATFORM_REFLECT_NESTED_ENUM(PlayMode, FromBegin, FromBeginOnce, RandomInTime, RandomInTimeOnce, OnPlay);
    enum class EaseFunctions : int {
        Linear = 0,
        QuaterSin = 1,
        HalfSin = 2,
        Sin = 3,
        OutQuint = 4,
        OutElastic = 5,
        InOutCubic = 6,
        InCubic = 7,
        Digital = 8,
    };
    PLATFORM_REFLECT_NESTED_ENUM(EaseFunctions, Linear, QuaterSin, HalfSin, Sin, OutQuint, OutElastic, InOutCubic,
                                 InCubic, Digital);

    static constexpr float MINIMAL_DURATION = 0.0001f;

    TimeControler();

    // Raised once when the whole sequence completes, and at every play step that restarts the timing.
    base::runtime::Delegate<void()> TIMING_COMPETED;
    base::runtime::Delegate<void()> RESET_FROM_ENABLE;

    float Duration = 1.0f;
    float FirstDelay = 0.0f;
    float Delay = 0.0f;
    int Loops = -1;
    float SequenceLoopDelay = 0.0f;
    int SequenceLoops = 0;
    PlayMode _PlayMode = PlayMode::FromBegin;
    bool CustomEase = false;
    bool OverrideDuration = false;
    engine::AnimationCurve EaseCurve;
    EaseFunctions EaseFunction = EaseFunctions::QuaterSin;
    TimeDimension TDimension;
    SequenceT m_SequenceT;

    float m_OverridedTByFunction = 0.0f;
    bool m_Completed = false;
    float m_OriginalT = 0.0f;
    bool m_StartTimeSet = false;

    // The inner run's event channel.
    BasicT::ActionList& Action() { return m_SequenceT.m_BasicT.Action; }

    float Update(float delta);
    float GetT(float t) const;
    static float GetTByFunction(float t, EaseFunctions easeFunction);

    void Play() { ProcessPlay(); }
    void ProcessPlay();
    // Zero loops: the next update shows GetT(0), the ones after it GetT(1).
    void Stop();
    void Reset(bool randomFirstDelay, bool randomDelay);
    // The settings and the shown state of another; FirstDelay, OverrideDuration and the running timing
    // stay this one's.
    void Set(const TimeControler& globalTimeSettings);

    bool IsCompleted() const { return m_Completed; }
    bool IsLoopingCompleted() const { return m_SequenceT.IsCompleted(); }
    bool IsLoopingProgressing() const { return m_SequenceT.IsProgressing(); }
    float GetTFromFunction() const { return m_OverridedTByFunction; }
    float GetTOriginal() const { return m_OriginalT; }

    // Editing aids, each answering true.
    bool ValidatePlayMode(PlayMode mode);
    bool CustomEaseClicked(bool value);
    bool OverrideDurationClicked(bool value);
    bool EaseCurveChanged(const engine::AnimationCurve& easeCurve);

    template <class V>
    void Fields(V& v) {
        v("Duration", Duration);
        v("FirstDelay", FirstDelay);
        v("Delay", Delay);
        v("Loops", Loops);
        v("SequenceLoopDelay", SequenceLoopDelay);
        v("SequenceLoops", SequenceLoops);
        v("_PlayMode", _PlayMode);
        v("CustomEase", CustomEase);
        v("OverrideDuration", OverrideDuration);
        v("EaseCurve", EaseCurve);
        v("EaseFunction", EaseFunction);
        v("TDimension", TDimension);
    }

private:
    void Restart(bool randomFirstDelay, bool randomDelay);
};

} // namespace quarnis::Lumetra::Framework::Animation::TimeControler
