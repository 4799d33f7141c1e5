/*
 * Registers the preset and hands its stored state name to the animator's Play, skipping a null
 * animator.
 */
#include "view/states/AnimatorPlayPreset.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(AnimatorPlayPreset, "Vanto.UI.AnimatorPlayPreset", "Vanto", AStateValuePreset);

void AnimatorPlayPreset::ApplyTo(engine::Animator* target) {
    if (!target) return;
    target->Play(_presetState);
}

} // namespace quarnis
