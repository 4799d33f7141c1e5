#pragma once
// A screen root whose scene object is active only while the root is shown.

#include "view/screens/ScreenRootParentBehaviour.h"

namespace quarnis {

class ScreenRootDeactivateBehaviour : public ScreenRootParentBehaviour {
public:
    using ScreenRootParentBehaviour::OnHideView;
    using ScreenRootParentBehaviour::OnShowView;
    void OnShowView(BaseParentViewBehaviour* parentView) override;
    void OnHideView(BaseParentViewBehaviour* parentView) override;
};

} // namespace quarnis
