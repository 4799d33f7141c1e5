#pragma once
// The base of most simple views: when created it links itself (Dynamic) to the nearest parent view or
// root, searching from its own object upward; with RelinkOnParentChange (off by default) it links
// again when its object is moved under another parent.

#include "view/behaviours/ABaseViewBehaviour.h"
#include "view/behaviours/ViewLinkSettingsOf.h"

namespace quarnis {

class AViewBehaviour : public ViewLinkSettingsOf<ABaseViewBehaviour> {
protected:
    AViewBehaviour() : ViewLinkSettingsOf(false) {}

    void Awake() override;
    void OnTransformParentChanged() override { RelinkIfAsked(false); }
};

} // namespace quarnis
