/*
 * Fills an offer cell from one loot resource: amount, name and rarity texts first, then the
 * picture or a text in its place. The concrete type of the resource decides between picture and
 * text and sets the extra scaling. Missing text, image or background references are skipped, so a
 * cell need not have all of them.
 */
#include "meta/offers/display/SpecialOfferItemDisplay.h"

#include "runs/loot/ILootRarity.h"
#include "runs/loot/LootResourceBossChoose.h"
#include "runs/loot/LootResourceChest.h"
#include "runs/loot/LootResourceCurrency.h"
#include "runs/loot/LootResourceRandomEquipment.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

#include <string>
#include <utility>

namespace quarnis::display {

ENGINE_REGISTER_TYPE(SpecialOfferItemDisplay, "Quarnis.SpecialOfferItemDisplay", "Quarnis", LootResourceDisplay);

namespace {

// The text and its colour.
void ShowIn(const engine::Ref<engine::Text>& text, std::string value, engine::Color color) {
    if (engine::Text* target = text.Get()) {
        target->SetText(std::move(value));
        target->SetColor(color);
    }
}

} // namespace

void SpecialOfferItemDisplay::SetContent(std::shared_ptr<LootResource> item) {
    if (item) {
        KeepContent(item);
        const LootResource& content = *item;
        const int amount = content.GetAmount();
        // An amount of 3 shows "x3"; an amount of 0 shows the loot name if the item asks for it,
        // otherwise an empty text.
        if (amount >= 1)
            ShowIn(_amountText, "x" + std::to_string(amount), content.TextColor());
        else
            Show(_amountText, content.ShowName ? content.LootName() : std::string());

        const ILootRarity* rarity = content.ItemRarity();
        ShowIn(_itemNameDisplay, content.LootName(), content.GetRarityColor());
        if (rarity != nullptr)
            ShowIn(_itemRarityDisplay, rarity->NameLocalized().ToString(), rarity->LightTextColor());
        else
            Show(_itemRarityDisplay, std::string());

        engine::Image* image = ItemImage.Get();
        // Only the picture grows, to 1.5 on each axis; the cell and its texts keep their size.
        if (image != nullptr && dynamic_cast<const LootResourceChest*>(&content) != nullptr)
            image->GetTransform()->SetLocalScale(engine::Vector3(ChestImageScale, ChestImageScale, ChestImageScale));

        const auto* currency = dynamic_cast<const LootResourceCurrency*>(&content);
        const bool randomItem = dynamic_cast<const LootResourceRandomEquipment*>(&content) != nullptr;
        // A pre-purchased free revive is shown by its currency's title instead of a sprite.
        if (currency != nullptr && currency->IsPrePurchasedFreeRevive()) {
            if (image != nullptr) image->SetEnabled(false);
            Show(ImageText, currency->CurrencyDefinition->CurrencyTitle());
        } else if (randomItem) {
            if (image != nullptr) image->SetEnabled(false);
            ShowIn(ImageText, content.LootName(), content.GetRarityColor());
            // Only a random item tints the background, using the same rarity colour as its text.
            if (engine::Image* background = BackgroundImage.Get()) background->SetColor(content.GetRarityColor());
        } else {
            if (image != nullptr) {
                image->SetSprite(content.DisplaySprite());
                // The image is switched on again because earlier content in this cell may have
                // disabled it, and the text that stood in for it is cleared.
                image->SetEnabled(true);
            }
            Show(ImageText, std::string());
        }
        // Here the whole cell is scaled, not just its picture.
        if (dynamic_cast<const LootResourceBossChoose*>(&content) != nullptr)
            GetTransform()->SetLocalScale(engine::Vector3(BossChooseScale, BossChooseScale, BossChooseScale));
    }
    // Runs for a null item too, which otherwise leaves the cell's content untouched.
    ListenToSelectButton();
}

} // namespace quarnis::display
