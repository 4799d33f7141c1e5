/*
 * Sets and clears the view's layer bits in the culling mask of whichever camera is active at that
 * moment.
 */
#include "view/cameras/GlobalCameraLayerBehaviour.h"

#include "view/cameras/GlobalCamera.h"

#include "core/services/Services.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(GlobalCameraLayerBehaviour, "Vanto.Cameras.GlobalCameraLayerBehaviour", "Vanto", AViewBehaviour);

void GlobalCameraLayerBehaviour::OnShow() {
    AViewBehaviour::OnShow();
    engine::Camera* camera = GlobalCamera::CameraOf(Service<GlobalCamera>());
    if (camera == nullptr) return;
    camera->SetCullingMask(camera->CullingMask().value | mask.value);
}

void GlobalCameraLayerBehaviour::OnHide() {
    AViewBehaviour::OnHide();
    engine::Camera* camera = GlobalCamera::CameraOf(Service<GlobalCamera>());
    if (camera == nullptr) return;
    // With a culling mask of 0b0111 and a mask of 0b0100 this leaves 0b0011; bits outside the mask
    // keep their value.
    camera->SetCullingMask(camera->CullingMask().value & ~mask.value);
}

} // namespace quarnis
