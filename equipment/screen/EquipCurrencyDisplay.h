#pragma once
// One currency cell of the equipment screen: the currency's reward picture and background and the
// units held ("x" and the amount). With `showSelected` it also shows how many of them are selected
// ("selected/held") and an unselect button while some are.

#include "economy/currencies/CurrencyDefinitionInt.h"

#include "view/behaviours/ParentViewBehaviour.h"

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <memory>

namespace quarnis {

class EquipCurrencyDisplay : public ParentViewBehaviour {
public:
    // Designer settings.
    engine::Ref<engine::Image> currencyImage;
    engine::Ref<engine::Image> currencyBkg;
    engine::Ref<engine::Text> amountText;
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Button> unselectButton;
    engine::Ref<engine::CanvasGroup> canvasGroup;

    // The units of the currency the player holds; 0 without the currency service or its wallet.
    static int UnitsHeld(const std::shared_ptr<ABaseCurrencyDefinition>& currency);

    const std::shared_ptr<CurrencyDefinitionInt>& Currency() const { return _currency; }
    // Reads the units held now.
    void SetCurrency(const std::shared_ptr<CurrencyDefinitionInt>& currency, bool showSelected);
    int TotalAmount() const { return _totalAmount; }
    int SelectedAmount() const { return _selectedAmount; }
    // Clamped to 0 .. the units held.
    void SetSelectedAmount(int amount);
    bool CanSelectMore() const { return _selectedAmount < _totalAmount; }

    template <class V>
    void Fields(V& v) {
        ParentViewBehaviour::Fields(v);
        v("currencyImage", currencyImage);
        v("currencyBkg", currencyBkg);
        v("amountText", amountText);
        v("button", button);
        v("unselectButton", unselectButton);
        v("canvasGroup", canvasGroup);
    }

private:
    void RefreshSelection();

    std::shared_ptr<CurrencyDefinitionInt> _currency;
    int _totalAmount = 0;
    int _selectedAmount = 0;
    bool _showSelected = false;
};

} // namespace quarnis
