/*
 * Advances a progress value through a first delay, a run to 1 and a pause, repeated for the loop
 * count. SetSettings stores each setting beside a working counter; Update uses up the counters and
 * Restart refills them. The two Dispatch flags make sure that a loop's start and end are raised
 * once.
 */
#include "visuals/animation/BasicT.h"

#include "engine/core/Random.h"

namespace quarnis::Lumetra::Framework::Animation::TimeControler {

void BasicT::SetSettings(int loops, float firstTimeDelay, float delayTime, bool randomFirstTimeDelay,
                         bool randomDelay) {
    m_Loops = m_cTimes = loops;
    m_FirstTimeDelay = m_cFirstTimeDelay = firstTimeDelay;
    m_DelayTime = m_cDelayTime = delayTime;
    m_t = m_DefaultT = 0.0f;
    DispatchLoopCompleted = DispatchLoopStart = m_ProgressCompleted = false;
    if (randomFirstTimeDelay) m_cFirstTimeDelay = (1.0f - engine::Random::Value()) * firstTimeDelay;
    // m_DefaultT takes the same random value because Update recognises a loop's start by m_t
    // equalling it. Later loops start from 0.
    if (randomDelay) m_t = m_DefaultT = engine::Random::Value();
}

void BasicT::Reset(bool resetFirstDelay) {
    // Restores the full delay, not the random share SetSettings may have drawn.
    if (resetFirstDelay) m_cFirstTimeDelay = m_FirstTimeDelay;
    Restart();
}

void BasicT::Restart() {
    m_cTimes = m_Loops;
    m_cDelayTime = m_DelayTime;
    m_t = m_DefaultT = 0.0f;
    DispatchLoopCompleted = DispatchLoopStart = m_ProgressCompleted = false;
}

float BasicT::Update(float increment, float deltaTime) {
    if (m_ProgressCompleted || m_Loops == 0) {
        m_ProgressCompleted = true;
        return GetT();
    }
    // The delay announces itself only before it starts counting.
    if (m_cFirstTimeDelay != 0.0f && m_cFirstTimeDelay == m_FirstTimeDelay) Raise(ActionTypes::FirstTimeDelayStart);
    m_cFirstTimeDelay -= deltaTime;
    if (m_cFirstTimeDelay > 0.0f) return GetT();

    if (m_t > 1.0f) {
        m_cDelayTime -= deltaTime;
        if (!DispatchLoopCompleted) {
            // The increment at the end of Update lifts the value past 1 again, which brings the
            // next call back into this pause branch.
            m_t = 1.0f;
            DispatchLoopCompleted = true;
            DispatchLoopStart = false;
            Raise(ActionTypes::ProcessEnd);
            if (m_cTimes == 1) {
                m_ProgressCompleted = true;
                Raise(ActionTypes::ProgressCompleted);
            }
        }
        // As unsigned, every negative count (endless included) means more loops follow.
        if (m_cDelayTime <= 0.0f && static_cast<unsigned>(m_cTimes) >= 2u) {
            m_t = m_DefaultT = 0.0f;
            DispatchLoopCompleted = false;
            // With 2 loops the count is 2 at the first end and drops to 1 here; the second end
            // finds 1 and completes the run.
            --m_cTimes;
            m_cDelayTime = m_DelayTime;
        }
    }
    if (!DispatchLoopStart && m_t == m_DefaultT) {
        DispatchLoopStart = true;
        Raise(ActionTypes::ProgressStart);
    }
    m_t += increment;
    return GetT();
}

} // namespace quarnis::Lumetra::Framework::Animation::TimeControler
