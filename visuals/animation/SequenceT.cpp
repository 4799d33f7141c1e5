#include "visuals/animation/SequenceT.h"

namespace quarnis::Lumetra::Framework::Animation::TimeControler {

void SequenceT::SetSettings(int timesAnimate, float delayOnAnimation, float firstTimeDelay, int repeatAnimationSequence,
                            float delayOnAnimationSequence, bool randomFirstTimeDelay, bool randomDelay) {
    m_repeatAnimationSequence = repeatAnimationSequence;
    m_delayOnAnimationSequence = delayOnAnimationSequence;
    Reset(true);
    m_BasicT.SetSettings(timesAnimate, firstTimeDelay, delayOnAnimation, randomFirstTimeDelay, randomDelay);
}

void SequenceT::Reset(bool resetFirstDelay) {
    m_BasicT.Reset(resetFirstDelay);
    m_cRepeatAnimationSequence = m_repeatAnimationSequence;
    // Without a run to follow there is no pause to wait: a leftover delay would keep a single run from
    // ever completing.
    m_cDelayOnAnimationSequence = m_repeatAnimationSequence != 0 ? m_delayOnAnimationSequence : 0.0f;
}

float SequenceT::Update(float increment, float deltaTime) {
    if (!m_BasicT.IsCompleted()) {
        m_BasicT.Update(increment, deltaTime);
    } else if (RunsRemain()) {
        m_cDelayOnAnimationSequence -= deltaTime;
        if (m_cDelayOnAnimationSequence <= 0.0f) {
            // An endless sequence keeps its count, which it never reads.
            if (m_cRepeatAnimationSequence > 0) --m_cRepeatAnimationSequence;
            m_cDelayOnAnimationSequence = RunsRemain() ? m_delayOnAnimationSequence : 0.0f;
            m_BasicT.Restart();
        }
    }
    return m_BasicT.GetT();
}

bool SequenceT::IsCompleted() const {
    return m_BasicT.IsCompleted() && m_cRepeatAnimationSequence < 1 && m_repeatAnimationSequence != -1 &&
           m_cDelayOnAnimationSequence <= 0.0f;
}

} // namespace quarnis::Lumetra::Framework::Animation::TimeControler
