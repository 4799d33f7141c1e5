/*
 * Starts a restore of earlier purchases on click and keeps the button's state in step with the
 * purchasing service. Enabling subscribes to both the service and the button, disabling undoes
 * both, and UpdateState recomputes everything from the service each time.
 */
#include "services/purchasing/views/RestorePurchasesButton.h"

#include "services/purchasing/IPurchasingManager.h"

#include "core/services/Services.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(RestorePurchasesButton, "Quarnis.RestorePurchasesButton", "Quarnis", engine::ScriptBehaviour);

namespace {
base::signals::Signal<>::Callback StateListener(RestorePurchasesButton* self) {
    return base::signals::Signal<>::Callback::Bind(self, &RestorePurchasesButton::UpdateState);
}
} // namespace

void RestorePurchasesButton::Awake() {
    if (!_button) _button = GetComponent<engine::Button>();
}

void RestorePurchasesButton::OnEnable() {
    if (IPurchasingManager* purchasing = Service<IPurchasingManager>())
        purchasing->OnStateChange().AddListener(StateListener(this));
    if (engine::Button* button = _button.Get()) button->OnClick().AddListener(ClickListener());
    // Changes made while disabled were not heard, so the state is read once here.
    UpdateState();
}

void RestorePurchasesButton::OnDisable() {
    if (IPurchasingManager* purchasing = Service<IPurchasingManager>())
        purchasing->OnStateChange().RemoveListener(StateListener(this));
    if (engine::Button* button = _button.Get()) button->OnClick().RemoveListener(ClickListener());
}

void RestorePurchasesButton::UpdateState() {
    engine::Button* button = _button.Get();
    if (button == nullptr) return;
    const IPurchasingManager* purchasing = Service<IPurchasingManager>();
    // The null test comes first and short-circuits the rest. For example, an initialised service
    // with an empty purchase id but a restore running gives false.
    button->SetInteractable(purchasing != nullptr && purchasing->Initialized() &&
                            purchasing->CurrentPurchaseID().empty() && !purchasing->RestoringTransactions());
}

void RestorePurchasesButton::OnClick() {
    if (IPurchasingManager* purchasing = Service<IPurchasingManager>()) purchasing->RestoreTransactions();
    // Refreshes at once, so a restore already reported by the service disables the button without
    // waiting for its signal.
    UpdateState();
}

} // namespace quarnis
