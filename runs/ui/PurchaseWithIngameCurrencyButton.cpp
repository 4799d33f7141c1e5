/*
 * Sells for a currency amount: a tap runs through OnPurchaseClicked, which ends in a hint, a spend
 * followed by the success hook and signal, the shop, or nothing. The listener is attached in
 * OnShow and removed in OnHide and OnDestroy. The price is looked up anew for each tap and each
 * display update, so a change through SetPurchaseCost holds from the next tap.
 */
#include "runs/ui/PurchaseWithIngameCurrencyButton.h"

#include "runs/ui/MessagesManager.h"

#include "view/game/WindowProvider.h"
#include "view/windows/IWindowManager.h"

#include "economy/currencies/ICurrencyManager.h"

#include "persistence/globaldata/GlobalData.h"
#include "persistence/storage/DirtyFlag.h"

#include "core/services/Services.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Graphic.h"

#include <utility>

namespace quarnis {

ENGINE_REGISTER_TYPE(PurchaseWithIngameCurrencyButton, "Quarnis.PurchaseWithIngameCurrencyButton", "Quarnis",
                     AViewBehaviour);

std::shared_ptr<ICurrencyAmount> PurchaseWithIngameCurrencyButton::PurchaseCost() const {
    if (_purchaseCost) return _purchaseCost;
    return _designerPurchaseCost;
}

// A null cost takes the code's price away, and the designer's price applies again.
void PurchaseWithIngameCurrencyButton::SetPurchaseCost(std::shared_ptr<ICurrencyAmount> cost) {
    _purchaseCost = std::move(cost);
    UpdateCostDisplay();
}

// Calling it again replaces the term; the state holds until ReEnable.
void PurchaseWithIngameCurrencyButton::DisableWithMessage(const std::string& messageTerm) {
    _disabledMessageTerm = messageTerm;
    _isDisabledWithMessage = true;
    SetGraphicAlpha(DisabledAlpha);
}

void PurchaseWithIngameCurrencyButton::ReEnable() {
    _disabledMessageTerm.reset();
    _isDisabledWithMessage = false;
    SetGraphicAlpha(1.0f);
}

void PurchaseWithIngameCurrencyButton::UpdateCostDisplay() {
    if (CurrencyDisplay* display = _costDisplay.Get()) display->SetAmount(PurchaseCost());
}

void PurchaseWithIngameCurrencyButton::OnShow() {
    AViewBehaviour::OnShow();
    // ClickListener builds a new delegate on each call, so removal relies on two bindings of the
    // same object and method comparing equal.
    if (engine::Button* button = _purchaseButton.Get()) {
        // Removed first, so that a listener is never added twice.
        button->OnClick().RemoveListener(ClickListener());
        button->OnClick().AddListener(ClickListener());
    }
    UpdateCostDisplay();
}

void PurchaseWithIngameCurrencyButton::OnHide() {
    AViewBehaviour::OnHide();
    if (engine::Button* button = _purchaseButton.Get()) button->OnClick().RemoveListener(ClickListener());
}

void PurchaseWithIngameCurrencyButton::OnDestroy() {
    // Covers an object destroyed without being hidden first, whose button could otherwise call
    // into it later.
    if (engine::Button* button = _purchaseButton.Get()) button->OnClick().RemoveListener(ClickListener());
    AViewBehaviour::OnDestroy();
}

void PurchaseWithIngameCurrencyButton::OnPurchaseClicked() {
    // Tested before the price and the wallet, so a disabled button neither spends nor opens the
    // shop.
    if (_isDisabledWithMessage) {
        if (MessagesManager* messages = Service<MessagesManager>()) {
            const engine::Button* button = _purchaseButton.Get();
            // The hint appears at the button, or at this object when no button is assigned.
            const engine::Transform* at = button != nullptr ? button->GetTransform() : GetTransform();
            messages->SpawnHintMessageTerm(_disabledMessageTerm.value_or(std::string()), messages->ColorNegative(),
                                           at->Position());
        }
        return;
    }
    // Without a price nothing is sold: the wallet would count it as free and then fail to spend it.
    const std::shared_ptr<ICurrencyAmount> cost = PurchaseCost();
    ICurrencyManager* currencies = Service<ICurrencyManager>();
    if (currencies == nullptr || !cost) return;
    // A negative price passes the funds check, and spending it would add currency.
    if (const std::shared_ptr<ABaseCurrencyDefinition>& currency = cost->CurrencyDefinition()) {
        // The currency supplies its own zero, so the comparison needs no knowledge of the number
        // type; -5 compares below it and stops here, while 0 goes on.
        const std::shared_ptr<ICurrencyAmount> zero = currency->GetEmptyCurrencyAmount();
        if (zero && cost->CompareTo(zero.get()) < 0) {
            engine::Log::Error("[PurchaseWithIngameCurrencyButton] '" + GetSceneObject()->Name() +
                                   "' has a negative price; nothing is sold",
                               this);
            return;
        }
    }
    if (currencies->HasEnoughCurrency(cost.get())) {
        currencies->SpendCurrency(cost.get(), DirtyFlag::OnEndOfFrame);
        OnPurchaseSuccess();
        _signalOnPurchaseSuccess.Dispatch();
        return;
    }
    // Reached only with too little currency; nothing was spent and no success is signalled.
    IWindowManager* windows = Service<IWindowManager>();
    const std::shared_ptr<WindowProvider> catalogue = GlobalData::Get<WindowProvider>();
    if (windows == nullptr || !catalogue) return;
    windows->OpenWindowOnRoot(catalogue->Shop(), ObjectValue::Of(cost->CurrencyDefinition()));
}

void PurchaseWithIngameCurrencyButton::SetGraphicAlpha(float alpha) {
    const engine::Button* button = _purchaseButton.Get();
    engine::Graphic* graphic = button != nullptr ? button->TargetGraphic() : nullptr;
    // Without a target graphic nothing is dimmed, but the disabled state still holds.
    if (graphic == nullptr) return;
    engine::Color color = graphic->GetColor();
    color.a = alpha;
    graphic->SetColor(color);
}

} // namespace quarnis
