#pragma once
// A screen root on a canvas: shown, its canvas group is opaque and takes input and its raycaster is
// on; hidden, the group is transparent and lets input through and the raycaster is off.

#include "view/screens/ScreenRootParentBehaviour.h"

#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"

namespace quarnis {

class ScreenRootCanvasBehaviour : public ScreenRootParentBehaviour {
public:
    using ScreenRootParentBehaviour::OnHideView;
    using ScreenRootParentBehaviour::OnShowView;
    void OnShowView(BaseParentViewBehaviour* parentView) override;
    void OnHideView(BaseParentViewBehaviour* parentView) override;

    engine::CanvasGroup* CanvasGroup() const { return _canvasGroup.Get(); }
    engine::GraphicRaycaster* GraphicRaycaster() const { return _graphicRaycaster.Get(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // Shown: opaque, interactive, blocking raycasts, raycaster on; hidden: the opposite.
    void ApplyShown(bool shown);

    engine::Ref<engine::CanvasGroup> _canvasGroup;
    engine::Ref<engine::GraphicRaycaster> _graphicRaycaster;
};

} // namespace quarnis
