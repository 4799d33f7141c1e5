#pragma once
// Sets a transform's local position, or its world position unless SetLocal.

#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "view/states/AStateValuePresetOf.h"

namespace quarnis {

class TransformPositionPreset : public AStateValuePresetOf<engine::Transform, engine::Vector3> {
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
