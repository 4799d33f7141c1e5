#pragma once
// The picture and number on every fly-in chunk: the amount it carries, the currency's colours and
// sprites from its skin, or a sprite of its own for items and custom chunks.

#include "economy/records/ABaseCurrencyDefinition.h"
#include "economy/records/CurrencyColorID.h"
#include "economy/records/CurrencySpriteID.h"

#include "core/data/SerializableDictionary.h"

#include "engine/core/Ref.h"
#include "engine/core/ScriptBehaviour.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichTextLabel.h"

#include <memory>

namespace quarnis {

class CurrencyChunk : public engine::ScriptBehaviour {
public:
    using ColorMap =
        Vanto::DataStructures::SerializableDictionary<engine::Ref<engine::Graphic>, std::shared_ptr<CurrencyColorID>>;
    using SpriteMap =
        Vanto::DataStructures::SerializableDictionary<engine::Ref<engine::Image>, std::shared_ptr<CurrencySpriteID>>;

    engine::Ref<engine::RichTextLabel> valueText;
    engine::Ref<engine::Image> icon;
    ColorMap updatedGraphicColors;
    SpriteMap updatedImageSprites;

    engine::RichTextLabel* ValueText() const { return valueText.Get(); }
    engine::Image* CurrencyImage() const { return icon.Get(); }

    // Plain decimal text, a minus sign for a negative value; nothing without a value text.
    void SetAmount(int value);
    // Enables the icon and gives it the sprite.
    void SetSprite(std::shared_ptr<engine::Sprite> sprite);
    // Recolours and re-sprites the mapped graphics from the currency's skin; missing graphics or ids,
    // and ids the skin lacks, are skipped.
    void SetCurrency(const std::shared_ptr<ABaseCurrencyDefinition>& currencyDefinition);
    void SetCurrencyDefinition(const std::shared_ptr<ABaseCurrencyDefinition>& currencyDefinition) {
        SetCurrency(currencyDefinition);
    }

    template <class V>
    void Fields(V& v) {
        v("valueText", valueText);
        v("icon", icon);
        v("updatedGraphicColors", updatedGraphicColors);
        v("updatedImageSprites", updatedImageSprites);
    }
};

} // namespace quarnis
