#pragma once
// One looped progress from 0 to 1: a number of loops (-1 endless), a pause after each loop and one
// before the first. The stored progress is not clamped (between loops it grows past 1); readers see
// it clamped to 1. Each loop's start and end are announced once on Action.

#include "base/runtime/CallbackList.h"
#include "base/runtime/EnumReflection.h"

namespace quarnis::Lumetra::Framework::Animation::TimeControler {

class BasicT {
public:
    // Stored by number.
    enum class ActionTypes : int { FirstTimeDelayStart = 0, ProgressStart = 1, ProcessEnd = 2, ProgressCompleted = 3 };
    PLATFORM_REFLECT_NESTED_ENUM(ActionTypes, FirstTimeDelayStart, ProgressStart, ProcessEnd, ProgressCompleted);

    using ActionList = base::runtime::CallbackList<void(ActionTypes)>;

    // The controller's event channel.
    ActionList Action;

    float m_t = 0.0f;
    bool m_ProgressCompleted = false;
    int m_Loops = -1;
    float m_DelayTime = 0.0f;
    float m_FirstTimeDelay = 0.0f;
    int m_cTimes = -1;
    float m_cDelayTime = 0.0f;
    float m_cFirstTimeDelay = 0.0f;
    float m_DefaultT = 0.0f;
    bool DispatchLoopCompleted = false;
    bool DispatchLoopStart = false;

    // A random first delay counts a random share of it; a random delay starts at a random progress.
    void SetSettings(int loops, float firstTimeDelay, float delayTime, bool randomFirstTimeDelay, bool randomDelay);
    void Reset(bool resetFirstDelay);
    // The whole run again from progress 0; the first-delay counter is left as it is.
    void Restart();
    // increment in progress units, deltaTime in seconds; returns GetT().
    float Update(float increment, float deltaTime);
    float GetT() const { return m_t < 1.0f ? m_t : 1.0f; }
    bool IsProgressing() const { return DispatchLoopStart && m_t != m_DefaultT; }
    bool IsCompleted() const { return m_ProgressCompleted; }

private:
    void Raise(ActionTypes type) {
        if (!Action.Empty()) Action.Invoke(type);
    }
};

} // namespace quarnis::Lumetra::Framework::Animation::TimeControler
