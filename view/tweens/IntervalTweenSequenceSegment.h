#pragma once
// A segment that adds an empty stretch of time at the end or at the start. It serves both kinds of
// list; in a preset it ignores the target.

#include "base/runtime/EnumReflection.h"
#include "view/tweens/IContextTweenSequenceSegment.h"
#include "view/tweens/ITweenSequenceSegment.h"

namespace quarnis {

class IntervalTweenSequenceSegment : public ITweenSequenceSegment, public IContextTweenSequenceSegment {
public:
    enum class AdditionOperation {
        AppendInterval = 0,
        PrependInterval = 1,
    };
    PLATFORM_REFLECT_NESTED_ENUM(AdditionOperation, AppendInterval, PrependInterval);

    void AddToSequence(platform::tween::Sequence& sequence) const override;
    void AddToSequence(platform::tween::Sequence& sequence, engine::Object* target) const override;

    void SetOperation(AdditionOperation operation) { _Operation = operation; }
    void SetInterval(float seconds) { _Interval = seconds; }

    template <class V>
    void Fields(V& v) {
        v("_Operation", _Operation);
        v("_Interval", _Interval);
    }

private:
    AdditionOperation _Operation = AdditionOperation::AppendInterval;
    float _Interval = 0.0f;
};

} // namespace quarnis
