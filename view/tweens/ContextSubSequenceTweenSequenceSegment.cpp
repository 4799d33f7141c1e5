/*
 * Fills an inner sequence from the list, then lets the base class add it to the outer one. The
 * inner segments' own operations therefore place them relative to the inner sequence.
 */
#include "view/tweens/ContextSubSequenceTweenSequenceSegment.h"

#include "engine/assets/DescribedTypeOf.h"
#include "platform/tween/Tweens.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(ContextSubSequenceTweenSequenceSegment, "Vanto.Tweens.ContextSubSequenceTweenSequenceSegment",
                     "Vanto", ABaseTweenSequenceSegment, IContextTweenSequenceSegment);

void ContextSubSequenceTweenSequenceSegment::AddToSequence(platform::tween::Sequence& sequence,
                                                           engine::Object* target) const {
    platform::tween::Sequence inner = platform::tween::Tweens::NewSequence();
    try {
        for (const auto& segment : _Sequence) {
            // Empty entries in the list are passed over.
            if (segment) segment->AddToSequence(inner, target);
        }
    } catch (...) {
        // The inner sequence has not joined the outer one yet, so it must be ended here before the
        // error goes on.
        inner.Kill();
        throw;
    }
    ABaseTweenSequenceSegment::AddToSequence(sequence, inner);
}

std::string ContextSubSequenceTweenSequenceSegment::ToString() const {
    return ABaseTweenSequenceSegment::ToString() + " Sequence";
}

} // namespace quarnis
