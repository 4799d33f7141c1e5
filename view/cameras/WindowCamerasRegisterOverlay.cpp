/*
 * Registers the type with the engine and overrides the two change listener hooks, which ignore the
 * global camera and the previous override passed to them.
 */
#include "view/cameras/WindowCamerasRegisterOverlay.h"

#include "engine/assets/DescribedTypeOf.h"

#include <stdexcept>

namespace quarnis {

ENGINE_REGISTER_TYPE(WindowCamerasRegisterOverlay, "Vanto.Cameras.WindowCamerasRegisterOverlay", "Vanto",
                     AGlobalCameraChangeListener);

void WindowCamerasRegisterOverlay::Initialize(GlobalCamera& globalCamera) {
    (void)globalCamera;
    // Nothing after a call to this hook runs in the caller unless the exception is caught there.
    throw std::logic_error("WindowCamerasRegisterOverlay.Initialize is not implemented");
}

void WindowCamerasRegisterOverlay::OnOverrideBaseCameraChanged(GlobalCamera& globalCamera,
                                                               engine::Camera* previousOverrideCamera) {
    (void)globalCamera;
    (void)previousOverrideCamera;
    throw std::logic_error("WindowCamerasRegisterOverlay.OnOverrideBaseCameraChanged is not implemented");
}

} // namespace quarnis
