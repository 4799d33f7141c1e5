#pragma once
// The enchant window: experience tokens (units of the token currencies and whole unequipped items, which
// are scrapped) raise one item's grade. A bar and two star rows show how far the selection carries the
// item; confirming pays gold (the confirm button spends it itself), spends the units, scraps the items,
// hands back their invested materials and the tokens beyond the maximum grade, and stores the grade and
// the progress left. At the maximum grade of a rarity with a successor it hands over to the rarity-up
// window. A selection that cannot be carried out (units no longer held, a return that cannot be
// claimed) gives the gold back and changes nothing else.

#include "equipment/windows/EnchantmentHelper.h"
#include "equipment/windows/EquipWindowController.h"
#include "equipment/windows/ItemAttributeDisplay.h"
#include "equipment/windows/TokenState.h"

#include "equipment/screen/EquipCurrencyDisplay.h"
#include "equipment/screen/EquipItemDisplay.h"
#include "equipment/screen/UpgradeStarsDisplay.h"

#include "runs/ui/PurchaseWithIngameCurrencyButton.h"

#include "view/states/ToggleState.h"
#include "view/windows/WindowDefinition.h"

#include "economy/records/CurrencyAmountInt.h"
#include "economy/records/ICurrencyAmount.h"

#include "platform/localisation/LocalizedString.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"

#include "engine/core/Ref.h"
#include "engine/templates/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <memory>
#include <optional>
#include <vector>

namespace quarnis {

class EquipEnchantWindowController : public EquipWindowController {
public:
    using ItemPtr = std::shared_ptr<InventorySystem::ItemInstance>;
    using SpendList = std::vector<std::shared_ptr<ICurrencyAmount>>;

    // Designer settings.
    platform::localisation::LocalizedString enchantTokensMaxedLocalized;
    engine::Ref<engine::RectTransform> messageRoot;
    engine::Ref<EquipItemDisplay> currentItemDisplay;
    engine::Ref<ItemAttributeDisplay> attributeTemplate;
    engine::Ref<engine::Transform> attributesRoot;
    // Templates whose root holds the cell.
    std::shared_ptr<engine::Template> itemDisplayTemplate;
    std::shared_ptr<engine::Template> currencyDisplayTemplate;
    engine::Ref<engine::Transform> itemsRoot;
    engine::Ref<PurchaseWithIngameCurrencyButton> confirmButton;
    engine::Ref<ToggleState> confirmButtonState;
    engine::Ref<ToggleState> confirmPriceState;
    engine::Ref<engine::Button> autoSelectButton;
    engine::Ref<ToggleState> autoSelectButtonState;
    engine::Ref<engine::Image> progressBar;
    engine::Ref<engine::Image> progressFillFull;
    engine::Ref<engine::Text> progressText;
    engine::Ref<UpgradeStarsDisplay> currentStars;
    engine::Ref<UpgradeStarsDisplay> targetStars;
    float tweenTimeSpeed = 1.0f;
    platform::tween::Ease tweenEase = platform::tween::Ease::OutQuad;
    std::shared_ptr<WindowDefinition> enchantRarityWindow;

    void PrepareToOpenWindow(const ObjectValue& context) override;

    const ItemPtr& CurrentItem() const { return _currentItem; }
    const EnchantmentHelper* Helper() const { return _enchantmentHelper ? &*_enchantmentHelper : nullptr; }
    TokenState GetCurrentHelperState() const;
    const std::vector<EquipItemDisplay*>& ItemDisplays() const { return _currentItemDisplays; }
    const std::vector<EquipCurrencyDisplay*>& TokenDisplays() const { return _currentTokenDisplays; }
    const std::vector<EquipItemDisplay*>& SelectedItems() const { return _currentSelectedItems; }
    const CurrencyAmountInt& ConfirmPrice() const { return _confirmPrice; }

    void RefreshWindow();
    int GetTotalSelectedValue() const;
    bool CanAutoSelect() const;
    void OnAutoSelectClicked();
    void OnItemDisplayClicked(EquipItemDisplay* display);
    void OnTokenSelectClicked(EquipCurrencyDisplay* display);
    void OnTokenUnselectClicked(EquipCurrencyDisplay* display);
    void OnConfirmed();

    template <class V>
    void Fields(V& v) {
        EquipWindowController::Fields(v);
        v("enchantTokensMaxedLocalized", enchantTokensMaxedLocalized);
        v("messageRoot", messageRoot);
        v("currentItemDisplay", currentItemDisplay);
        v("attributeTemplate", attributeTemplate);
        v("attributesRoot", attributesRoot);
        v("itemDisplayTemplate", itemDisplayTemplate);
        v("currencyDisplayTemplate", currencyDisplayTemplate);
        v("itemsRoot", itemsRoot);
        v("confirmButton", confirmButton);
        v("confirmButtonState", confirmButtonState);
        v("confirmPriceState", confirmPriceState);
        v("autoSelectButton", autoSelectButton);
        v("autoSelectButtonState", autoSelectButtonState);
        v("progressBar", progressBar);
        v("progressFillFull", progressFillFull);
        v("progressText", progressText);
        v("currentStars", currentStars);
        v("targetStars", targetStars);
        v("tweenTimeSpeed", tweenTimeSpeed);
        v("tweenEase", tweenEase);
        v("enchantRarityWindow", enchantRarityWindow);
    }

protected:
    void OnShow() override;
    void OnDestroy() override;

private:
    void PopulateInventory();
    void RefreshValues(bool forceRefresh);
    void RefreshAttributes(int grade);
    void RefreshConfirmPrice();
    void SetProgressBar(const TokenState& state);
    void ApplyEndOfFrameStates();
    int MaxGrade() const;
    // Gives the paid price back after a confirmation that could not be carried out.
    void Refund(const char* why);
    void FinishEnchantment(const TokenState& state, int itemsScrapped, const SpendList& spent);

    ItemPtr _currentItem;
    std::vector<EquipItemDisplay*> _currentSelectedItems;
    std::vector<EquipItemDisplay*> _currentItemDisplays;
    std::vector<EquipCurrencyDisplay*> _currentTokenDisplays;
    std::optional<EnchantmentHelper> _enchantmentHelper;
    float _totalTokenFill = 0.0f;
    platform::tween::Tween _fillTweener;
    CurrencyAmountInt _confirmPrice;
    bool _confirmEnabled = false;
};

} // namespace quarnis
