#pragma once
// Shows the canvas group of its object (alpha 1, with the configured input switches) while its parent
// shows it, and hides it (alpha 0, no input) when the parent hides it.

#include "view/views/ViewComponentBehaviourOf.h"

#include "engine/ui/CanvasGroup.h"

namespace quarnis {

class ViewCanvasGroupBehaviour : public ViewComponentBehaviourOf<engine::CanvasGroup> {
public:
    bool _interactable = true;
    bool _blocksRaycasts = true;

    template <class V>
    void Fields(V& v) {
        AViewBehaviour::Fields(v);
        v("_interactable", _interactable);
        v("_blocksRaycasts", _blocksRaycasts);
    }

protected:
    void Switch(engine::CanvasGroup& component, bool shown) override;
};

} // namespace quarnis
