#pragma once
// A preset's segment that builds another preset's sequence for the caller's target and adds it by its
// operation, so presets nest; nothing without a preset or a target.

#include "core/data/UType.h"
#include "view/tweens/ABaseTweenSequenceSegment.h"
#include "view/tweens/IContextTweenSequenceSegment.h"
#include "view/tweens/TweenAnimationPreset.h"

#include <memory>

namespace quarnis {

class ContextTweenPresetSequenceSegment : public ABaseTweenSequenceSegment, public IContextTweenSequenceSegment {
public:
    void AddToSequence(platform::tween::Sequence& sequence, engine::Object* target) const override;

    void SetPreset(std::shared_ptr<TweenAnimationPreset> preset) { _Preset = std::move(preset); }

    template <class V>
    void Fields(V& v) {
        ABaseTweenSequenceSegment::Fields(v);
        v("_TargetType", _TargetType);
        v("_Preset", _Preset);
    }

private:
    Vanto::DataStructures::UType _TargetType;
    std::shared_ptr<TweenAnimationPreset> _Preset;
};

} // namespace quarnis
