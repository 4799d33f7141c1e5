/*
 * Fills a reward cell from one loot resource and passes clicks on its select button back to that
 * resource. SetContent stores the resource first and then reads it only through the base
 * interface, casting to single kinds where the cell must look different. The click listener is
 * bound to the cell, so it finds whatever content is stored at the time of the click and has to be
 * removed before the cell goes away.
 */
#include "runs/loot/LootResourceDisplay.h"

#include "runs/loot/LootResourceBossChoose.h"
#include "runs/loot/LootResourceCurrency.h"
#include "runs/loot/LootResourceEquipment.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

#include <string>
#include <utility>

namespace quarnis {

ENGINE_REGISTER_TYPE(LootResourceDisplay, "Quarnis.LootResourceDisplay", "Quarnis", AViewBehaviour);

void LootResourceDisplay::Show(const engine::Ref<engine::Text>& text, std::string value) {
    if (engine::Text* target = text.Get()) target->SetText(std::move(value));
}

void LootResourceDisplay::SetContent(std::shared_ptr<LootResource> item) {
    if (item) {
        // The pointer is moved away here, so everything below reads the stored content and not the
        // parameter.
        KeepContent(std::move(item));
        const LootResource& content = *_content;
        const auto* equipment = dynamic_cast<const LootResourceEquipment*>(&content);
        const auto* currency = dynamic_cast<const LootResourceCurrency*>(&content);
        const int amount = content.GetAmount();
        // An amount of 5 reads "5x" for equipment and "5" for other kinds; at 1 or less the label
        // takes the name or is blanked, which also clears the text of an earlier fill.
        if (amount > 1)
            Show(_amountText, std::to_string(amount) + (equipment != nullptr ? "x" : ""));
        else
            Show(_amountText, content.ShowName ? content.LootName() : std::string());
        Show(_itemNameDisplay, content.LootName());

        if (engine::SceneObject* star = _powerLevelStar.Get()) star->SetActive(false);
        // Only equipment with an item has a level; 0 stands for none and blanks the label.
        const int level =
            equipment != nullptr && equipment->EquipmentItem ? equipment->EquipmentItem->LootItemLevel() : 0;
        Show(_powerLevelText, level >= 1 ? std::to_string(level) : std::string());

        const ILootRarity* rarity = content.ItemRarity();
        Show(_itemRarityDisplay, rarity != nullptr ? rarity->NameLocalized().ToString() : std::string());
        // Without a rarity the background keeps the colour it had.
        if (engine::Image* background = _itemRarityDisplayBackgroundImage.Get(); background != nullptr && rarity)
            background->SetColor(rarity->Color());
        // Currencies keep the frame already set on the cell, even if they have a rarity.
        if (engine::Image* frame = _itemFrame.Get(); frame != nullptr && currency == nullptr && rarity != nullptr)
            frame->SetSprite(rarity->FrameImage());

        if (engine::Image* image = ItemImage.Get()) {
            image->SetSprite(content.DisplaySprite());
            image->SetEnabled(true);
        }
        Show(ImageText, std::string());
        if (currency != nullptr && currency->IsPrePurchasedFreeRevive())
            if (engine::Image* background = BackgroundImage.Get()) background->SetColor(content.GetRarityColor());
        // The scale is set, not multiplied, so filling the cell again does not shrink it further.
        if (dynamic_cast<const LootResourceBossChoose*>(&content) != nullptr)
            GetTransform()->SetLocalScale(engine::Vector3(BossChooseScale, BossChooseScale, BossChooseScale));
    }
    ListenToSelectButton();
}

// Removal works although ClickListener builds a new delegate each time, because it is matched by
// its target and method.
void LootResourceDisplay::ListenToSelectButton() {
    if (engine::Button* button = _selectButton.Get()) {
        // Removed first, so that a cell filled again reports a click once.
        button->OnClick().RemoveListener(ClickListener());
        button->OnClick().AddListener(ClickListener());
    }
}

void LootResourceDisplay::OnClicked() {
    if (_content) _content->OnResourceClickedSignal.Dispatch();
}

void LootResourceDisplay::PlayRevealAnimation() {
    if (engine::Animator* animator = _animator.Get()) animator->SetTrigger(Appear);
}

void LootResourceDisplay::OnDestroy() {
    // The delegate holds a plain pointer to this cell, so the button must drop it before the cell
    // is gone.
    if (engine::Button* button = _selectButton.Get()) button->OnClick().RemoveListener(ClickListener());
    AViewBehaviour::OnDestroy();
}

} // namespace quarnis
