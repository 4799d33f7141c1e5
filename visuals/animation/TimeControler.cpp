/*
 * Turns frame time into an eased progress value. Update advances the sequence and passes its raw
 * progress through GetT, which applies splitting, yoyo, easing, range and shift, and the end
 * value, in that order. Settings such as loops and delays reach the sequence only through Reset,
 * Restart or Stop, so changing those fields alone does not affect a run under way.
 */
#include "visuals/animation/TimeControler.h"

#include "visuals/core/MathHelper.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace quarnis::Lumetra::Framework::Animation::TimeControler {
namespace {

float Pow4(float x) {
    const float x2 = x * x;
    return x2 * x2;
}

} // namespace

TimeControler::TimeControler()
    : EaseCurve(std::vector<engine::Keyframe>{engine::Keyframe(0.0f, 0.0f), engine::Keyframe(1.0f, 1.0f)}) {}

float TimeControler::Update(float delta) {
    // Written back to the field; it also keeps the division below away from zero.
    if (Duration < MINIMAL_DURATION) Duration = MINIMAL_DURATION;
    // Progress advances by a share of Duration, delays by plain time: Duration 2 and delta 0.5
    // give an increment of 0.25.
    const float raw = m_SequenceT.Update(delta / Duration, delta);
    m_OriginalT = raw;
    const bool done = m_SequenceT.IsCompleted();
    // Once completion has been recorded, the end value is held whatever the sequence returns.
    if (m_Completed) {
        m_OverridedTByFunction = GetT(1.0f);
    } else {
        m_OverridedTByFunction = GetT(raw);
        // Fires once per completion, since m_Completed sends the following frames down the other
        // branch.
        if (done && TIMING_COMPETED) TIMING_COMPETED();
        m_Completed = done;
    }
    return m_OverridedTByFunction;
}

float TimeControler::GetT(float t) const {
    const TimeDimension& dim = TDimension;
    const bool split = dim.TSplit >= 2;
    // Replaces t itself, so the yoyo and the end test below work on the curve's output.
    if (split) t = dim.TSplitEaseCurve.Evaluate(t);

    const float d = 2.0f * t;
    float u = t;
    // There and back within one run: with linear easing, t 0.9 gives d 1.8 and u 0.8, later
    // mirrored to 0.2.
    if (dim.YoyoEmulation) u = d <= 1.0f ? d : MathHelper::Modulo(d, 1.0f);

    float local = u;
    float seg = 0.0f;
    int index = 0;
    if (split) {
        // Each segment moves for its share, then holds. With TSplit 4 and TSplitPercentDelay 0.2,
        // seg is 0.25 and share 0.2: u 0.35 gives local 0.5, index 1 and, eased linearly, 0.375.
        seg = 1.0f / static_cast<float>(dim.TSplit);
        const float share = (1.0f - dim.TSplitPercentDelay) / static_cast<float>(dim.TSplit);
        local = std::min(MathHelper::Modulo(u, seg) / share, 1.0f);
        // Without EPSILON, u 1 would index one past the last segment.
        index = static_cast<int>((u - MathHelper::EPSILON) / seg);
    }

    float e = CustomEase ? EaseCurve.Evaluate(local) : GetTByFunction(local, EaseFunction);
    if (split) e = seg * e + seg * static_cast<float>(index);
    if (dim.YoyoEmulation && d > 1.0f) e = 1.0f - e;

    const float x = dim.TRange.x;
    const float y = dim.TRange.y;
    float r = 0.0f;
    if (dim.TShift == 0.0f) {
        // Not clamped, so an ease that overshoots leaves the range.
        r = x + (y - x) * e;
    } else {
        const float low = std::min(x, y);
        const float w = std::fabs(x - y);
        // Wraps inside the range: 0 to 1 with TShift 0.25 turns e 0.9 into 0.15.
        r = low + MathHelper::Modulo(w * dim.TShift + e * w, w);
        // Mirrored about 1, not about the range.
        if (x > y) r = 1.0f - r;
    }

    // Decides where a finished animation rests, as Update then asks for GetT(1). Start applies
    // only without a shift; Custom always replaces the value.
    if (std::fabs(t - 1.0f) <= MathHelper::EPSILON) {
        switch (dim.TEndValue) {
        case TimeDimension::TimeEndValue::Start:
            if (dim.TShift == 0.0f) r = x;
            break;
        case TimeDimension::TimeEndValue::Custom: r = dim.TEndValueCustom; break;
        default: break;
        }
    }
    return r;
}

float TimeControler::GetTByFunction(float t, EaseFunctions easeFunction) {
    t = std::clamp(t, 0.0f, 1.0f);
    // The constants are the designers' own, not exact multiples of pi.
    switch (easeFunction) {
    case EaseFunctions::Linear: return t;
    case EaseFunctions::QuaterSin: return std::sin(1.57079f * t);
    case EaseFunctions::HalfSin: return std::sin(3.1415f * t);
    // Rises from 0 to 1 at the middle and falls back to 0, as HalfSin does with a different shape.
    case EaseFunctions::Sin: return (std::cos(6.283f * std::fmod(t + 0.5f, 1.0f)) + 1.0f) * 0.5f;
    case EaseFunctions::OutQuint: {
        const float s = t - 1.0f;
        return 1.0f + s * s * s * s * s;
    }
    case EaseFunctions::OutElastic:
        // Starts at 0 and swings past 1, to about 1.3 at t 0.175, before settling.
        return 1.0f + std::pow(2.0f, -10.0f * t) * std::sin((t - 0.0875f) * 6.2831855f / 0.35f);
    // Built from fourth powers; both halves meet at 0.5.
    case EaseFunctions::InOutCubic: return t < 0.5f ? 8.0f * Pow4(t) : 1.0f - 8.0f * Pow4(t - 1.0f);
    case EaseFunctions::InCubic: return t * t * t;
    // A step: 1 in the first half, 0 from 0.5 on.
    default: return t < 0.5f ? 1.0f : 0.0f;
    }
}

void TimeControler::Restart(bool randomFirstDelay, bool randomDelay) {
    Reset(randomFirstDelay, randomDelay);
    // Must follow Reset, which clears the mark that the once modes check.
    m_StartTimeSet = true;
    if (RESET_FROM_ENABLE) RESET_FROM_ENABLE();
}

void TimeControler::ProcessPlay() {
    switch (_PlayMode) {
    case PlayMode::FromBeginOnce:
        if (!m_StartTimeSet) Restart(false, false);
        break;
    // Randomises the first delay if there is one, otherwise the delay between loops.
    case PlayMode::RandomInTime: Restart(FirstDelay != 0.0f, FirstDelay == 0.0f); break;
    case PlayMode::RandomInTimeOnce:
        if (!m_StartTimeSet) Restart(FirstDelay != 0.0f, FirstDelay == 0.0f);
        break;
    default: Restart(false, false); break;
    }
}

// Like Reset, but with zero loops and no random delays.
void TimeControler::Stop() {
    m_Completed = false;
    m_StartTimeSet = false;
    m_SequenceT.SetSettings(0, Delay, FirstDelay, SequenceLoops, SequenceLoopDelay, false, false);
}

void TimeControler::Reset(bool randomFirstDelay, bool randomDelay) {
    m_Completed = false;
    m_StartTimeSet = false;
    m_SequenceT.SetSettings(Loops, Delay, FirstDelay, SequenceLoops, SequenceLoopDelay, randomFirstDelay, randomDelay);
}

// Leaves the sequence and the callbacks untouched, so copied loops and delays take effect at the
// next Reset.
void TimeControler::Set(const TimeControler& other) {
    Delay = other.Delay;
    Duration = other.Duration;
    Loops = other.Loops;
    SequenceLoops = other.SequenceLoops;
    SequenceLoopDelay = other.SequenceLoopDelay;
    m_Completed = other.m_Completed;
    _PlayMode = other._PlayMode;
    m_StartTimeSet = other.m_StartTimeSet;
    CustomEase = other.CustomEase;
    m_OriginalT = other.m_OriginalT;
    m_OverridedTByFunction = other.m_OverridedTByFunction;
    EaseFunction = other.EaseFunction;
    EaseCurve = engine::AnimationCurve(other.EaseCurve.Keys());
    TDimension = other.TDimension;
}

bool TimeControler::ValidatePlayMode(PlayMode mode) {
    if (mode == PlayMode::OnPlay) Stop();
    return true;
}

// Clears OverrideDuration whichever way the switch goes.
bool TimeControler::CustomEaseClicked(bool) {
    OverrideDuration = false;
    return true;
}

bool TimeControler::OverrideDurationClicked(bool value) {
    // A curve whose last key is at 2.5 sets Duration to 2.5; an empty one leaves it alone.
    if (value && EaseCurve.Length() > 0) Duration = EaseCurve.Keys().back().time;
    return true;
}

bool TimeControler::EaseCurveChanged(const engine::AnimationCurve& easeCurve) {
    // Reads the curve passed in, not the EaseCurve member.
    if (OverrideDuration && easeCurve.Length() > 0) Duration = easeCurve.Keys().back().time;
    return true;
}

} // namespace quarnis::Lumetra::Framework::Animation::TimeControler
