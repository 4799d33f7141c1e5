/*
 * Runs the equipment on top of the save object, which is looked up anew by each method that needs
 * it, so without a save the queries answer empty or false and the changes do nothing. Changes to
 * items and slots go to the save object and then through Changed, which recounts at once and
 * leaves EquipmentChanged for the end of the frame. Stat modifiers take a longer way: a change
 * asks the stats service for a refresh, and its signal comes back to apply the equipped items.
 * Loading connects the claimer, the stats service and the item signal, and destruction takes those
 * connections apart again.
 */
#include "equipment/inventory/InventoryManager.h"

#include "equipment/screen/EquipmentNotificationsController.h"

#include "equipment/items/ItemDefinitionsTranslator.h"
#include "equipment/items/ItemInstanceComparers.h"
#include "equipment/items/ItemRarityDefinitionsTranslator.h"
#include "equipment/items/ItemRewardInstance.h"
#include "equipment/items/RewardClaimerFactory.h"

#include "combat/units/DynamicAttributesManager.h"

#include "economy/currencies/ACurrencyPocketOf.h"
#include "economy/currencies/ICurrencyManager.h"
#include "economy/currencies/Wallet.h"
#include "economy/records/CurrencyAmountInt.h"
#include "economy/records/IGlobalRewardClaimer.h"
#include "economy/rewards/CurrencyIntRewardInstance.h"
#include "economy/rewards/CurrencyRewardsExtensionMethods.h"
#include "economy/rewards/TallyRewardClaimer.h"

#include "persistence/globaldata/GlobalData.h"
#include "persistence/savedata/SaveData.h"
#include "persistence/storage/DirtyFlag.h"

#include "core/services/Services.h"
#include "core/services/SignalExtensions.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/Log.h"
#include "engine/routines/Waits.h"

#include <algorithm>
#include <functional>
#include <string>

namespace quarnis {

ENGINE_REGISTER_TYPE(InventoryManager, "Quarnis.InventoryManager", "Quarnis", engine::ScriptBehaviour,
                     IHasLoadingRoutine);

using InventorySystem::ItemInstance;

namespace {

constexpr const char* kLog = "[InventoryManager] ";

// The getters return references, so the empty answer must be an object that outlives the call; a
// function static gives callers a list they can walk without a null check.
const std::vector<InventoryManager::DefinitionPtr>& NoDefinitions() {
    static const std::vector<InventoryManager::DefinitionPtr> none;
    return none;
}

const std::vector<InventoryManager::RarityPtr>& NoRarities() {
    static const std::vector<InventoryManager::RarityPtr> none;
    return none;
}

} // namespace

EquipmentSO* InventoryManager::Save() { return SaveData::Equipment(); }

// The order matters: unusable currencies go before the first recount multiplies by their values,
// and the save is validated before the item and stat signals are listened to. Services that are
// not there are skipped and loading goes on.
engine::Routine InventoryManager::ServiceLoadingRoutine() {
    DropUnusableTokenCurrencies();
    // The claimer is loaded before the inventory; without one, items come only through AddItemToInventory.
    _claimer = dynamic_cast<TallyRewardClaimer*>(Service<IGlobalRewardClaimer>());
    // Stays null when the registered claimer is of another type, since the cast then fails;
    // OnDestroy relies on that to know whether there is anything to remove.
    if (_claimer != nullptr) _claimer->AddLeafClaimer(this);
    _claimerFactory = std::make_shared<RewardClaimerFactory>();
    quarnis::RegisterService<IRewardClaimerFactory>(_claimerFactory);

    if (EquipmentSO* save = Save()) save->ValidateItems();
    if (auto* stats = Service<DynamicAttributesManager>()) {
        stats->AttributeRefreshRequested.AddListener(RefreshAttributes());
        // Remembers that the listener was really added, as the stats service may be missing now
        // and present at destruction.
        _listensToStats = true;
    }
    ItemChanged.AddListener(ItemChangedHandler());
    co_await engine::NextFrame{};
    // Until this first recount the rarity counts are empty and the token total is 0, unless a
    // change made during the wait has recounted already.
    UpdateEquipInfo();
}

// The pending end-of-frame dispatch is cancelled first, so that it does not fire for a signal
// whose owner is gone. The base class comes last, after this class has let go of its connections.
void InventoryManager::OnDestroy() {
    SignalExtensions::CancelDispatchOnEOF(EquipmentChanged);
    ItemChanged.RemoveListener(ItemChangedHandler());
    if (auto* stats = Service<DynamicAttributesManager>(); stats != nullptr && _listensToStats)
        stats->AttributeRefreshRequested.RemoveListener(RefreshAttributes());
    _listensToStats = false;
    // _claimer is a plain pointer and does not keep the claimer alive. It is used only while the
    // service lookup still returns the same object; otherwise it is just forgotten.
    if (_claimer != nullptr && Service<IGlobalRewardClaimer>() == _claimer) _claimer->RemoveLeafClaimer(this);
    _claimer = nullptr;
    if (_claimerFactory) quarnis::UnregisterService<IRewardClaimerFactory>(_claimerFactory.get());
    _claimerFactory = nullptr;
    ALoadableServiceManager<InventoryManager>::OnDestroy();
}

void InventoryManager::RegisterService() {
    ALoadableServiceManagerAs<InventoryManager, IEquippedItems>::RegisterService();
    // The base call does not cover the conditions' interface, so it is registered separately;
    // UnregisterService must mirror both calls.
    ABaseServiceOf<InventoryManager>::RegisterService<IInventoryService>();
}

void InventoryManager::UnregisterService() {
    ALoadableServiceManagerAs<InventoryManager, IEquippedItems>::UnregisterService();
    ABaseServiceOf<InventoryManager>::UnregisterService<IInventoryService>();
}

// Empty entries are dropped silently, those with a value below 1 with an error. What is dropped
// here also no longer counts in the owned token total, because UpdateEquipInfo walks the same
// list.
void InventoryManager::DropUnusableTokenCurrencies() {
    const auto unusable = [](const std::shared_ptr<TokenCurrencyDefinition>& currency) {
        if (!currency) return true;
        if (currency->tokenValue >= 1) return false;
        engine::Log::Error(std::string(kLog) + "The token currency '" + currency->UniqueID() +
                           "' is left out: its token value " + std::to_string(currency->tokenValue) + " is below 1");
        return true;
    };
    tokenCurrencies.erase(std::remove_if(tokenCurrencies.begin(), tokenCurrencies.end(), unusable),
                          tokenCurrencies.end());
}

// Matches by address, so a rarity that was not in the translator's list at the last recount gives
// 0, as does null unless the list holds an empty entry.
int InventoryManager::RarityItemCount(const ItemRarityDefinition* rarity) const {
    for (const auto& [known, count] : _rarityItemCounts)
        if (known.get() == rarity) return count;
    return 0;
}

const std::vector<InventoryManager::DefinitionPtr>& InventoryManager::GetAllItemDefinitions() const {
    std::shared_ptr<ItemDefinitionsTranslator> translator = GlobalData::Get<ItemDefinitionsTranslator>();
    return translator ? translator->Definitions() : NoDefinitions();
}

std::vector<InventoryManager::DefinitionPtr>
InventoryManager::GetItemDefinitions(const DefinitionFilter& filter) const {
    std::vector<DefinitionPtr> found;
    // Empty entries are skipped even without a filter, so a filter may take its reference for
    // granted.
    for (const DefinitionPtr& definition : GetAllItemDefinitions())
        if (definition && (!filter || filter(*definition))) found.push_back(definition);
    return found;
}

std::vector<InventoryManager::DefinitionPtr>
InventoryManager::GetItemDefinitionsOfType(const std::shared_ptr<ItemTypeDefinition>& type) const {
    // A null type finds the definitions that have no type.
    return GetItemDefinitions([&type](const ItemDefinition& definition) { return definition.type == type; });
}

const std::vector<InventoryManager::RarityPtr>& InventoryManager::GetAllRarities() const {
    std::shared_ptr<ItemRarityDefinitionsTranslator> translator = GlobalData::Get<ItemRarityDefinitionsTranslator>();
    return translator ? translator->Definitions() : NoRarities();
}

InventoryManager::RarityPtr InventoryManager::GetNextRarity(const RarityPtr& rarity) const {
    // Sorts a copy: the translator's own order must stay, because the rarity counts are listed in
    // it. The comparison below is strict, so a rarity ranking equal to the given one is passed
    // over.
    std::vector<RarityPtr> sorted = GetAllRarities();
    ItemRarityDefinition::StableSort(sorted);
    for (const RarityPtr& candidate : sorted)
        if (candidate && *candidate > rarity.get()) return candidate;
    return nullptr;
}

// Pays out greedily, one unit per pass. With token values 100, 10 and 5, a value of 137 gives one
// 100, three 10s and one 5, and the remaining 2 is dropped. A value below the smallest token, zero
// and negatives included, gives an empty reward.
std::shared_ptr<MultiRewardInstance> InventoryManager::GetTokenRewardsOfValue(int value) const {
    auto reward = std::make_shared<MultiRewardInstance>();
    TokenCurrencies currencies;
    // Filters again because tokenCurrencies is public and may be read before loading has cleaned
    // it. A token value of 0 would never lower the remainder, and the loop below would not end.
    for (const std::shared_ptr<TokenCurrencyDefinition>& currency : tokenCurrencies)
        if (currency && currency->tokenValue >= 1) currencies.push_back(currency);
    if (currencies.empty()) return reward;
    std::stable_sort(currencies.begin(), currencies.end(),
                     [](const auto& a, const auto& b) { return a->tokenValue > b->tokenValue; });
    const int smallest = currencies.back()->tokenValue;
    int remaining = value;
    while (remaining >= smallest) {
        // The search cannot fail: the loop runs only while the remainder covers the smallest
        // value, which is the last in this descending list.
        const auto next = std::find_if(currencies.begin(), currencies.end(),
                                       [remaining](const auto& currency) { return currency->tokenValue <= remaining; });
        remaining -= (*next)->tokenValue;
        CurrencyRewardsExtensionMethods::SimplifyAndAdd(
            *reward, std::make_shared<CurrencyIntRewardInstance>(CurrencyAmountInt(*next, 1)));
    }
    return reward;
}

std::vector<InventoryManager::ItemPtr> InventoryManager::GetInventory() const {
    EquipmentSO* save = Save();
    // Returns a copy, so callers may equip or destroy items while walking it.
    return save ? save->Inventory() : std::vector<ItemPtr>();
}

EquipmentNotificationsController* InventoryManager::NotificationsController() const {
    return notificationsController.Get();
}

void InventoryManager::SortInventory(const AItemInstanceComparer& comparer) {
    // The sort takes its comparer by value; the reference wrapper keeps the caller's derived
    // comparer instead of copying its base part. Changed is not called, as order affects neither
    // the counts nor the total.
    if (EquipmentSO* save = Save()) save->SortInventory(std::cref(comparer));
}

std::vector<InventoryManager::ItemPtr> InventoryManager::GetItems(bool includeEquipped,
                                                                  const ItemFilter& filter) const {
    std::vector<ItemPtr> found;
    EquipmentSO* save = Save();
    if (save == nullptr) return found;
    // The filter runs while the live list is being walked, so it must not add, equip or destroy
    // items.
    for (const ItemPtr& item : save->InventoryItems())
        if (item && (!filter || filter(*item))) found.push_back(item);
    if (includeEquipped)
        for (const SlotItemPair& entry : save->EquippedItems())
            if (entry.Item && (!filter || filter(*entry.Item))) found.push_back(entry.Item);
    return found;
}

std::vector<InventoryManager::ItemPtr> InventoryManager::GetItemsOfType(const std::shared_ptr<ItemTypeDefinition>& type,
                                                                        bool includeEquipped) const {
    // An item without a definition never matches, not even for a null type.
    return GetItems(includeEquipped,
                    [&type](const ItemInstance& item) { return item.Definition() && item.Definition()->type == type; });
}

std::vector<InventoryManager::ItemPtr> InventoryManager::GetItemsOfRarity(const RarityPtr& rarity,
                                                                          bool includeEquipped) const {
    return GetItems(includeEquipped, [&rarity](const ItemInstance& item) { return item.Rarity() == rarity; });
}

std::vector<InventoryManager::ItemPtr>
InventoryManager::GetItemsOfRarityAndType(const RarityPtr& rarity, const std::shared_ptr<ItemTypeDefinition>& type,
                                          bool includeEquipped) const {
    return GetItems(includeEquipped, [&rarity, &type](const ItemInstance& item) {
        return item.Rarity() == rarity && item.Definition() && item.Definition()->type == type;
    });
}

std::vector<SlotItemPair> InventoryManager::GetAllEquipped() const {
    EquipmentSO* save = Save();
    return save ? save->GetAllEquipped() : std::vector<SlotItemPair>();
}

bool InventoryManager::IsItemEquipped(const ItemInstance& item) const {
    ItemSlotType slot = ItemSlotType::Undefined;
    return IsItemEquipped(item, slot);
}

bool InventoryManager::IsItemEquipped(const ItemInstance& item, ItemSlotType& slot) const {
    EquipmentSO* save = Save();
    // Reset before the save is checked, so the caller never reads a stale slot when there is no
    // save.
    slot = ItemSlotType::Undefined;
    return save != nullptr && save->IsItemEquipped(item, slot);
}

// Ownership is by address: a second instance with the same contents is not owned. Equipped items
// count as owned too.
bool InventoryManager::OwnsItem(const ItemInstance& item) const {
    EquipmentSO* save = Save();
    if (save == nullptr) return false;
    const auto& list = save->InventoryItems();
    return std::any_of(list.begin(), list.end(), [&item](const ItemPtr& owned) { return owned.get() == &item; }) ||
           IsItemEquipped(item);
}

bool InventoryManager::TryGetEquipped(ItemSlotType slot, ItemPtr& item) const {
    EquipmentSO* save = Save();
    item = nullptr;
    return save != nullptr && save->TryGetEquippedItem(slot, item);
}

bool InventoryManager::HasEquippedInSlot(ItemSlotType slot) {
    ItemPtr item;
    return TryGetEquipped(slot, item);
}

// Looks at the unequipped items only; what already sits in the slot does not count.
bool InventoryManager::HasItemForSlot(ItemSlotType slot) const {
    EquipmentSO* save = Save();
    if (save == nullptr) return false;
    const auto& list = save->InventoryItems();
    return std::any_of(list.begin(), list.end(), [slot](const ItemPtr& item) {
        return item && item->Definition() && item->Definition()->type &&
               item->Definition()->type->IsAllowedInSlot(slot);
    });
}

int InventoryManager::OwnedItemCount() { return static_cast<int>(GetItems(true, nullptr).size()); }

void InventoryManager::AddItemToInventory(const ItemPtr& item) {
    EquipmentSO* save = Save();
    // A null item is ignored, and an owned one is not added a second time.
    if (save == nullptr || !item || OwnsItem(*item)) return;
    save->AddItemToInventory(item);
    Changed();
}

void InventoryManager::DestroyItem(const ItemPtr& item) {
    EquipmentSO* save = Save();
    if (save == nullptr) return;
    save->DestroyItem(item);
    Changed();
}

void InventoryManager::SetItemEquipped(ItemSlotType slot, const ItemPtr& item) {
    EquipmentSO* save = Save();
    if (save == nullptr) return;
    // For Undefined the item keeps its present slot, since the save object ignores that slot, but
    // the refresh and the recount below still run.
    ItemSlotType previous = ItemSlotType::Undefined;
    // Set into another slot, the item leaves the first, so that it is never in two.
    if (item && slot != ItemSlotType::Undefined && save->IsItemEquipped(*item, previous) && previous != slot)
        save->SetEquippedItem(previous, nullptr);
    // For a moved item, clearing the first slot has just put it back in the unequipped list, and
    // this call takes it out again while the target slot's former item goes in. In the reverse
    // order the clearing would come last and leave the item both equipped and listed.
    save->SetEquippedItem(slot, item);
    RequestRefresh();
    Changed();
}

void InventoryManager::UnEquipItem(const ItemPtr& item) {
    EquipmentSO* save = Save();
    if (save == nullptr) return;
    save->UnEquipItem(item);
    RequestRefresh();
    Changed();
}

void InventoryManager::InvokeEquipmentChanged() { Changed(); }

void InventoryManager::OnItemChanged(ItemPtr item) {
    EquipmentSO* save = Save();
    if (save == nullptr) return;
    // A change inside an item does not pass through the save object's own methods, so the object
    // must be marked for writing here.
    save->SetDirty(DirtyFlag::OnEndOfFrame);
    // Unequipped items set no modifiers, so a change to one needs no stat refresh.
    if (item && IsItemEquipped(*item)) RequestRefresh();
    Changed();
}

// Applies nothing itself: the modifiers are set in RefreshAllEquippedItemsAttributes, when the
// stats service signals its refresh.
void InventoryManager::RequestRefresh() {
    if (auto* stats = Service<DynamicAttributesManager>()) stats->RequestAllAttributesRefresh();
}

void InventoryManager::Changed() {
    // Recounting before the dispatch means that EquipmentChanged listeners, and code reading the
    // counts right after a change, see the new numbers.
    UpdateEquipInfo();
    SignalExtensions::DispatchOnEOF(EquipmentChanged);
}

void InventoryManager::RefreshAllEquippedItemsAttributes() {
    EquipmentSO* save = Save();
    if (save == nullptr) return;
    for (const SlotItemPair& entry : save->EquippedItems())
        if (entry.Item) entry.Item->ApplyAttributes(entry.Slot);
}

void InventoryManager::UpdateEquipInfo() {
    _rarityItemCounts.clear();
    // Rarities without items keep an entry of 0, so the counts line up with the translator's list.
    for (const RarityPtr& rarity : GetAllRarities()) _rarityItemCounts.emplace_back(rarity, 0);
    EquipmentSO* save = Save();
    if (save == nullptr) return;
    // Summed in a local and stored at the end, so an early return cannot leave a half-built total.
    // Unequipped items worth 30 and 20 plus a pocket of 3 tokens of value 10 give 80; equipped
    // items add nothing.
    int total = 0;
    for (const ItemPtr& item : save->InventoryItems()) {
        if (!item) continue;
        total += item->GetTotalExpTokenValue();
        const auto counted = std::find_if(_rarityItemCounts.begin(), _rarityItemCounts.end(),
                                          [&item](const auto& entry) { return entry.first == item->Rarity(); });
        if (counted == _rarityItemCounts.end()) {
            engine::Log::Warning(
                std::string(kLog) + "The recount stopped at " + item->ToString() + ": its rarity " +
                (item->Rarity() ? std::string("'") + item->Rarity()->SaveID() + "'" : std::string("none")) +
                " is not one of the rarities");
            // The counts, unlike the total, are already rebuilt up to this point and hold just the
            // items met before this one.
            return;
        }
        ++counted->second;
    }
    auto* currencies = Service<ICurrencyManager>();
    Wallet* wallet = currencies != nullptr ? currencies->GetGlobalWallet() : nullptr;
    if (wallet != nullptr) {
        for (const std::shared_ptr<TokenCurrencyDefinition>& currency : tokenCurrencies) {
            // A currency without a pocket adds nothing, and without a wallet the total is that of
            // the items alone.
            ACurrencyPocketOf<int>* pocket = currency ? wallet->GetCurrencyPocket<int>(currency) : nullptr;
            if (pocket != nullptr) total += pocket->Value() * currency->tokenValue;
        }
    }
    _totalOwnedTokenValue = total;
}

bool InventoryManager::Handles(const IRewardInstance& reward) const {
    return dynamic_cast<const ItemRewardInstance*>(&reward) != nullptr;
}

// Stricter than Handles, which looks at the type alone: the reward must also carry an item, and
// that item a definition.
bool InventoryManager::CanClaim(const IRewardInstance& reward) const {
    const auto* item = dynamic_cast<const ItemRewardInstance*>(&reward);
    return item != nullptr && item->Item() && item->Item()->Definition();
}

void InventoryManager::Claim(IRewardInstance& reward) {
    // Does not ask CanClaim again. AddItemToInventory ignores a missing item and one already
    // owned, so claiming the same reward twice adds its item once as long as the player still has
    // it.
    if (auto* item = dynamic_cast<ItemRewardInstance*>(&reward)) AddItemToInventory(item->Item());
}

} // namespace quarnis
