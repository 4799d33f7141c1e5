#pragma once
// How a controller reshapes its eased progress: cut into equal segments that each replay the ease and
// hold at their ends, played forward then backward, mapped into an output range with a phase shift,
// and what is shown when the progress is at its end.

#include "base/runtime/EnumReflection.h"
#include "engine/math/Vector2.h"
#include "engine/render/AnimationCurve.h"

#include <cstdint>

namespace quarnis::Lumetra::Framework::Animation::TimeControler {

class TimeDimension {
public:
    // Stored by number.
    enum class TimeEndValue : int { Start = 0, End = 1, Custom = 2 };
    PLATFORM_REFLECT_NESTED_ENUM(TimeEndValue, Start, End, Custom);

    // Copies own their curve (the curve is a value).
    TimeDimension();

    std::uint32_t TSplit = 1;
    float TSplitPercentDelay = 0.0f;
    // Applied to the progress before splitting, when there are two segments or more.
    engine::AnimationCurve TSplitEaseCurve;
    bool YoyoEmulation = false;
    engine::Vector2 TRange{0.0f, 1.0f};
    float TShift = 0.0f;
    TimeEndValue TEndValue = TimeEndValue::End;
    float TEndValueCustom = 0.0f;

    // The straight line from (0, 0) to (1, 1) in plain unweighted keys.
    static engine::AnimationCurve DefaultSplitCurve();

    template <class V>
    void Fields(V& v) {
        v("TSplit", TSplit);
        v("TSplitPercentDelay", TSplitPercentDelay);
        v("TSplitEaseCurve", TSplitEaseCurve);
        v("YoyoEmulation", YoyoEmulation);
        v("TRange", TRange);
        v("TShift", TShift);
        v("TEndValue", TEndValue);
        v("TEndValueCustom", TEndValueCustom);
    }
};

} // namespace quarnis::Lumetra::Framework::Animation::TimeControler
