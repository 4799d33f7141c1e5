/*
 * Swaps the override camera, keeps the default one switched off while an override is set, and then
 * tells the listeners.
 */
#include "view/cameras/GlobalCamera.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(GlobalCamera, "Vanto.Cameras.GlobalCamera", "Vanto", engine::ScriptBehaviour);

void GlobalCamera::SetOverrideBaseCamera(engine::Camera* newCamera) {
    if (_overrideBaseCamera.Get() == newCamera) return;
    engine::Camera* previous = _overrideBaseCamera.Get();
    if (engine::Camera* defaultCamera = DefaultBaseCamera.Get()) defaultCamera->SetEnabled(newCamera == nullptr);
    // Stored before the event goes out, so a listener that calls ActiveCamera sees the state after
    // the change.
    _overrideBaseCamera = newCamera;
    _onOverrideBaseCameraChanged.Invoke(*this, previous);
}

engine::Camera* GlobalCamera::ActiveCamera() const {
    if (engine::Camera* overrideCamera = _overrideBaseCamera.Get()) return overrideCamera;
    return DefaultBaseCamera.Get();
}

} // namespace quarnis
