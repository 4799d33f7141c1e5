/*
 * Separates the condition from its effect: UpdateState() evaluates the virtual
 * IsOfferWallAndRewardReady and hands the answer to the virtual UpdateState(bool), so a subclass
 * can replace either one alone. Clicks reach the virtual OnClick through a private listener that
 * is the same for adding and removing.
 */
#pragma once
// The button that opens the offer wall and shows, in the way it is set to, whether the wall is ready.
// It follows the advert service only while shown.

#include "view/behaviours/ParentViewBehaviour.h"
#include "view/states/AToggleableBehaviour.h"

#include "base/runtime/Delegate.h"
#include "base/signals/Signal.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

#include <memory>
#include <string>

namespace quarnis {

class OpenOfferWallButton : public ParentViewBehaviour {
public:
    enum class ActionOnOfferWallAvailabilityChanged {
        SetButtonInteractable = 0,
        SetToggle = 1,
        SetButtonActive = 2,
        SetGraphicAlpha = 3,
        DispatchEvent = 4,
    };

    engine::Ref<engine::Button> _button;
    ActionOnOfferWallAvailabilityChanged WhenOfferWallAvailabilityChanged =
        ActionOnOfferWallAvailabilityChanged::SetButtonInteractable;
    // Used only in the SetToggle mode; when empty, that mode changes nothing.
    engine::Ref<AToggleableBehaviour> _toggleableBehaviour;
    // Empty: the default placement.
    std::string PlacementID;

    // Made on first request.
    base::signals::Signal<>& SignalOfferWallAvailable();
    base::signals::Signal<bool>& SignalOfferWallVisible();

    virtual void OnFailedToShowOfferWall();
    // Here it is the same as IsOfferWallReady; an override can add a condition of its own.
    virtual bool IsOfferWallAndRewardReady();
    virtual void UpdateState(bool ready);
    virtual void OnClick();

    bool IsOfferWallReady() const;
    void OnOfferWallAvailabilityChanged(bool isAvailable);
    void OnOfferWallVisibilityChanged(bool isPlaying);
    // A subclass that overrides UpdateState(bool) hides this overload by name and needs a
    // using-declaration to call it on itself.
    void UpdateState() { UpdateState(IsOfferWallAndRewardReady()); }

    template <class V>
    void Fields(V& v) {
        ParentViewBehaviour::Fields(v);
        v("_button", _button);
        v("WhenOfferWallAvailabilityChanged", WhenOfferWallAvailabilityChanged);
        v("_toggleableBehaviour", _toggleableBehaviour);
        v("PlacementID", PlacementID);
    }

protected:
    void OnShow() override;
    void OnHide() override;

private:
    base::runtime::Delegate<void()> ClickListener() {
        return base::runtime::Delegate<void()>::Bind(this, &OpenOfferWallButton::HandleClick);
    }
    void HandleClick() { OnClick(); }

    // True while the click listener is attached to `_button`.
    bool _isClickListenerRegistered = false;
    // Both signals stay null until their accessor is first called, so code that dispatches them
    // must test the pointer.
    std::unique_ptr<base::signals::Signal<>> _signalOfferWallAvailable;
    std::unique_ptr<base::signals::Signal<bool>> _signalOfferWallVisible;
};

} // namespace quarnis
