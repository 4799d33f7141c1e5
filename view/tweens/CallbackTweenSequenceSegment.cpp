/*
 * Adds a callback that invokes the segment's event, with the operation choosing its place. The
 * form with a target forwards to the one without, so both behave alike.
 */
#include "view/tweens/CallbackTweenSequenceSegment.h"

#include "engine/assets/DescribedTypeOf.h"
#include "view/tweens/OutOfRange.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(CallbackTweenSequenceSegment, "Vanto.Tweens.CallbackTweenSequenceSegment", "Vanto",
                     ITweenSequenceSegment, IContextTweenSequenceSegment);

void CallbackTweenSequenceSegment::AddToSequence(platform::tween::Sequence& sequence) const {
    // Without mutable the captured copy would be const inside the lambda.
    auto call = [event = _Event]() mutable { event.Invoke(); };
    switch (_Operation) {
    case AdditionOperation::AppendCallback: sequence.AppendCallback(std::move(call)); return;
    case AdditionOperation::PrependCallback: sequence.PrependCallback(std::move(call)); return;
    case AdditionOperation::InsertCallback: sequence.InsertCallback(_Position, std::move(call)); return;
    }
    // Nothing has been added when this throws, so the sequence is unchanged.
    ThrowOutOfRange("_Operation");
}

void CallbackTweenSequenceSegment::AddToSequence(platform::tween::Sequence& sequence, engine::Object*) const {
    AddToSequence(sequence);
}

} // namespace quarnis
