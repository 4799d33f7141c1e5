#pragma once
// Makes its camera the global camera's override while enabled. A later override replaces an earlier
// one; disabling the earlier one then changes nothing.

#include "engine/core/Ref.h"
#include "engine/core/ScriptBehaviour.h"
#include "engine/render/Camera.h"

namespace quarnis {

class GlobalCameraOverride : public engine::ScriptBehaviour {
public:
    engine::Ref<engine::Camera> TargetCamera;

    template <class V>
    void Fields(V& v) {
        v("TargetCamera", TargetCamera);
    }

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace quarnis
