#pragma once
// One button of the main-menu navigation bar: the screen it leads to, its highlight while that screen
// is the current one, and its lock overlay while the screen's system is locked.

#include "view/game/ScreenIDs.h"
#include "view/hub/INavigationButton.h"

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/ScriptBehaviour.h"
#include "engine/ui/Selectable.h"

namespace quarnis {

class UINavigationButton : public engine::ScriptBehaviour, public INavigationButton {
public:
    // Designer settings.
    ScreenID screen = ScreenID::Unknown;
    engine::Ref<engine::Selectable> button;
    engine::Ref<engine::SceneObject> lockedOverlay;
    engine::Ref<engine::SceneObject> selectedHighlight;

    // The button stops being interactable at once; the overlay follows at the end of the frame (at once
    // while the button's object is inactive, where nothing is drawn and no routine can wait). The last
    // request of a frame wins, and a request still waiting when the button is disabled is applied then.
    void SetButtonLockedOverlayActive(bool active) override;
    bool IsLocked() const { return _locked; }

    void SetSelected(bool selected);

    template <class V>
    void Fields(V& v) {
        v("screen", screen);
        v("button", button);
        v("lockedOverlay", lockedOverlay);
        v("selectedHighlight", selectedHighlight);
    }

protected:
    void OnDisable() override;

private:
    void ApplyLockedOverlay();

    bool _locked = false;
    bool _overlayPending = false;
};

} // namespace quarnis
