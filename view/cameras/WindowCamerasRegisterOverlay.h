#pragma once
// Registers the window cameras as overlays of the global camera. Only its setting exists: what
// registering should do is not decided yet, so it fails with a not-implemented error once it is used.

#include "view/cameras/AGlobalCameraChangeListener.h"

namespace quarnis {

class WindowCamerasRegisterOverlay : public AGlobalCameraChangeListener {
public:
    bool RegisterInDefaultCamera = false;

    template <class V>
    void Fields(V& v) {
        v("RegisterInDefaultCamera", RegisterInDefaultCamera);
    }

protected:
    // Both throw std::logic_error.
    void Initialize(GlobalCamera& globalCamera) override;
    void OnOverrideBaseCameraChanged(GlobalCamera& globalCamera, engine::Camera* previousOverrideCamera) override;
};

} // namespace quarnis
