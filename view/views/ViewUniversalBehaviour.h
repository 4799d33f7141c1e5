#pragma once
// Switches every component of its list, in list order, after its own show or hide, following the
// parent's show and hide requests. It keeps nothing of its own.

#include "view/behaviours/AViewBehaviour.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <vector>

namespace quarnis {

class ViewUniversalBehaviour : public AViewBehaviour {
public:
    using AViewBehaviour::OnHideView;
    using AViewBehaviour::OnShowView;

    // Missing or destroyed entries are skipped.
    std::vector<engine::Ref<engine::Behaviour>> ComponentsToDisable;

    void OnShowView(BaseParentViewBehaviour* parentView) override;
    void OnHideView(BaseParentViewBehaviour* parentView) override;

    template <class V>
    void Fields(V& v) {
        AViewBehaviour::Fields(v);
        v("ComponentsToDisable", ComponentsToDisable);
    }

private:
    void SwitchAll(bool enabled);
};

} // namespace quarnis
