#pragma once
// A segment that builds a preset's sequence for its own target and adds it by its operation; nothing
// without a preset or a target.

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "view/tweens/ABaseTweenSequenceSegment.h"
#include "view/tweens/ITweenSequenceSegment.h"
#include "view/tweens/TweenAnimationPreset.h"

#include <memory>

namespace quarnis {

class TweenPresetSequenceSegment : public ABaseTweenSequenceSegment, public ITweenSequenceSegment {
public:
    void AddToSequence(platform::tween::Sequence& sequence) const override;

    void SetTarget(engine::Object* target) { _Target = target; }
    void SetPreset(std::shared_ptr<TweenAnimationPreset> preset) { _Preset = std::move(preset); }

    template <class V>
    void Fields(V& v) {
        ABaseTweenSequenceSegment::Fields(v);
        v("_Target", _Target);
        v("_Preset", _Preset);
    }

private:
    engine::Ref<engine::Object> _Target;
    std::shared_ptr<TweenAnimationPreset> _Preset;
};

} // namespace quarnis
