#pragma once
// An owned item: a definition at a rarity, level, grade and some extra experience tokens. It knows what
// it can still become, what it is worth, whether the player can afford its next level or grade, and
// applies its attributes and abilities to the stats under its slot's name. A run's drop reads it
// through the loot item it implements.
//
// Every change through the setters and operations (the rarity setter excepted) raises the equipment
// service's ItemChanged with the item, when the service is registered and the item is held by a shared
// owner. Items are the same only when they are the same object.

#include "equipment/items/AItemAttribute.h"
#include "equipment/items/ItemAbility.h"
#include "equipment/items/ItemDefinition.h"
#include "equipment/items/ItemRarityDefinition.h"

#include "runs/loot/ILootItem.h"

#include "economy/records/CurrencyAmountInt.h"
#include "economy/records/IRewardInstance.h"

#include "persistence/conditions/ItemSlotType.h"

#include "base/runtime/Members.h"
#include "engine/render/Sprite.h"

#include <memory>
#include <string>
#include <vector>

namespace quarnis::InventorySystem {

class ItemInstance : public ILootItem, public std::enable_shared_from_this<ItemInstance> {
public:
    using DefinitionPtr = std::shared_ptr<ItemDefinition>;
    using RarityPtr = std::shared_ptr<ItemRarityDefinition>;

    // An empty item, for reading from JSON.
    ItemInstance() = default;
    // Both rarities are the given one; the level is clamped to 1 .. the rarity's maximum, the grade to
    // 0 .. its maximum grade; no extra tokens.
    ItemInstance(DefinitionPtr definition, RarityPtr rarity, int level, int grade);
    ItemInstance(const ItemInstance&) = default;
    ItemInstance& operator=(const ItemInstance&) = delete;

    const DefinitionPtr& Definition() const { return _definition; }
    const RarityPtr& BaseRarity() const { return _baseRarity; }
    const RarityPtr& Rarity() const { return _rarity; }
    // Raises no notice.
    void SetRarity(RarityPtr rarity) { _rarity = std::move(rarity); }
    int Level() const { return _level; }
    void SetLevel(int level);
    int Grade() const { return _grade; }
    void SetGrade(int grade);
    int ExtraExpTokens() const { return _extraExpTokenValue; }
    void SetExtraExpTokens(int tokens);

    // The definition and the current rarity are both present (a placeholder of an unknown id is not).
    bool IsValid() const;
    bool CanUpgrade() const;
    bool CanEnchantGrade() const;
    bool IsMaxGrade() const;
    // The equipment service's next rarity exists and the definition allows it.
    bool HasNextRarity() const;
    bool CanEnchantRarity() const { return IsMaxGrade() && HasNextRarity(); }
    bool CanEnchant() const { return CanEnchantGrade() || CanEnchantRarity(); }

    int GetTotalExpTokenValue() const;
    int GetNeededTokensForMaxUpgrade() const;
    // The type's upgrade material spent on the item's levels.
    CurrencyAmountInt GetInvestedMaterials() const;

    // One level more below the maximum; else nothing.
    void Upgrade();
    // Below the maximum grade: both values as given, unclamped; else nothing.
    void Enchant(int newGrade, int newExtraTokens);
    // At the maximum grade with a next rarity: that rarity at grade 0 (level, base rarity, extras stay).
    void EnchantRarity();

    // Badges: the next level's price is held in material and gold.
    bool IsUpgradePurchaseAvailable() const;
    // Badges: the next grade can be bought with tokens that are not the item's own and the gold for them,
    // or the item can rise in rarity and another unequipped item of its rarity can feed it.
    bool IsEnchantPurchaseAvailable() const;

    void ApplyAttributes(ItemSlotType slot) const;
    ItemDefinition::AttributeList GetCurrentAttributes() const;
    ItemDefinition::AbilityList GetCurrentAbilities() const;
    ItemDefinition::AttributeList GetNextUnlockAttributes() const;
    ItemDefinition::AbilityList GetNextUnlockAbilities() const;

    // A new item of the same definition, level, grade and extras whose rarities are both the current one.
    std::shared_ptr<ItemInstance> GetCopy() const;
    // Repairs a loaded item: grade and level into range, a missing base rarity becomes the current one,
    // extra tokens between 0 and one below the next grade's price.
    void FixProperties();

    std::string ToString() const;

    std::string LootItemName() const override;
    std::shared_ptr<engine::Sprite> LootItemIcon() const override;
    const ILootRarity* LootItemRarity() const override { return _rarity.get(); }
    int LootItemLevel() const override { return _level; }
    std::shared_ptr<IRewardInstance> CreateItemReward(const std::shared_ptr<ILootItem>& self) const override;

    template <class V>
    void JsonMembers(V& v) {
        v("definition", _definition);
        v("baseRarity", _baseRarity);
        v("rarity", _rarity);
        v("level", _level);
        v("grade", _grade);
        v("extraExpTokenValue", _extraExpTokenValue);
    }

private:
    friend struct base::runtime::MemberAccess;

    // Read items are clamped as the constructor clamps them, where their rarity is known.
    void OnDeserialized() { ClampLevelAndGrade(); }
    void ClampLevelAndGrade();
    void RaiseItemChanged();

    DefinitionPtr _definition;
    RarityPtr _baseRarity;
    RarityPtr _rarity;
    int _level = 1;
    int _grade = 0;
    int _extraExpTokenValue = 0;
};

} // namespace quarnis::InventorySystem
