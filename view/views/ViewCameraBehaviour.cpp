/*
 * Switches the camera on its own object along with the parent's show and hide requests, caching
 * the camera from Awake until OnDestroy.
 */
#include "view/views/ViewCameraBehaviour.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(ViewCameraBehaviour, "Vanto.UI.ViewCameraBehaviour", "Vanto", ScreenRootBehaviour);

engine::Camera* ViewCameraBehaviour::DrivenComponent() {
    // Looks the camera up again while the reference is empty, so a show request before Awake still
    // finds it.
    if (_camera == nullptr) _camera = GetComponent<engine::Camera>();
    return _camera.Get();
}

void ViewCameraBehaviour::Awake() {
    _camera = GetComponent<engine::Camera>();
    ScreenRootBehaviour::Awake();
}

void ViewCameraBehaviour::OnDestroy() {
    _camera.Reset();
    ScreenRootBehaviour::OnDestroy();
}

void ViewCameraBehaviour::OnShowView(BaseParentViewBehaviour* parentView) {
    // The base handles the request first, so the camera changes after the view's own show or hide.
    ScreenRootBehaviour::OnShowView(parentView);
    if (engine::Camera* camera = DrivenComponent()) camera->SetEnabled(true);
}

void ViewCameraBehaviour::OnHideView(BaseParentViewBehaviour* parentView) {
    ScreenRootBehaviour::OnHideView(parentView);
    if (engine::Camera* camera = DrivenComponent()) camera->SetEnabled(false);
}

} // namespace quarnis
