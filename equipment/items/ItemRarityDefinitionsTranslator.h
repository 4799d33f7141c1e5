#pragma once
// The translator of the item rarities, registered in the global data registry.

#include "equipment/items/ItemRarityDefinition.h"

#include "persistence/definitions/ADefinitionsTranslator.h"

#include "engine/assets/Asset.h"

#include <memory>
#include <string>

namespace quarnis {

class ItemRarityDefinitionsTranslator : public ADefinitionsTranslator<ItemRarityDefinition> {
public:
    // The first rarity with that compare value; none when absent.
    std::shared_ptr<ItemRarityDefinition> GetRarityByCompareValue(int value) const {
        for (const std::shared_ptr<ItemRarityDefinition>& rarity : Definitions())
            if (rarity && rarity->compareValue == value) return rarity;
        return nullptr;
    }

protected:
    std::shared_ptr<ItemRarityDefinition> CreateInvalidatedDefinition(const std::string& saveID) override {
        std::shared_ptr<ItemRarityDefinition> placeholder = engine::Asset::CreateInstance<ItemRarityDefinition>();
        placeholder->Invalidate(saveID);
        return placeholder;
    }
};

} // namespace quarnis
