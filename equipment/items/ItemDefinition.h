#pragma once
// An item that can be owned: its type, the rarities it comes in, its name and icon (each the current
// skin's value when its reference has one there, else the default).

#include "equipment/items/ItemRarityDefinition.h"
#include "equipment/items/ItemTypeDefinition.h"

#include "persistence/definitions/ASavedDefinition.h"
#include "persistence/skins/GameFactoryLocalizedStringReference.h"
#include "persistence/skins/GameFactorySpriteReference.h"

#include "engine/render/Sprite.h"
#include "platform/localisation/LocalizedString.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace quarnis {

class ItemDefinition : public ASavedDefinition {
public:
    std::string SaveID() const override { return _SaveID; }
    void SetSaveID(const std::string& value) override { _SaveID = value; }

    std::shared_ptr<ItemTypeDefinition> type;
    std::vector<std::shared_ptr<ItemRarityDefinition>> availableRarities;
    platform::localisation::LocalizedString nameLocalizedDefault;
    std::shared_ptr<GameFactoryLocalizedStringReference> nameLocalized;
    std::shared_ptr<engine::Sprite> iconDefault;
    std::shared_ptr<GameFactorySpriteReference> icon;

    platform::localisation::LocalizedString NameLocalized() const;
    std::shared_ptr<engine::Sprite> Icon() const;

    bool IsRarityAvailable(const std::shared_ptr<ItemRarityDefinition>& rarity) const {
        return rarity &&
               std::find(availableRarities.begin(), availableRarities.end(), rarity) != availableRarities.end();
    }

    template <class V>
    void Fields(V& v) {
        v("_SaveID", _SaveID);
        v("type", type);
        v("availableRarities", availableRarities);
        v("nameLocalizedDefault", nameLocalizedDefault);
        v("nameLocalized", nameLocalized);
        v("iconDefault", iconDefault);
        v("icon", icon);
    }

private:
    std::string _SaveID;
};

} // namespace quarnis
