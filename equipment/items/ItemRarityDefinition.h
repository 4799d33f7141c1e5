#pragma once
// An item rarity: its rank among the rarities (compare value), its level cap, the grades an item can
// reach at it with their experience-token prices, and its name, colours and frame (each the current
// skin's value when its reference has one there, else the default).

#include "equipment/items/ColorType.h"
#include "equipment/items/GradeDefinitionItem.h"

#include "runs/loot/ILootRarity.h"

#include "persistence/definitions/ASavedDefinition.h"
#include "persistence/skins/GameFactoryColorReference.h"
#include "persistence/skins/GameFactoryLocalizedStringReference.h"
#include "persistence/skins/GameFactorySpriteReference.h"

#include "engine/math/Color.h"
#include "engine/render/Sprite.h"
#include "platform/localisation/LocalizedString.h"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace quarnis {

class ItemRarityDefinition : public ASavedDefinition, public ILootRarity {
public:
    std::string SaveID() const override { return _SaveID; }
    void SetSaveID(const std::string& value) override { _SaveID = value; }

    platform::localisation::LocalizedString nameLocalizedDefault;
    std::shared_ptr<GameFactoryLocalizedStringReference> nameLocalized;
    engine::Color defaultColorDefault;
    std::shared_ptr<GameFactoryColorReference> defaultColor;
    engine::Color lightTextColorDefault;
    std::shared_ptr<GameFactoryColorReference> lightTextColor;
    engine::Color darkTextColorDefault;
    std::shared_ptr<GameFactoryColorReference> darkTextColor;
    int maxLevel = 1;
    std::shared_ptr<engine::Sprite> frameImageDefault;
    std::shared_ptr<GameFactorySpriteReference> frameImage;
    int compareValue = 0;
    int baseExpTokenValue = 0;
    std::vector<GradeDefinitionItem> gradeDefinitions;

    platform::localisation::LocalizedString NameLocalized() const override;
    engine::Color Color() const override;
    engine::Color LightTextColor() const override;
    engine::Color DarkTextColor() const;
    std::shared_ptr<engine::Sprite> FrameImage() const override;
    int MaxLevel() const { return maxLevel; }
    int CompareValue() const { return compareValue; }
    const std::vector<GradeDefinitionItem>& GradeDefinitions() const { return gradeDefinitions; }

    // The number of grade entries: the highest grade when they run 1..N.
    int MaxGrade() const { return static_cast<int>(gradeDefinitions.size()); }
    // The base value plus the increments of every entry whose grade is at most `grade`.
    int GetExpTokenValue(int grade) const;
    // The value at the highest grade: the base plus every increment.
    int GetTotalExpTokenValue() const;
    // The increment of the first entry for `grade`; false and -1 without one.
    bool TryGetExpTokenPrice(int grade, int& price) const;
    // std::out_of_range naming "colorType" for a value outside ColorType.
    engine::Color GetColor(ColorType colorType) const;
    // The translated name inside a rich-text colour tag of the light text colour.
    std::string RichColorNameLocalized() const;

    // 0 for the same asset, 1 for a missing one, else the compare values' order.
    int CompareTo(const ItemRarityDefinition* other) const;
    // A missing right side counts as lower than every rarity.
    bool operator<(const ItemRarityDefinition* other) const { return CompareTo(other) < 0; }
    bool operator>(const ItemRarityDefinition* other) const { return CompareTo(other) > 0; }
    bool operator<=(const ItemRarityDefinition* other) const { return CompareTo(other) <= 0; }
    bool operator>=(const ItemRarityDefinition* other) const { return CompareTo(other) >= 0; }
    bool operator<(const ItemRarityDefinition& other) const { return CompareTo(&other) < 0; }
    bool operator>(const ItemRarityDefinition& other) const { return CompareTo(&other) > 0; }
    bool operator<=(const ItemRarityDefinition& other) const { return CompareTo(&other) <= 0; }
    bool operator>=(const ItemRarityDefinition& other) const { return CompareTo(&other) >= 0; }
    // The same asset with the same save id.
    bool Equals(const ItemRarityDefinition* other) const { return other == this && other->SaveID() == SaveID(); }
    std::size_t GetHashCode() const;

    // Sorts by the rarity order, ascending (missing entries first); equal compare values keep their order.
    static void StableSort(std::vector<std::shared_ptr<ItemRarityDefinition>>& rarities);

    template <class V>
    void Fields(V& v) {
        v("_SaveID", _SaveID);
        v("nameLocalizedDefault", nameLocalizedDefault);
        v("nameLocalized", nameLocalized);
        v("defaultColorDefault", defaultColorDefault);
        v("defaultColor", defaultColor);
        v("lightTextColorDefault", lightTextColorDefault);
        v("lightTextColor", lightTextColor);
        v("darkTextColorDefault", darkTextColorDefault);
        v("darkTextColor", darkTextColor);
        v("maxLevel", maxLevel);
        v("frameImageDefault", frameImageDefault);
        v("frameImage", frameImage);
        v("compareValue", compareValue);
        v("baseExpTokenValue", baseExpTokenValue);
        v("gradeDefinitions", gradeDefinitions);
    }

private:
    std::string _SaveID;
};

} // namespace quarnis
