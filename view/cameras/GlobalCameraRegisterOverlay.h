#pragma once
// Registers its camera as an overlay of the global camera. Only its settings exist: what registering
// should do is not decided yet, so it fails with a not-implemented error once it is used.

#include "view/cameras/AGlobalCameraChangeListener.h"

namespace quarnis {

class GlobalCameraRegisterOverlay : public AGlobalCameraChangeListener {
public:
    bool RegisterInDefaultCamera = false;
    bool DeactivateOnNoOverride = false;

    template <class V>
    void Fields(V& v) {
        v("RegisterInDefaultCamera", RegisterInDefaultCamera);
        v("DeactivateOnNoOverride", DeactivateOnNoOverride);
    }

protected:
    // Both throw std::logic_error.
    void Initialize(GlobalCamera& globalCamera) override;
    void OnOverrideBaseCameraChanged(GlobalCamera& globalCamera, engine::Camera* previousOverrideCamera) override;
};

} // namespace quarnis
