#pragma once
// A segment of a preset: it adds itself to a sequence for the target its caller gives.

#include "platform/tween/Sequence.h"
#include "view/tweens/IBaseTweenSequenceSegment.h"

namespace engine {
class Object;
}

namespace quarnis {

class IContextTweenSequenceSegment : public virtual IBaseTweenSequenceSegment {
public:
    virtual void AddToSequence(platform::tween::Sequence& sequence, engine::Object* target) const = 0;
};

} // namespace quarnis
