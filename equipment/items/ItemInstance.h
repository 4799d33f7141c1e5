#pragma once
// An owned item: a definition made at a rarity, level and grade.

#include "equipment/items/ItemDefinition.h"
#include "equipment/items/ItemRarityDefinition.h"

#include <memory>
#include <utility>

namespace quarnis {

class ItemInstance {
public:
    ItemInstance(std::shared_ptr<ItemDefinition> definition, std::shared_ptr<ItemRarityDefinition> rarity, int level,
                 int grade)
        : definition(std::move(definition)), rarity(std::move(rarity)), level(level), grade(grade) {}

    std::shared_ptr<ItemDefinition> definition;
    std::shared_ptr<ItemRarityDefinition> rarity;
    int level = 1;
    int grade = 0;
};

} // namespace quarnis
