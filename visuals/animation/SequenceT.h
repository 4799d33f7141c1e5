/*
 * Wraps one BasicT: Update feeds it until it completes, then waits out the pause and restarts it
 * while runs remain.
 */
#pragma once
// Repeats a whole looped run (BasicT) a number of extra times (-1 endless), with a pause between runs.

#include "visuals/animation/BasicT.h"

namespace quarnis::Lumetra::Framework::Animation::TimeControler {

class SequenceT {
public:
    int m_repeatAnimationSequence = 0;
    float m_delayOnAnimationSequence = 0.0f;
    // Extra runs still to come: starting from 2 plays three runs in all.
    int m_cRepeatAnimationSequence = 0;
    // Loaded by Reset, but counts down only once the current run has completed.
    float m_cDelayOnAnimationSequence = 0.0f;
    BasicT m_BasicT;

    void SetSettings(int timesAnimate, float delayOnAnimation, float firstTimeDelay, int repeatAnimationSequence,
                     float delayOnAnimationSequence, bool randomFirstTimeDelay, bool randomDelay);
    void Reset(bool resetFirstDelay);
    float Update(float increment, float deltaTime);
    float GetT() const { return m_BasicT.GetT(); }
    bool IsCompleted() const;
    bool IsProgressing() const { return m_BasicT.IsProgressing(); }
    bool WaitingForSequenceDalay() const { return m_cDelayOnAnimationSequence > 0.0f; }
    BasicT& GetBasicT() { return m_BasicT; }
    const BasicT& GetBasicT() const { return m_BasicT; }

private:
    // Endlessness is read from the configured count; the running one stays at -1 and would fail
    // the first test.
    bool RunsRemain() const { return m_cRepeatAnimationSequence > 0 || m_repeatAnimationSequence == -1; }
};

} // namespace quarnis::Lumetra::Framework::Animation::TimeControler
