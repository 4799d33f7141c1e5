#pragma once
// A segment that carries its own target and adds itself to a sequence.

#include "platform/tween/Sequence.h"
#include "view/tweens/IBaseTweenSequenceSegment.h"

namespace quarnis {

class ITweenSequenceSegment : public virtual IBaseTweenSequenceSegment {
public:
    virtual void AddToSequence(platform::tween::Sequence& sequence) const = 0;
};

} // namespace quarnis
