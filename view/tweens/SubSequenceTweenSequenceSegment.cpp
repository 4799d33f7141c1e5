/*
 * Fills an inner sequence from the segment list, then passes it to the base class as a single
 * tween to place in the outer one.
 */
#include "view/tweens/SubSequenceTweenSequenceSegment.h"

#include "engine/assets/DescribedTypeOf.h"
#include "platform/tween/Tweens.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(SubSequenceTweenSequenceSegment, "Vanto.Tweens.SubSequenceTweenSequenceSegment", "Vanto",
                     ABaseTweenSequenceSegment, ITweenSequenceSegment);

void SubSequenceTweenSequenceSegment::AddToSequence(platform::tween::Sequence& sequence) const {
    platform::tween::Sequence inner = platform::tween::Tweens::NewSequence();
    try {
        for (const auto& segment : _Sequence) {
            if (segment) segment->AddToSequence(inner);
        }
    } catch (...) {
        // Nothing has taken the inner sequence over yet, so a throwing segment would leave it half
        // built in the library.
        inner.Kill();
        throw;
    }
    ABaseTweenSequenceSegment::AddToSequence(sequence, inner);
}

std::string SubSequenceTweenSequenceSegment::ToString() const {
    return ABaseTweenSequenceSegment::ToString() + " Sequence";
}

} // namespace quarnis
