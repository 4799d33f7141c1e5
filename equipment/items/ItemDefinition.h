#pragma once
// An item that can be owned: its type and the rarities it comes in.

#include "equipment/items/ItemRarityDefinition.h"
#include "equipment/items/ItemTypeDefinition.h"

#include "persistence/definitions/ASavedDefinition.h"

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

    bool IsRarityAvailable(const std::shared_ptr<ItemRarityDefinition>& rarity) const {
        return rarity &&
               std::find(availableRarities.begin(), availableRarities.end(), rarity) != availableRarities.end();
    }

    template <class V>
    void Fields(V& v) {
        v("_SaveID", _SaveID);
        v("type", type);
        v("availableRarities", availableRarities);
    }

private:
    std::string _SaveID;
};

} // namespace quarnis
