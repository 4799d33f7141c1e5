// The item attributes and the ability attributes: their modifiers and texts, and their registrations.
#include "equipment/items/AItemAbilityAttribute.h"
#include "equipment/items/AItemAttribute.h"
#include "equipment/items/BoolItemAbilityAttribute.h"
#include "equipment/items/FloatItemAbilityAttribute.h"
#include "equipment/items/FloatItemAttribute.h"
#include "equipment/items/IntItemAbilityAttribute.h"
#include "equipment/items/IntItemAttribute.h"
#include "equipment/items/ItemAbility.h"
#include "equipment/items/ItemInstance.h"
#include "equipment/items/ItemSlotKey.h"

#include "engine/assets/DescribedTypeOf.h"

#include <cmath>
#include <cstdint>
#include <string>

namespace quarnis {

// Each concrete attribute type names its abstract base, and the registered names are literals, so
// renaming a C++ class leaves its registered name unchanged.
ENGINE_REGISTER_TYPE(AItemAttribute, "Quarnis.AItemAttribute", "Quarnis").Abstract();
ENGINE_REGISTER_TYPE(FloatItemAttribute, "Quarnis.FloatItemAttribute", "Quarnis", AItemAttribute);
ENGINE_REGISTER_TYPE(IntItemAttribute, "Quarnis.IntItemAttribute", "Quarnis", AItemAttribute);
ENGINE_REGISTER_TYPE(AItemAbilityAttribute, "Quarnis.AItemAbilityAttribute", "Quarnis").Abstract();
ENGINE_REGISTER_TYPE(FloatItemAbilityAttribute, "Quarnis.FloatItemAbilityAttribute", "Quarnis", AItemAbilityAttribute);
ENGINE_REGISTER_TYPE(IntItemAbilityAttribute, "Quarnis.IntItemAbilityAttribute", "Quarnis", AItemAbilityAttribute);
ENGINE_REGISTER_TYPE(BoolItemAbilityAttribute, "Quarnis.BoolItemAbilityAttribute", "Quarnis", AItemAbilityAttribute);
ENGINE_REGISTER_TYPE(ItemAbility, "Quarnis.ItemAbility", "Quarnis");

using InventorySystem::ItemInstance;

namespace {

// Halves go to the even neighbour (the default rounding mode).
std::int32_t RoundToEven(float value) { return static_cast<std::int32_t>(std::nearbyint(value)); }

// A missing preset counts as a growth of 0 rather than an error, so the four GetValue methods that
// call this need no null check of their own.
float Growth(const std::shared_ptr<FloatItemGrowthPreset>& preset, const ItemRarityDefinition* rarity, int grade,
             int level) {
    return preset ? preset->GetValue(rarity, grade, level) : 0.0f;
}

} // namespace

// With no unlock rarity set the attribute is open even for a null rarity; otherwise a null rarity
// fails before it is dereferenced. The unlock rarity itself counts as unlocked, since the test is
// >=.
bool AItemAttribute::IsUnlockedAtRarity(const ItemRarityDefinition* rarity) const {
    return !unlockedSinceRarity || (rarity != nullptr && *rarity >= unlockedSinceRarity.get());
}

// The three-argument call is virtual, so the subclass's own growth answers here.
float AItemAttribute::GetValue(const ItemInstance& item) const {
    return GetValue(item.Rarity().get(), item.Grade(), item.Level());
}

// Rounds down before printing, so 12.9 with the suffix "%" reads "12%" and -0.5 reads "-1%".
std::string AItemAttribute::GetFormattedValue(const ItemInstance& item) const {
    return std::to_string(static_cast<long long>(std::floor(GetValue(item)))) + Suffix();
}

// Floors both values before taking the difference, so the text agrees with what GetFormattedValue
// shows before and after: 12.7 growing to 15.2 gives 15 - 12, so "+3" and the suffix. A change
// within one whole number, such as 12.1 to 12.9, returns false and leaves the text empty. The
// rarity stays the item's current one.
bool AItemAttribute::TryGetFormattedNextValue(const ItemInstance& item, int enhancedGrade, int upgradeLevel,
                                              std::string& text) const {
    const auto now = static_cast<long long>(std::floor(GetValue(item)));
    const auto next = static_cast<long long>(std::floor(GetValue(item.Rarity().get(), enhancedGrade, upgradeLevel)));
    text.clear();
    if (now == next) return false;
    // The sign is written by hand and the difference kept positive, so a fall from 15 to 12 gives
    // "-3".
    text = next > now ? std::string("+") + std::to_string(next - now) : std::string("-") + std::to_string(now - next);
    text += Suffix();
    return true;
}

float FloatItemAttribute::GetValue(const ItemRarityDefinition* rarity, int grade, int level) const {
    return Growth(growthPreset, rarity, grade, level);
}

void FloatItemAttribute::ApplyModifier(ItemSlotType slot, const ItemInstance& item) const {
    // Names the base overload that takes an item; that one calls back into this class's
    // three-argument GetValue.
    const float value = AItemAttribute::GetValue(item);
    if (!attribute) return;
    // The key comes from the slot alone, not from the item.
    attribute->SetModifier(ItemSlotKey(slot), value, type);
}

float IntItemAttribute::GetValue(const ItemRarityDefinition* rarity, int grade, int level) const {
    return Growth(growthPreset, rarity, grade, level);
}

void IntItemAttribute::ApplyModifier(ItemSlotType slot, const ItemInstance& item) const {
    const float value = AItemAttribute::GetValue(item);
    if (!attribute) return;
    // A value of 2.5 is set as 2, and 3.5 as 4.
    attribute->SetModifier(ItemSlotKey(slot), RoundToEven(value));
}

float FloatItemAbilityAttribute::GetValue(const ItemRarityDefinition* rarity, int grade, int level) const {
    return Growth(growthPreset, rarity, grade, level);
}

void FloatItemAbilityAttribute::ApplyModifier(ItemSlotType slot, const ItemInstance& item) const {
    if (!attribute) return;
    attribute->SetModifier(ItemSlotKey(slot), GetValue(item.Rarity().get(), item.Grade(), item.Level()), attributeType);
}

float IntItemAbilityAttribute::GetValue(const ItemRarityDefinition* rarity, int grade, int level) const {
    return Growth(growthPreset, rarity, grade, level);
}

void IntItemAbilityAttribute::ApplyModifier(ItemSlotType slot, const ItemInstance& item) const {
    if (!attribute) return;
    attribute->SetModifier(ItemSlotKey(slot), RoundToEven(GetValue(item.Rarity().get(), item.Grade(), item.Level())));
}

void BoolItemAbilityAttribute::ApplyModifier(ItemSlotType slot, const ItemInstance&) const {
    if (attribute) attribute->SetModifier(ItemSlotKey(slot), true);
}

bool ItemAbility::IsUnlockedAtRarity(const ItemRarityDefinition* rarity) const {
    return !unlockedSinceRarity || (rarity != nullptr && *rarity >= unlockedSinceRarity.get());
}

// IsUnlockedAtRarity is not consulted here, so a locked ability's modifiers are set too; null
// entries are skipped.
void ItemAbility::ApplyModifier(ItemSlotType slot, const ItemInstance& item) const {
    for (const std::shared_ptr<AItemAbilityAttribute>& attribute : attributes)
        if (attribute) attribute->ApplyModifier(slot, item);
}

} // namespace quarnis
