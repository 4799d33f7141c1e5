#pragma once
// Turns an item's rarity, grade and level into the number one of its attributes contributes.

#include "engine/assets/Asset.h"

#include <memory>

namespace quarnis {

class ItemRarityDefinition;

class FloatItemGrowthPreset : public engine::Asset {
public:
    virtual float GetValue(const ItemRarityDefinition* rarity, int grade, int level) const = 0;

    template <class V>
    void Fields(V&) {}

protected:
    FloatItemGrowthPreset() = default;
};

} // namespace quarnis
