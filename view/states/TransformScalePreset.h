#pragma once
// Sets a transform's local scale (there is no world scale to set).

#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "view/states/AStateValuePresetOf.h"

namespace quarnis {

class TransformScalePreset : public AStateValuePresetOf<engine::Transform, engine::Vector3> {
public:
    using AStateValuePresetOf<engine::Transform, engine::Vector3>::AStateValuePresetOf;
    using AStateValuePresetOf<engine::Transform, engine::Vector3>::ApplyTo;
    void ApplyTo(engine::Transform* target) override;
};

} // namespace quarnis
