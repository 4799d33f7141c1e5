#pragma once
// The base of most views that have child views: when created it links its listed children, then
// (Dynamic) links itself to the nearest parent view or root above its own object, never to itself. It
// links again after a move unless RelinkOnParentChange is cleared.

#include "view/behaviours/BaseParentViewBehaviour.h"
#include "view/behaviours/ViewLinkSettingsOf.h"

namespace quarnis {

class ParentViewBehaviour : public ViewLinkSettingsOf<BaseParentViewBehaviour> {
public:
    ParentViewBehaviour() : ViewLinkSettingsOf(true) {}

protected:
    void Awake() override;
    void OnTransformParentChanged() override { RelinkIfAsked(true); }
};

} // namespace quarnis
