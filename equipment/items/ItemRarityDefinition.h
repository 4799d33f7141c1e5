#pragma once
// An item rarity: its save id, its rank among the rarities (compare value), its caps, and its name,
// colour and frame (each the current skin's value when its reference has one there, else the default).

#include "runs/loot/ILootRarity.h"

#include "persistence/definitions/ASavedDefinition.h"
#include "persistence/skins/GameFactoryColorReference.h"
#include "persistence/skins/GameFactoryLocalizedStringReference.h"
#include "persistence/skins/GameFactorySpriteReference.h"

#include "engine/math/Color.h"
#include "engine/render/Sprite.h"
#include "platform/localisation/LocalizedString.h"

#include <memory>
#include <string>

namespace quarnis {

class ItemRarityDefinition : public ASavedDefinition, public ILootRarity {
public:
    std::string SaveID() const override { return _SaveID; }
    void SetSaveID(const std::string& value) override { _SaveID = value; }

    int compareValue = 0;
    int MaxGrade = 0;
    int maxLevel = 1;
    platform::localisation::LocalizedString nameLocalizedDefault;
    std::shared_ptr<GameFactoryLocalizedStringReference> nameLocalized;
    engine::Color defaultColorDefault;
    std::shared_ptr<GameFactoryColorReference> defaultColor;
    std::shared_ptr<engine::Sprite> frameImageDefault;
    std::shared_ptr<GameFactorySpriteReference> frameImage;

    platform::localisation::LocalizedString NameLocalized() const override;
    engine::Color Color() const override;
    std::shared_ptr<engine::Sprite> FrameImage() const override;

    template <class V>
    void Fields(V& v) {
        v("_SaveID", _SaveID);
        v("compareValue", compareValue);
        v("MaxGrade", MaxGrade);
        v("maxLevel", maxLevel);
        v("nameLocalizedDefault", nameLocalizedDefault);
        v("nameLocalized", nameLocalized);
        v("defaultColorDefault", defaultColorDefault);
        v("defaultColor", defaultColor);
        v("frameImageDefault", frameImageDefault);
        v("frameImage", frameImage);
    }

private:
    std::string _SaveID;
};

} // namespace quarnis
