/*
 * Ties the generic one-value preset to a rect transform and a Vector2: the base supplies the
 * stored value, the override writes it.
 */
#pragma once
// Sets a rect transform's anchored position.

#include "engine/math/Vector2.h"
#include "engine/ui/RectTransform.h"
#include "view/states/AStateValuePresetOf.h"

namespace quarnis {

class RectTransformAnchoredPositionPreset : public AStateValuePresetOf<engine::RectTransform, engine::Vector2> {
public:
    using AStateValuePresetOf<engine::RectTransform, engine::Vector2>::AStateValuePresetOf;
    using AStateValuePresetOf<engine::RectTransform, engine::Vector2>::ApplyTo;
    // Declaring this would hide the base's ApplyTo overloads; the using-declaration above keeps
    // them callable.
    void ApplyTo(engine::RectTransform* target) override;
};

} // namespace quarnis
