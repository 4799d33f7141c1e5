#pragma once
// The growth of one rarity: a base value plus an increment per level and per grade. Entries are equal
// when their rarities are; remote lists name the rarity by its save id.

#include "equipment/items/ItemRarityDefinition.h"

#include <cstddef>
#include <memory>

namespace quarnis {

struct ItemSimpleGrowthPresetItem {
    std::shared_ptr<ItemRarityDefinition> rarity;
    float baseValue = 0.0f;
    float levelIncrement = 0.0f;
    float gradeIncrement = 0.0f;

    const std::shared_ptr<ItemRarityDefinition>& Rarity() const { return rarity; }
    float BaseValue() const { return baseValue; }
    float LevelIncrement() const { return levelIncrement; }
    float GradeIncrement() const { return gradeIncrement; }

    float CalculateValue(int level, int grade) const {
        return baseValue + levelIncrement * static_cast<float>(level) + gradeIncrement * static_cast<float>(grade);
    }
    bool operator==(const ItemSimpleGrowthPresetItem& other) const { return rarity == other.rarity; }
    std::size_t GetHashCode() const { return rarity ? rarity->GetHashCode() : 0; }

    template <class V>
    void Fields(V& v) {
        v("rarity", rarity);
        v("baseValue", baseValue);
        v("levelIncrement", levelIncrement);
        v("gradeIncrement", gradeIncrement);
    }
    template <class V>
    void JsonMembers(V& v) {
        Fields(v);
    }
};

} // namespace quarnis
