#pragma once
// A preset's segment that builds a sequence of its own from its list, passing the caller's target to
// every inner segment, and adds it by its operation, also when it is empty.

#include "core/data/UType.h"
#include "view/tweens/ABaseTweenSequenceSegment.h"
#include "view/tweens/IContextTweenSequenceSegment.h"

#include <memory>
#include <string>
#include <vector>

namespace quarnis {

class ContextSubSequenceTweenSequenceSegment : public ABaseTweenSequenceSegment, public IContextTweenSequenceSegment {
public:
    void AddToSequence(platform::tween::Sequence& sequence, engine::Object* target) const override;
    // The operation's summary followed by " Sequence".
    std::string ToString() const override;

    std::vector<std::shared_ptr<IContextTweenSequenceSegment>>& Segments() { return _Sequence; }

    template <class V>
    void Fields(V& v) {
        ABaseTweenSequenceSegment::Fields(v);
        v("_TargetType", _TargetType);
        v("_Sequence", _Sequence);
    }

private:
    Vanto::DataStructures::UType _TargetType;
    std::vector<std::shared_ptr<IContextTweenSequenceSegment>> _Sequence;
};

} // namespace quarnis
