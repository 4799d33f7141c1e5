/*
 * Links a currency controller to an animator and a button for as long as the slot is shown.
 * Showing attaches the slot to the controller's int and double change signals and to the button,
 * and hiding detaches it. A change arrives in the handler of its value type, which passes only its
 * direction on to PlayChange. The controller, button and animator may each be missing, and the
 * parts that need them are then skipped.
 */
#include "economy/ui/CurrencyOverlayItem.h"

#include <utility>

namespace quarnis {

std::shared_ptr<ABaseCurrencyDefinition> CurrencyOverlayItem::CurrencyDefinition() const {
    const GlobalCurrencyController* controller = CurrencyController.Get();
    return controller != nullptr ? controller->CurrencyDefinition() : nullptr;
}

void CurrencyOverlayItem::SetCurrencyDefinition(std::shared_ptr<ABaseCurrencyDefinition> currency) {
    if (GlobalCurrencyController* controller = CurrencyController.Get())
        controller->SetCurrencyDefinition(std::move(currency));
}

// A change of zero plays nothing, so a refresh with an equal value does not flash.
void CurrencyOverlayItem::HandleIntCurrencyChange(CurrencyChange<int> change) {
    if (change.ChangeDelta != 0) PlayChange(change.ChangeDelta > 0);
}

void CurrencyOverlayItem::HandleDoubleCurrencyChange(CurrencyChange<double> change) {
    if (change.ChangeDelta != 0.0) PlayChange(change.ChangeDelta > 0.0);
}

void CurrencyOverlayItem::PlayChange(bool rise) {
    if (engine::Animator* played = animator.Get()) played->SetTrigger(rise ? _flashTrigger : _spentTrigger);
}

void CurrencyOverlayItem::SetClickable(bool value) {
    _clickable = value;
    engine::Button* button = Button.Get();
    if (button == nullptr) return;
    // Removing before adding keeps a single listener when the slot is set clickable twice in a
    // row.
    button->OnClick().RemoveListener(Click());
    if (value) button->OnClick().AddListener(Click());
}

// Before the base links the view, which may show it at once.
void CurrencyOverlayItem::Awake() {
    // The names are hashed once, here; a name changed after Awake does not reach the triggers.
    _flashTrigger = engine::Animator::StringToHash(FlashStateName);
    _spentTrigger = engine::Animator::StringToHash(SpentStateName);
    ParentViewBehaviour::Awake();
}

void CurrencyOverlayItem::Listen(bool listen) {
    GlobalCurrencyController* controller = CurrencyController.Get();
    if (controller != nullptr) {
        auto onInt = decltype(controller->OnIntCurrencyChange)::Callback::Bind(
            this, &CurrencyOverlayItem::HandleIntCurrencyChange);
        auto onDouble = decltype(controller->OnDoubleCurrencyChange)::Callback::Bind(
            this, &CurrencyOverlayItem::HandleDoubleCurrencyChange);
        // Both listeners are removed even when listening starts, so that a repeated call cannot
        // attach them twice and play a change twice.
        controller->OnIntCurrencyChange.RemoveListener(onInt);
        controller->OnDoubleCurrencyChange.RemoveListener(onDouble);
        if (listen) {
            controller->OnIntCurrencyChange.AddListener(onInt);
            controller->OnDoubleCurrencyChange.AddListener(onDouble);
        }
    }
    if (engine::Button* button = Button.Get()) {
        button->OnClick().RemoveListener(Click());
        if (listen && _clickable) button->OnClick().AddListener(Click());
    }
}

void CurrencyOverlayItem::OnShow() {
    ParentViewBehaviour::OnShow();
    Listen(true);
}

void CurrencyOverlayItem::OnHide() {
    Listen(false);
    ParentViewBehaviour::OnHide();
}

void CurrencyOverlayItem::OnDestroy() {
    if (engine::Button* button = Button.Get()) button->OnClick().RemoveListener(Click());
    ParentViewBehaviour::OnDestroy();
}

} // namespace quarnis
