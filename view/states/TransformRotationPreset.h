#pragma once
// Sets a transform's rotation from Euler angles in degrees: local when SetLocal, else world.

#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "view/states/AStateValuePresetOf.h"

namespace quarnis {

class TransformRotationPreset : public AStateValuePresetOf<engine::Transform, engine::Vector3> {
public:
    using AStateValuePresetOf<engine::Transform, engine::Vector3>::AStateValuePresetOf;
    using AStateValuePresetOf<engine::Transform, engine::Vector3>::ApplyTo;
    void ApplyTo(engine::Transform* target) override;

    bool SetLocal = false;

    template <class V>
    void Fields(V& v) {
        AStateValuePresetOf<engine::Transform, engine::Vector3>::Fields(v);
        v("SetLocal", SetLocal);
    }
};

} // namespace quarnis
