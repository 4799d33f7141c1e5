#pragma once
// Enables the camera of its object while the screen shows it, after its own show or hide. As a screen
// root it links, when Dynamic, to the screen controller of its own scene rather than to a view above it.

#include "view/screens/ScreenRootBehaviour.h"

#include "engine/core/Ref.h"
#include "engine/render/Camera.h"

namespace quarnis {

class ViewCameraBehaviour : public ScreenRootBehaviour {
public:
    using ScreenRootBehaviour::OnHideView;
    using ScreenRootBehaviour::OnShowView;

    void OnShowView(BaseParentViewBehaviour* parentView) override;
    void OnHideView(BaseParentViewBehaviour* parentView) override;

    // The camera of the own object, or null when it has none.
    engine::Camera* DrivenComponent();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Ref<engine::Camera> _camera;
};

} // namespace quarnis
