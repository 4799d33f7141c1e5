/*
 * Ties the generic one-value preset to a scene object and a bool, the stored bool being the active
 * flag to set.
 */
#pragma once
// Activates or deactivates a scene object.

#include "engine/core/SceneObject.h"
#include "view/states/AStateValuePresetOf.h"

namespace quarnis {

class SceneObjectActivePreset : public AStateValuePresetOf<engine::SceneObject, bool> {
public:
    using AStateValuePresetOf<engine::SceneObject, bool>::AStateValuePresetOf;
    using AStateValuePresetOf<engine::SceneObject, bool>::ApplyTo;
    void ApplyTo(engine::SceneObject* target) override;
};

} // namespace quarnis
