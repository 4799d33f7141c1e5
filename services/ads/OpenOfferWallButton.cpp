/*
 * Ties a button to the offer wall: showing it subscribes to the advert service's loaded and
 * visible signals and to the button's click, and hiding it removes those subscriptions. Both
 * service signals lead to UpdateState(), which reads readiness afresh and passes it to
 * UpdateState(bool), where the configured effect is applied. A click asks the service to show the
 * wall, and a refusal goes through OnFailedToShowOfferWall.
 */
#include "services/ads/OpenOfferWallButton.h"

#include "services/ads/IAds.h"

#include "core/services/Services.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Color.h"
#include "engine/ui/Graphic.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(OpenOfferWallButton, "Quarnis.OpenOfferWallButton", "Quarnis", ParentViewBehaviour);

namespace {
// Built anew for adding and for removing, so OnHide can only undo OnShow because callbacks bound
// to the same object and method compare equal.
base::signals::Signal<bool>::Callback Availability(OpenOfferWallButton* self) {
    return base::signals::Signal<bool>::Callback::Bind(self, &OpenOfferWallButton::OnOfferWallAvailabilityChanged);
}
base::signals::Signal<bool>::Callback Visibility(OpenOfferWallButton* self) {
    return base::signals::Signal<bool>::Callback::Bind(self, &OpenOfferWallButton::OnOfferWallVisibilityChanged);
}
} // namespace

base::signals::Signal<>& OpenOfferWallButton::SignalOfferWallAvailable() {
    if (!_signalOfferWallAvailable) _signalOfferWallAvailable = std::make_unique<base::signals::Signal<>>();
    return *_signalOfferWallAvailable;
}

base::signals::Signal<bool>& OpenOfferWallButton::SignalOfferWallVisible() {
    if (!_signalOfferWallVisible) _signalOfferWallVisible = std::make_unique<base::signals::Signal<bool>>();
    return *_signalOfferWallVisible;
}

void OpenOfferWallButton::OnShow() {
    ParentViewBehaviour::OnShow();
    if (IAds* ads = Service<IAds>()) {
        ads->OnOfferWallLoadedChangeSignal().AddListener(Availability(this));
        ads->OnOfferWallVisibleChangeSignal().AddListener(Visibility(this));
    }
    // A button assigned beforehand is kept; the lookup only fills an empty reference.
    if (!_button) _button = GetComponent<engine::Button>();
    // The flag keeps one click from being handled twice if OnShow runs again without an OnHide
    // between.
    if (!_isClickListenerRegistered && _button) {
        _button->OnClick().AddListener(ClickListener());
        _isClickListenerRegistered = true;
    }
    // The signals report changes only, so the state at the moment of showing has to be read here.
    UpdateState();
}

void OpenOfferWallButton::OnHide() {
    ParentViewBehaviour::OnHide();
    if (IAds* ads = Service<IAds>()) {
        ads->OnOfferWallLoadedChangeSignal().RemoveListener(Availability(this));
        ads->OnOfferWallVisibleChangeSignal().RemoveListener(Visibility(this));
    }
    if (_isClickListenerRegistered && _button) _button->OnClick().RemoveListener(ClickListener());
    // Cleared even when the button is already gone, so the next OnShow registers again.
    _isClickListenerRegistered = false;
}

bool OpenOfferWallButton::IsOfferWallReady() const {
    const IAds* ads = Service<IAds>();
    return ads != nullptr && ads->IsOfferWallReady();
}

bool OpenOfferWallButton::IsOfferWallAndRewardReady() { return IsOfferWallReady(); }

// The reported value is ignored: readiness is asked for again, so an override of
// IsOfferWallAndRewardReady has its say.
void OpenOfferWallButton::OnOfferWallAvailabilityChanged(bool) { UpdateState(); }

void OpenOfferWallButton::OnOfferWallVisibilityChanged(bool isPlaying) {
    // Null until someone has asked for the signal, in which case nobody can be listening.
    if (_signalOfferWallVisible) _signalOfferWallVisible->Dispatch(isPlaying);
    UpdateState();
}

void OpenOfferWallButton::UpdateState(bool ready) {
    engine::Button* button = _button.Get();
    switch (WhenOfferWallAvailabilityChanged) {
    case ActionOnOfferWallAvailabilityChanged::SetButtonInteractable:
        if (button != nullptr) button->SetInteractable(ready);
        break;
    case ActionOnOfferWallAvailabilityChanged::SetToggle:
        if (AToggleableBehaviour* toggle = _toggleableBehaviour.Get()) toggle->SetState(ready);
        break;
    case ActionOnOfferWallAvailabilityChanged::SetButtonActive:
        if (button != nullptr) button->GetSceneObject()->SetActive(ready);
        break;
    case ActionOnOfferWallAvailabilityChanged::SetGraphicAlpha:
        // This mode only dims: alpha goes from 1.0 to 0.5 while the colour and the button's
        // interactability stay as they are, so clicks can still arrive when the wall is not ready.
        if (engine::Graphic* graphic = button != nullptr ? button->TargetGraphic() : nullptr) {
            engine::Color color = graphic->GetColor();
            color.a = ready ? 1.0f : 0.5f;
            graphic->SetColor(color);
        }
        break;
    case ActionOnOfferWallAvailabilityChanged::DispatchEvent: break;
    }
}

void OpenOfferWallButton::OnClick() {
    IAds* ads = Service<IAds>();
    if (ads == nullptr || !ads->ShowOfferWallIfReady(PlacementID)) OnFailedToShowOfferWall();
    UpdateState(false);
}

void OpenOfferWallButton::OnFailedToShowOfferWall() {
    if (_signalOfferWallAvailable) _signalOfferWallAvailable->Dispatch();
    UpdateState();
}

} // namespace quarnis
