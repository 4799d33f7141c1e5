/*
 * Fills a currency cell from the global wallet. SetCurrency takes a snapshot of the units held,
 * SetSelectedAmount clamps the choice against that snapshot, and both finish in RefreshSelection.
 * The snapshot does not follow the wallet: after a change SetCurrency has to be called again.
 */
#include "equipment/screen/EquipCurrencyDisplay.h"

#include "economy/currencies/CurrencyVisualIds.h"
#include "economy/currencies/ICurrencyManager.h"

#include "persistence/globaldata/GlobalData.h"

#include "core/services/Services.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/SceneObject.h"

#include <algorithm>
#include <string>

namespace quarnis {

ENGINE_REGISTER_TYPE(EquipCurrencyDisplay, "Quarnis.EquipCurrencyDisplay", "Quarnis", ParentViewBehaviour);

int EquipCurrencyDisplay::UnitsHeld(const std::shared_ptr<ABaseCurrencyDefinition>& currency) {
    ICurrencyManager* currencies = Service<ICurrencyManager>();
    if (currencies == nullptr || currencies->GetGlobalWallet() == nullptr || !currency) return 0;
    // The service, the wallet and the currency are known to exist here; a currency without a
    // pocket counts as 0 units.
    const ACurrencyPocket* pocket = currencies->GetCurrencyPocket(currency);
    return pocket != nullptr ? static_cast<int>(pocket->CurrentAmount()) : 0;
}

void EquipCurrencyDisplay::SetCurrency(const std::shared_ptr<CurrencyDefinitionInt>& currency, bool showSelected) {
    _currency = currency;
    if (const std::shared_ptr<CurrencyVisualIds> ids = GlobalData::Get<CurrencyVisualIds>(); ids && currency) {
        if (engine::Image* image = currencyImage.Get()) image->SetSprite(currency->GetSprite(ids->RewardSprite()));
        if (engine::Image* back = currencyBkg.Get())
            back->SetSprite(currency->GetSprite(ids->RewardBackgroundSprite()));
    }
    _totalAmount = UnitsHeld(currency);
    if (engine::Text* text = amountText.Get()) text->SetText(std::string("x").append(std::to_string(_totalAmount)));
    // Set before RefreshSelection, which returns at once without the flag and so leaves the plain
    // "x12"; with it, 3 selected of 12 turn the text into "3/12".
    _showSelected = showSelected;
    if (engine::Button* unselect = unselectButton.Get()) unselect->GetSceneObject()->SetActive(false);
    RefreshSelection();
}

void EquipCurrencyDisplay::SetSelectedAmount(int amount) {
    // The inner max keeps the upper bound from falling below the lower one, which std::clamp
    // requires. With 5 units held, 8 becomes 5 and -1 becomes 0.
    _selectedAmount = std::clamp(amount, 0, std::max(0, _totalAmount));
    RefreshSelection();
}

void EquipCurrencyDisplay::RefreshSelection() {
    if (!_showSelected) return;
    if (engine::Button* unselect = unselectButton.Get()) unselect->GetSceneObject()->SetActive(_selectedAmount > 0);
    if (engine::Text* text = amountText.Get())
        text->SetText(std::to_string(_selectedAmount) + "/" + std::to_string(_totalAmount));
}

} // namespace quarnis
