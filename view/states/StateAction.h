#pragma once
// One designer-chosen action on a scene object, a toggle or an animator.

#include "base/runtime/EnumReflection.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Animator.h"
#include "view/states/AToggleableBehaviour.h"

#include <string>

namespace quarnis {

enum class StateBehaviour { None = 0, Activate = 1, Deactivate = 2, ToggleOn = 3, ToggleOff = 4, AnimateState = 5 };
PLATFORM_REFLECT_ENUM(StateBehaviour, None, Activate, Deactivate, ToggleOn, ToggleOff, AnimateState);

struct StateAction {
    StateBehaviour Behaviour = StateBehaviour::None;
    engine::Ref<engine::SceneObject> TargetObject;
    engine::Ref<AToggleableBehaviour> TargetToggle;
    engine::Ref<engine::Animator> TargetAnimator;
    std::string AnimationState;

    // Each action only when its target is set; a value outside StateBehaviour throws std::out_of_range.
    void Apply() const;

    template <class V>
    void Fields(V& v) {
        v("Behaviour", Behaviour);
        v("TargetObject", TargetObject);
        v("TargetToggle", TargetToggle);
        v("TargetAnimator", TargetAnimator);
        v("AnimationState", AnimationState);
    }
};

} // namespace quarnis
