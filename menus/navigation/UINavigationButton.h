#pragma once
// One button of the main-menu navigation bar: a click dispatches ButtonClicked with the button; its
// highlight shows while its screen is the current one, its lock overlay while the screen's system is
// locked. Both toggles change at the end of the frame; a locked button stops taking clicks at once.

#include "view/hub/INavigationButton.h"
#include "view/states/ToggleState.h"

#include "base/signals/Signal.h"
#include "engine/core/Ref.h"
#include "engine/core/ScriptBehaviour.h"
#include "engine/ui/Button.h"

namespace quarnis {

class UINavigationButton : public engine::ScriptBehaviour, public INavigationButton {
public:
    // Designer settings.
    engine::Ref<engine::Button> button;
    engine::Ref<ToggleState> activeToggle;
    engine::Ref<ToggleState> lockedToggle;

    base::signals::Signal<UINavigationButton*> ButtonClicked;

    void SetButtonHighlightActive(bool active);
    // The button's interaction follows at once; the overlay at the end of the frame (at once while the
    // button's object is inactive, where nothing is drawn and no routine can wait). The last request of
    // a frame wins, and a request still waiting when the button is disabled is applied then.
    void SetButtonLockedOverlayActive(bool active) override;
    bool IsLocked() const { return _locked; }

    template <class V>
    void Fields(V& v) {
        v("button", button);
        v("activeToggle", activeToggle);
        v("lockedToggle", lockedToggle);
    }

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnDisable() override;

private:
    void Clicked() { ButtonClicked.Dispatch(this); }
    // Sets the toggle at the end of the frame, or at once where no routine can wait.
    void Defer(bool& pending, void (UINavigationButton::*apply)());
    void ApplyLocked();
    void ApplyHighlight();

    bool _locked = false;
    bool _highlighted = false;
    bool _lockPending = false;
    bool _highlightPending = false;
};

} // namespace quarnis
