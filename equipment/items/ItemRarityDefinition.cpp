/*
 * Resolves a rarity's look, its token values and its rank. The look getters ask their skin
 * reference on every call and fall back to the default member, so results are not cached here. The
 * token sums walk all grade entries, which therefore need no particular order. CompareTo alone
 * defines the ranking; the header's operators and StableSort build on it.
 */
#include "equipment/items/ItemRarityDefinition.h"

#include "visuals/core/ColorExtensions.h"

#include "persistence/skins/GameFactorySkin.h"

#include <algorithm>
#include <functional>
#include <stdexcept>

namespace quarnis {

namespace {

// The default is used both for a missing reference and for one without a current value; anything
// left in the local after a failed lookup is dropped.
engine::Color Skinned(const std::shared_ptr<GameFactoryColorReference>& reference, engine::Color fallback) {
    engine::Color skinned;
    if (reference && reference->TryGetCurrent(skinned)) return skinned;
    return fallback;
}

} // namespace

platform::localisation::LocalizedString ItemRarityDefinition::NameLocalized() const {
    platform::localisation::LocalizedString skinned;
    if (nameLocalized && nameLocalized->TryGetCurrent(skinned)) return skinned;
    return nameLocalizedDefault;
}

engine::Color ItemRarityDefinition::Color() const { return Skinned(defaultColor, defaultColorDefault); }
engine::Color ItemRarityDefinition::LightTextColor() const { return Skinned(lightTextColor, lightTextColorDefault); }
engine::Color ItemRarityDefinition::DarkTextColor() const { return Skinned(darkTextColor, darkTextColorDefault); }

std::shared_ptr<engine::Sprite> ItemRarityDefinition::FrameImage() const {
    std::shared_ptr<engine::Sprite> skinned;
    if (frameImage && frameImage->TryGetCurrent(skinned)) return skinned;
    return frameImageDefault;
}

int ItemRarityDefinition::GetExpTokenValue(int grade) const {
    int value = baseExpTokenValue;
    // With base 10 and increments 5, 10 and 20 for grades 1 to 3, grade 2 gives 10 + 5 + 10 = 25,
    // and grade 0 gives just the base 10.
    for (const GradeDefinitionItem& entry : gradeDefinitions)
        if (entry.grade <= grade) value += entry.expTokenIncrement;
    return value;
}

int ItemRarityDefinition::GetTotalExpTokenValue() const {
    int value = baseExpTokenValue;
    for (const GradeDefinitionItem& entry : gradeDefinitions) value += entry.expTokenIncrement;
    return value;
}

bool ItemRarityDefinition::TryGetExpTokenPrice(int grade, int& price) const {
    for (const GradeDefinitionItem& entry : gradeDefinitions) {
        // The first match wins if a grade is listed twice, while GetExpTokenValue adds both
        // entries.
        if (entry.grade == grade) {
            price = entry.expTokenIncrement;
            return true;
        }
    }
    // The price is written on failure too, so callers must test the result before using -1 in a
    // sum.
    price = -1;
    return false;
}

engine::Color ItemRarityDefinition::GetColor(ColorType colorType) const {
    switch (colorType) {
    case ColorType::Default: return Color();
    case ColorType::TextLight: return LightTextColor();
    case ColorType::TextDark: return DarkTextColor();
    }
    // The switch has no default, so a value matching none of its cases arrives here.
    throw std::out_of_range("colorType: " + std::to_string(static_cast<int>(colorType)) + " is not a ColorType");
}

std::string ItemRarityDefinition::RichColorNameLocalized() const {
    std::string text = "<color=";
    text += ColorExtensions::ToHexString(LightTextColor());
    text += '>';
    text += NameLocalized().ToString();
    text += "</color>";
    return text;
}

int ItemRarityDefinition::CompareTo(const ItemRarityDefinition* other) const {
    if (other == this) return 0;
    if (other == nullptr) return 1;
    // Different assets with equal compare values also give 0, so 0 does not prove identity; Equals
    // does that.
    return compareValue < other->compareValue ? -1 : (compareValue > other->compareValue ? 1 : 0);
}

std::size_t ItemRarityDefinition::GetHashCode() const {
    // Mixes in the object's address, so the hash can differ between runs and must not be stored.
    return (std::hash<const void*>()(this) * 397) ^ std::hash<std::string>()(SaveID());
}

void ItemRarityDefinition::StableSort(std::vector<std::shared_ptr<ItemRarityDefinition>>& rarities) {
    std::stable_sort(
        rarities.begin(), rarities.end(),
        [](const std::shared_ptr<ItemRarityDefinition>& a, const std::shared_ptr<ItemRarityDefinition>& b) {
            // Nothing sorts before a missing right side, not even another missing entry, which
            // keeps the strict ordering std::stable_sort requires. The next line tests the left
            // side before dereferencing it.
            if (!b) return false;
            return !a || *a < b.get();
        });
}

} // namespace quarnis
