/*
 * Puts an empty stretch of `_Interval` seconds at the end or start of a sequence, as `_Operation`
 * says; the form with a target forwards to the one without, so both kinds of list behave alike.
 */
#include "view/tweens/IntervalTweenSequenceSegment.h"

#include "engine/assets/DescribedTypeOf.h"
#include "view/tweens/OutOfRange.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(IntervalTweenSequenceSegment, "Vanto.Tweens.IntervalTweenSequenceSegment", "Vanto",
                     ITweenSequenceSegment, IContextTweenSequenceSegment);

void IntervalTweenSequenceSegment::AddToSequence(platform::tween::Sequence& sequence) const {
    switch (_Operation) {
    case AdditionOperation::AppendInterval: sequence.AppendInterval(_Interval); return;
    case AdditionOperation::PrependInterval: sequence.PrependInterval(_Interval); return;
    }
    // Each listed operation returns above, so only a number outside the list gets here.
    ThrowOutOfRange("_Operation");
}

void IntervalTweenSequenceSegment::AddToSequence(platform::tween::Sequence& sequence, engine::Object*) const {
    AddToSequence(sequence);
}

} // namespace quarnis
