/*
 * Answers which rarities, attributes and abilities an item definition offers, and prefers the
 * skin's name and icon over the defaults. The unlock queries share two helpers: one tests an entry
 * against a rarity, the other finds the next rarity that opens something, and the next-unlock
 * lists are built from that rarity. Applying the stats uses neither helper.
 */
#include "equipment/items/ItemDefinition.h"

#include "equipment/items/ItemInstance.h"
#include "equipment/items/ItemRarityDefinitionsTranslator.h"

#include "persistence/globaldata/GlobalData.h"
#include "persistence/skins/GameFactorySkin.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace quarnis {

namespace {

using RarityPtr = ItemDefinition::RarityPtr;

// An entry without an unlock rarity is unlocked at every rarity.
bool Unlocked(const RarityPtr& since, const ItemRarityDefinition* rarity) {
    // A null rarity unlocks only entries with no requirement, and is tested before the
    // dereference.
    return !since || (rarity != nullptr && *rarity >= since.get());
}

// The entries' unlock rarities sorted by the rarity order (stable, missing ones first): the first above
// `current`.
template <class Entries, class Since>
RarityPtr NextUnlocking(const Entries& entries, const ItemRarityDefinition* current, Since since) {
    // Sorts a copy, leaving the definition's list order alone. With unlocks at ranks 3, 1 and 2
    // and a current rank of 1, the copy becomes 1, 2, 3 and the rarity of rank 2 is returned.
    std::vector<RarityPtr> unlocks;
    unlocks.reserve(entries.size());
    for (const auto& entry : entries) unlocks.push_back(since(entry));
    ItemRarityDefinition::StableSort(unlocks);
    for (const RarityPtr& unlock : unlocks)
        if (unlock && unlock->CompareTo(current) > 0) return unlock;
    return nullptr;
}

} // namespace

platform::localisation::LocalizedString ItemDefinition::NameLocalized() const {
    platform::localisation::LocalizedString skinned;
    if (nameLocalized && nameLocalized->TryGetCurrent(skinned)) return skinned;
    return nameLocalizedDefault;
}

std::shared_ptr<engine::Sprite> ItemDefinition::Icon() const {
    std::shared_ptr<engine::Sprite> skinned;
    if (icon && icon->TryGetCurrent(skinned)) return skinned;
    return iconDefault;
}

// Rarities are matched by pointer, so an equal rarity held in another object is not found. With an
// empty list, Blacklist admits every rarity and Whitelist none.
bool ItemDefinition::IsRarityAvailable(const RarityPtr& rarity) const {
    const bool listed = std::find(rarities.begin(), rarities.end(), rarity) != rarities.end();
    switch (rarityFilter) {
    case ListFilterType::Whitelist: return listed;
    case ListFilterType::Blacklist: return !listed;
    }
    // Reached only when the field holds a number outside the two cases.
    throw std::out_of_range("rarityFilter: " + std::to_string(static_cast<int>(rarityFilter)) +
                            " is not a ListFilterType");
}

std::vector<RarityPtr> ItemDefinition::GetAvailableRarities() const {
    std::vector<RarityPtr> available;
    std::shared_ptr<ItemRarityDefinitionsTranslator> translator = GlobalData::Get<ItemRarityDefinitionsTranslator>();
    // Gives an empty list, not an error, when the registry yields no translator.
    if (!translator) return available;
    for (const RarityPtr& rarity : translator->Definitions())
        if (rarity && IsRarityAvailable(rarity)) available.push_back(rarity);
    return available;
}

ItemDefinition::AttributeList ItemDefinition::GetAllAttributesForRarity(const ItemRarityDefinition* rarity) const {
    AttributeList found;
    for (const std::shared_ptr<AItemAttribute>& attribute : attributes)
        if (attribute && Unlocked(attribute->unlockedSinceRarity, rarity)) found.push_back(attribute);
    return found;
}

// The pointers lead into this definition's own ability vector, so they hold only while the
// definition lives and that vector is not resized.
ItemDefinition::AbilityList ItemDefinition::GetAllAbilitiesForRarity(const ItemRarityDefinition* rarity) const {
    AbilityList found;
    for (const ItemAbility& ability : abilities)
        if (Unlocked(ability.unlockedSinceRarity, rarity)) found.push_back(&ability);
    return found;
}

RarityPtr ItemDefinition::GetNextUnlockingAttributeRarity(const ItemRarityDefinition* current) const {
    return NextUnlocking(attributes, current, [](const std::shared_ptr<AItemAttribute>& attribute) {
        // A null attribute yields a null rarity, which the search passes over.
        return attribute ? attribute->unlockedSinceRarity : nullptr;
    });
}

RarityPtr ItemDefinition::GetNextUnlockingAbilityRarity(const ItemRarityDefinition* current) const {
    return NextUnlocking(abilities, current, [](const ItemAbility& ability) { return ability.unlockedSinceRarity; });
}

// Matches by pointer against the rarity just found, so of the entries above `current` only those
// at the nearest step are listed. Entries without an unlock rarity never match, because a null
// step has already returned.
ItemDefinition::AttributeList ItemDefinition::GetNextUnlockedAttributes(const ItemRarityDefinition* current) const {
    AttributeList found;
    const RarityPtr next = GetNextUnlockingAttributeRarity(current);
    if (!next) return found;
    for (const std::shared_ptr<AItemAttribute>& attribute : attributes)
        if (attribute && attribute->unlockedSinceRarity == next) found.push_back(attribute);
    return found;
}

ItemDefinition::AbilityList ItemDefinition::GetNextUnlockedAbilities(const ItemRarityDefinition* current) const {
    AbilityList found;
    const RarityPtr next = GetNextUnlockingAbilityRarity(current);
    if (!next) return found;
    for (const ItemAbility& ability : abilities)
        if (ability.unlockedSinceRarity == next) found.push_back(&ability);
    return found;
}

void ItemDefinition::ApplyAttributes(ItemSlotType slot, const InventorySystem::ItemInstance& item) const {
    for (const std::shared_ptr<AItemAttribute>& attribute : attributes)
        if (attribute) attribute->ApplyModifier(slot, item);
    for (const ItemAbility& ability : abilities) ability.ApplyModifier(slot, item);
}

} // namespace quarnis
