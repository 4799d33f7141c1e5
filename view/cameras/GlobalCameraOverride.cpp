/*
 * Routes this component's camera into the global camera service and withdraws it only while it is
 * still the current override. Without the service both steps do nothing.
 */
#include "view/cameras/GlobalCameraOverride.h"

#include "view/cameras/GlobalCamera.h"

#include "core/services/Services.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(GlobalCameraOverride, "Vanto.Cameras.GlobalCameraOverride", "Vanto", engine::ScriptBehaviour);

void GlobalCameraOverride::OnEnable() {
    // The service is looked up only here, so one that appears later gets the camera at the next
    // enable.
    if (GlobalCamera* globalCamera = Service<GlobalCamera>()) globalCamera->SetOverrideBaseCamera(TargetCamera.Get());
}

void GlobalCameraOverride::OnDisable() {
    GlobalCamera* globalCamera = Service<GlobalCamera>();
    if (globalCamera == nullptr) return;
    // A destroyed target compares as none, as the service's own test does.
    if (globalCamera->OverrideBaseCamera() == TargetCamera.Get()) globalCamera->SetOverrideBaseCamera(nullptr);
}

} // namespace quarnis
