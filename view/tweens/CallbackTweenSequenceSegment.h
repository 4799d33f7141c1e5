#pragma once
// A segment that adds a callback invoking its designer-bound event: at the end, at the start, or at a
// time. It serves both kinds of list; in a preset it ignores the target. The sequence calls a copy of
// the event taken when it is built, so it never reaches back into a list that has gone.

#include "base/runtime/EnumReflection.h"
#include "engine/ui/PersistentEvent.h"
#include "view/tweens/IContextTweenSequenceSegment.h"
#include "view/tweens/ITweenSequenceSegment.h"

namespace quarnis {

class CallbackTweenSequenceSegment : public ITweenSequenceSegment, public IContextTweenSequenceSegment {
public:
    enum class AdditionOperation {
        AppendCallback = 0,
        PrependCallback = 1,
        InsertCallback = 2,
    };
    PLATFORM_REFLECT_NESTED_ENUM(AdditionOperation, AppendCallback, PrependCallback, InsertCallback);

    void AddToSequence(platform::tween::Sequence& sequence) const override;
    void AddToSequence(platform::tween::Sequence& sequence, engine::Object* target) const override;

    engine::PersistentEvent& Event() { return _Event; }
    void SetOperation(AdditionOperation operation) { _Operation = operation; }
    void SetPosition(float seconds) { _Position = seconds; }

    template <class V>
    void Fields(V& v) {
        v("_Operation", _Operation);
        v("_Position", _Position);
        v("_Event", _Event);
    }

private:
    AdditionOperation _Operation = AdditionOperation::AppendCallback;
    float _Position = 0.0f;
    engine::PersistentEvent _Event;
};

} // namespace quarnis
