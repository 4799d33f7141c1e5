#pragma once
// A reusable list of segments written for a kind of target: applied to whatever target it is given,
// each segment adds itself for that target. The target type only says what the preset is meant for;
// building does not check it.

#include "base/runtime/TypeInfo.h"
#include "core/data/UType.h"
#include "engine/assets/Asset.h"
#include "platform/tween/Tween.h"
#include "view/tweens/IContextTweenSequenceSegment.h"

#include <memory>
#include <vector>

namespace engine {
class Object;
}

namespace quarnis {

class TweenAnimationPreset : public engine::Asset {
public:
    TweenAnimationPreset() = default;

    const Vanto::DataStructures::UType& TargetType() const { return _TargetType; }
    void SetTargetType(Vanto::DataStructures::UType type) { _TargetType = std::move(type); }
    std::vector<std::shared_ptr<IContextTweenSequenceSegment>>& Segments() { return _Sequence; }

    // A new sequence of the segments for the target, even when none added anything; false and no
    // tween without a target. A preset that reaches itself through its segments is refused
    // (std::logic_error) instead of building forever; a failed build leaves no sequence behind.
    bool TryGetTween(engine::Object* context, platform::tween::Tween& tween) const;
    // A target type is set and the object is one.
    bool IsValidFor(const engine::Object* target) const;
    // A target type is set and is assignable from the type.
    bool IsValidFor(const base::runtime::TypeInfo* type) const;

    template <class V>
    void Fields(V& v) {
        v("_TargetType", _TargetType);
        v("_Sequence", _Sequence);
    }

private:
    Vanto::DataStructures::UType _TargetType;
    std::vector<std::shared_ptr<IContextTweenSequenceSegment>> _Sequence;
    mutable bool _building = false;
};

} // namespace quarnis
