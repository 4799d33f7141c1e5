#pragma once
// A reward cell: shows one loot resource (amount or name, picture, rarity, frame, an item's level) and
// reports a click through the resource's own signal. Cells of other windows derive from it and set
// their content their own way.

#include "runs/loot/LootResource.h"

#include "view/behaviours/AViewBehaviour.h"

#include "base/runtime/Delegate.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <memory>
#include <string>
#include <utility>

namespace quarnis {

class LootResourceDisplay : public AViewBehaviour {
public:
    // The animator trigger of the reveal.
    static constexpr int Appear = engine::Animator::StringToHash("appear");
    static constexpr float BossChooseScale = 0.75f;

    const std::shared_ptr<LootResource>& Content() const { return _content; }

    // Shows the resource; none leaves the cell as it is. Either way the select button reports clicks.
    virtual void SetContent(std::shared_ptr<LootResource> item);
    // Dispatches the content's click signal; nothing without content.
    void OnClicked();
    void PlayRevealAnimation();

    template <class V>
    void Fields(V& v) {
        AViewBehaviour::Fields(v);
        v("_amountText", _amountText);
        v("_itemNameDisplay", _itemNameDisplay);
        v("_itemRarityDisplay", _itemRarityDisplay);
        v("_itemRarityDisplayBackgroundImage", _itemRarityDisplayBackgroundImage);
        v("_powerLevelText", _powerLevelText);
        v("ImageText", ImageText);
        v("_powerLevelStar", _powerLevelStar);
        v("_selectButton", _selectButton);
        v("_itemFrame", _itemFrame);
        v("_animator", _animator);
        v("ItemImage", ItemImage);
        v("BackgroundImage", BackgroundImage);
    }

    engine::Ref<engine::Text> _amountText;
    engine::Ref<engine::Text> _itemNameDisplay;
    engine::Ref<engine::Text> _itemRarityDisplay;
    engine::Ref<engine::Image> _itemRarityDisplayBackgroundImage;
    engine::Ref<engine::Text> _powerLevelText;
    engine::Ref<engine::Text> ImageText;
    engine::Ref<engine::SceneObject> _powerLevelStar;
    engine::Ref<engine::Button> _selectButton;
    engine::Ref<engine::Image> _itemFrame;
    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::Image> ItemImage;
    engine::Ref<engine::Image> BackgroundImage;

protected:
    void OnDestroy() override;
    // For the cells that set their content their own way: keeps the content, and makes the select
    // button report clicks (once however often the cell is filled).
    void KeepContent(std::shared_ptr<LootResource> item) { _content = std::move(item); }
    void ListenToSelectButton();
    // Writes the text into the label, when there is one.
    static void Show(const engine::Ref<engine::Text>& text, std::string value);

private:
    base::runtime::Delegate<void()> ClickListener() {
        return base::runtime::Delegate<void()>::Bind(this, &LootResourceDisplay::OnClicked);
    }

    std::shared_ptr<LootResource> _content;
};

} // namespace quarnis
