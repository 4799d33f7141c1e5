/*
 * Registers the type with the engine and overrides both hooks of the change listener base, neither
 * of which reads its arguments.
 */
#include "view/cameras/GlobalCameraRegisterOverlay.h"

#include "engine/assets/DescribedTypeOf.h"

#include <stdexcept>

namespace quarnis {

ENGINE_REGISTER_TYPE(GlobalCameraRegisterOverlay, "Vanto.Cameras.GlobalCameraRegisterOverlay", "Vanto",
                     AGlobalCameraChangeListener);

void GlobalCameraRegisterOverlay::Initialize(GlobalCamera& globalCamera) {
    (void)globalCamera;
    // The exception passes through whichever code calls the hook, so a caller that does not catch
    // it is unwound as well.
    throw std::logic_error("GlobalCameraRegisterOverlay.Initialize is not implemented");
}

void GlobalCameraRegisterOverlay::OnOverrideBaseCameraChanged(GlobalCamera& globalCamera,
                                                              engine::Camera* previousOverrideCamera) {
    (void)globalCamera;
    (void)previousOverrideCamera;
    throw std::logic_error("GlobalCameraRegisterOverlay.OnOverrideBaseCameraChanged is not implemented");
}

} // namespace quarnis
