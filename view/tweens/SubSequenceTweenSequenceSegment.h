#pragma once
// A segment that builds a sequence of its own from its list (each segment adding itself in order) and
// adds it by its operation, also when it is empty.

#include "view/tweens/ABaseTweenSequenceSegment.h"
#include "view/tweens/ITweenSequenceSegment.h"

#include <memory>
#include <string>
#include <vector>

namespace quarnis {

class SubSequenceTweenSequenceSegment : public ABaseTweenSequenceSegment, public ITweenSequenceSegment {
public:
    void AddToSequence(platform::tween::Sequence& sequence) const override;
    // The operation's summary followed by " Sequence".
    std::string ToString() const override;

    std::vector<std::shared_ptr<ITweenSequenceSegment>>& Segments() { return _Sequence; }

    template <class V>
    void Fields(V& v) {
        ABaseTweenSequenceSegment::Fields(v);
        v("_Sequence", _Sequence);
    }

private:
    std::vector<std::shared_ptr<ITweenSequenceSegment>> _Sequence;
};

} // namespace quarnis
