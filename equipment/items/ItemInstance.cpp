/*
 * Holds the state of one item (level, grade, extra tokens, rarity) over a shared definition and
 * tells the inventory manager about changes. The setters, Upgrade, Enchant and EnchantRarity write
 * their fields first and then raise one event. The purchase checks only read: they weigh prices
 * against currencies and tokens but take no payment. The attribute and ability queries hand the
 * item's rarity to the definition.
 */
#include "equipment/items/ItemInstance.h"

#include "equipment/inventory/InventoryManager.h"
#include "equipment/items/ItemRewardInstance.h"

#include "economy/currencies/ICurrencyManager.h"
#include "economy/records/CurrencyID.h"
#include "economy/records/CurrencyUtils.h"

#include "core/services/Services.h"

#include <algorithm>
#include <utility>

namespace quarnis::InventorySystem {

namespace {

// The lower bound is applied last, so it wins: a maxLevel of 0 still gives level 1. With a
// maxLevel of 30, 45 becomes 30 and -2 becomes 1.
int ClampLevel(int level, const ItemRarityDefinition& rarity) { return std::max(1, std::min(level, rarity.maxLevel)); }
int ClampGrade(int grade, const ItemRarityDefinition& rarity) {
    return std::max(0, std::min(grade, rarity.MaxGrade()));
}

bool HasEnough(ICurrencyManager& currencies, const CurrencyAmountInt& amount) {
    return amount.IsFree() || currencies.HasEnoughCurrency<int>(amount);
}

} // namespace

// Copies the rarity for the base and moves it for the current one, which relies on _baseRarity
// being declared before _rarity, because members are initialised in declaration order.
ItemInstance::ItemInstance(DefinitionPtr definition, RarityPtr rarity, int level, int grade)
    : _definition(std::move(definition)), _baseRarity(rarity), _rarity(std::move(rarity)), _level(level),
      _grade(grade) {
    ClampLevelAndGrade();
}

void ItemInstance::ClampLevelAndGrade() {
    // A rarity that no longer resolves (a placeholder) is missing: there is nothing to clamp against.
    if (!_rarity || !_rarity->IsValid()) return;
    _level = ClampLevel(_level, *_rarity);
    _grade = ClampGrade(_grade, *_rarity);
}

// An item not held by a shared_ptr, such as one still under construction, has no owner to lock, so
// its change goes unannounced.
void ItemInstance::RaiseItemChanged() {
    InventoryManager* inventory = Service<InventoryManager>();
    if (inventory == nullptr) return;
    std::shared_ptr<ItemInstance> self = weak_from_this().lock();
    if (self) inventory->ItemChanged.Dispatch(self);
}

void ItemInstance::SetLevel(int level) {
    _level = level;
    RaiseItemChanged();
}

void ItemInstance::SetGrade(int grade) {
    _grade = grade;
    RaiseItemChanged();
}

void ItemInstance::SetExtraExpTokens(int tokens) {
    _extraExpTokenValue = tokens;
    RaiseItemChanged();
}

bool ItemInstance::IsValid() const { return _definition && _definition->IsValid() && _rarity && _rarity->IsValid(); }
bool ItemInstance::CanUpgrade() const { return _rarity && _level < _rarity->maxLevel; }
bool ItemInstance::CanEnchantGrade() const { return _rarity && _grade < _rarity->MaxGrade(); }
bool ItemInstance::IsMaxGrade() const { return _rarity && _grade == _rarity->MaxGrade(); }

bool ItemInstance::HasNextRarity() const {
    InventoryManager* inventory = Service<InventoryManager>();
    if (inventory == nullptr || !_definition) return false;
    RarityPtr next = inventory->GetNextRarity(_rarity);
    return next && _definition->IsRarityAvailable(next);
}

int ItemInstance::GetTotalExpTokenValue() const {
    return (_rarity ? _rarity->GetExpTokenValue(_grade) : 0) + _extraExpTokenValue;
}

// With 60 tokens for the whole rarity, 20 for the current grade and 5 extra, 35 are needed. More
// extra tokens than the gap make the result negative.
int ItemInstance::GetNeededTokensForMaxUpgrade() const {
    return (_rarity ? _rarity->GetTotalExpTokenValue() : 0) - GetTotalExpTokenValue();
}

CurrencyAmountInt ItemInstance::GetInvestedMaterials() const {
    const ItemTypeDefinition* type = _definition ? _definition->type.get() : nullptr;
    if (type == nullptr) return CurrencyAmountInt();
    const int sum = type->pricingDefinition ? type->pricingDefinition->GetSumMaterials(_level) : 0;
    return CurrencyAmountInt(type->upgradeMaterial, sum);
}

void ItemInstance::Upgrade() {
    if (!CanUpgrade()) return;
    ++_level;
    RaiseItemChanged();
}

// The guard only checks that a higher grade exists; both arguments are stored as given, so the
// caller must have worked them out. They are written together so that listeners never see one
// without the other.
void ItemInstance::Enchant(int newGrade, int newExtraTokens) {
    if (!CanEnchantGrade()) return;
    _grade = newGrade;
    _extraExpTokenValue = newExtraTokens;
    RaiseItemChanged();
}

void ItemInstance::EnchantRarity() {
    if (!IsMaxGrade()) return;
    InventoryManager* inventory = Service<InventoryManager>();
    if (inventory == nullptr || !_definition) return;
    RarityPtr next = inventory->GetNextRarity(_rarity);
    if (!next || !_definition->IsRarityAvailable(next)) return;
    // Level, extra tokens and base rarity carry over; only the grade starts again, as its maximum
    // belongs to the rarity.
    _rarity = std::move(next);
    _grade = 0;
    RaiseItemChanged();
}

bool ItemInstance::IsUpgradePurchaseAvailable() const {
    if (!_rarity || _level >= _rarity->maxLevel || !_definition || !_definition->type) return false;
    ICurrencyManager* currencies = Service<ICurrencyManager>();
    if (currencies == nullptr) return false;
    CurrencyAmountInt material;
    CurrencyAmountInt gold;
    // The price is asked for by target level: at level 4 this is the price of level 5.
    _definition->type->GetPriceForUpgrade(_level + 1, material, gold);
    const bool hasMaterial = HasEnough(*currencies, material);
    const bool hasGold = HasEnough(*currencies, gold);
    return hasMaterial && hasGold;
}

bool ItemInstance::IsEnchantPurchaseAvailable() const {
    InventoryManager* inventory = Service<InventoryManager>();
    if (inventory == nullptr || !_rarity) return false;
    int price = 0;
    if (CanEnchantGrade() && _rarity->TryGetExpTokenPrice(_grade + 1, price)) {
        // The tokens the player holds apart from this item: an unequipped item counts in the total.
        const int ownTotal = inventory->IsItemEquipped(*this) ? 0 : GetTotalExpTokenValue();
        const int fromElsewhere = inventory->TotalOwnedTokenValue() - ownTotal;
        // With a price of 20 and 5 extra tokens, 15 are missing. If the total owned is 50 and this
        // unequipped item accounts for 12, 38 come from elsewhere, which covers the 15; gold for
        // 15 times the multiplier must be there as well.
        const int missing = std::max(0, price - _extraExpTokenValue);
        ICurrencyManager* currencies = Service<ICurrencyManager>();
        const CurrencyAmountInt gold(CurrencyUtils::IDToSaveID(CurrencyID::Gold).value_or("Gold"),
                                     missing * InventoryManager::COIN_EXP_ENCHANT_MULTIPLIER);
        if (fromElsewhere >= missing && currencies != nullptr && HasEnough(*currencies, gold)) return true;
    }
    // Moving up a rarity asks for no tokens or gold here, but for more than one item of the
    // current rarity.
    if (IsMaxGrade() && HasNextRarity()) {
        return inventory->RarityItemCount(_rarity.get()) > 1;
    }
    return false;
}

void ItemInstance::ApplyAttributes(ItemSlotType slot) const {
    if (_definition) _definition->ApplyAttributes(slot, *this);
}

ItemDefinition::AttributeList ItemInstance::GetCurrentAttributes() const {
    return _definition ? _definition->GetAllAttributesForRarity(_rarity.get()) : ItemDefinition::AttributeList();
}

ItemDefinition::AbilityList ItemInstance::GetCurrentAbilities() const {
    return _definition ? _definition->GetAllAbilitiesForRarity(_rarity.get()) : ItemDefinition::AbilityList();
}

ItemDefinition::AttributeList ItemInstance::GetNextUnlockAttributes() const {
    return _definition ? _definition->GetNextUnlockedAttributes(_rarity.get()) : ItemDefinition::AttributeList();
}

ItemDefinition::AbilityList ItemInstance::GetNextUnlockAbilities() const {
    return _definition ? _definition->GetNextUnlockedAbilities(_rarity.get()) : ItemDefinition::AbilityList();
}

// The copy takes the current rarity as its base and bypasses the clamping constructor, so level
// and grade are carried over as they are. Definition and rarity objects are shared.
std::shared_ptr<ItemInstance> ItemInstance::GetCopy() const {
    auto copy = std::make_shared<ItemInstance>();
    copy->_definition = _definition;
    copy->_baseRarity = _rarity;
    copy->_rarity = _rarity;
    copy->_level = _level;
    copy->_grade = _grade;
    copy->_extraExpTokenValue = _extraExpTokenValue;
    return copy;
}

void ItemInstance::FixProperties() {
    ClampLevelAndGrade();
    if (!_baseRarity) _baseRarity = _rarity;
    bool changed = false;
    if (_extraExpTokenValue < 0) {
        _extraExpTokenValue = 0;
        changed = true;
    }
    int price = 0;
    // Extra tokens must stay below the price of the next grade: with a price of 10, 14 is cut to
    // 9. The lower bound keeps a price of 0 from giving -1.
    if (_rarity && _rarity->TryGetExpTokenPrice(_grade + 1, price) && _extraExpTokenValue >= price) {
        _extraExpTokenValue = std::max(0, price - 1);
        changed = true;
    }
    if (changed) RaiseItemChanged();
}

std::string ItemInstance::ToString() const {
    if (!IsValid()) return "Invalid item";
    return _definition->Name() + " (" + _rarity->Name() + ", lv." + std::to_string(_level) + ", gd." +
           std::to_string(_grade) + ")";
}

std::string ItemInstance::LootItemName() const {
    return _definition ? _definition->NameLocalized().ToString() : std::string();
}

std::shared_ptr<engine::Sprite> ItemInstance::LootItemIcon() const {
    return _definition ? _definition->Icon() : nullptr;
}

// The argument must point to this very item, which makes the static cast valid and lets the reward
// share ownership of it instead of holding a copy. Any other pointer gives null.
std::shared_ptr<IRewardInstance> ItemInstance::CreateItemReward(const std::shared_ptr<ILootItem>& self) const {
    if (self.get() != this) return nullptr;
    return std::make_shared<ItemRewardInstance>(std::static_pointer_cast<ItemInstance>(self));
}

} // namespace quarnis::InventorySystem
