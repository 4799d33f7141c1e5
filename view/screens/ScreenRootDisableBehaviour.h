#pragma once
// A screen root that enables its listed components while shown and disables them while hidden.

#include "view/screens/ScreenRootBehaviour.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <vector>

namespace quarnis {

class ScreenRootDisableBehaviour : public ScreenRootBehaviour {
public:
    std::vector<engine::Ref<engine::Behaviour>> ComponentsToDisable;

    using ScreenRootBehaviour::OnHideView;
    using ScreenRootBehaviour::OnShowView;
    void OnShowView(BaseParentViewBehaviour* parentView) override;
    void OnHideView(BaseParentViewBehaviour* parentView) override;

    template <class V>
    void Fields(V& v) {
        ScreenRootBehaviour::Fields(v);
        v("ComponentsToDisable", ComponentsToDisable);
    }

private:
    void SetComponentsEnabled(bool enabled);
};

} // namespace quarnis
