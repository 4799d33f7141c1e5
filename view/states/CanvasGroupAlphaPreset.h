/*
 * Binds the generic value preset to a canvas group and a float.
 */
#pragma once
// Sets a canvas group's alpha.

#include "engine/ui/CanvasGroup.h"
#include "view/states/AStateValuePresetOf.h"

namespace quarnis {

// A default-constructed preset holds 0, which makes the group fully transparent.
class CanvasGroupAlphaPreset : public AStateValuePresetOf<engine::CanvasGroup, float> {
public:
    using AStateValuePresetOf<engine::CanvasGroup, float>::AStateValuePresetOf;
    using AStateValuePresetOf<engine::CanvasGroup, float>::ApplyTo;
    void ApplyTo(engine::CanvasGroup* target) override;
};

} // namespace quarnis
