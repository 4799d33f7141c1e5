#pragma once
// The base of window views that link themselves: when created (Dynamic) to the nearest parent view or
// root from their own object upward; with RelinkOnParentChange (off by default) again after a move,
// searching from the new parent object upward.

#include "view/windows/ABaseWindowBehaviour.h"

#include "view/behaviours/ViewLinkSettingsOf.h"

namespace quarnis {

class AWindowBehaviour : public ViewLinkSettingsOf<ABaseWindowBehaviour> {
protected:
    AWindowBehaviour() : ViewLinkSettingsOf(false) {}

    void Awake() override;
    void OnTransformParentChanged() override { RelinkIfAsked(true); }
};

} // namespace quarnis
