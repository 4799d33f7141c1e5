/*
 * Asks the object action for a tween on `_Target` and passes it to the base class to place.
 */
#include "view/tweens/TweenSequenceSegment.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(TweenSequenceSegment, "Vanto.Tweens.TweenSequenceSegment", "Vanto", ABaseTweenSequenceSegment,
                     ITweenSequenceSegment);

void TweenSequenceSegment::AddToSequence(platform::tween::Sequence& sequence) const {
    platform::tween::Tween tween;
    // On a false result the sequence stays as it was, with no empty tween added.
    if (_ObjectAction && _ObjectAction->TryGetTween(_Target.Get(), tween)) {
        ABaseTweenSequenceSegment::AddToSequence(sequence, tween);
    }
}

} // namespace quarnis
