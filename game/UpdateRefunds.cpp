/*
 * Builds make-good rewards from the player's progress and equipment, claims them through the
 * global reward claimer and queues notice windows about them. Two hooks decide by saved state, the
 * profile's migration marker and the list of played versions, and the first weapon by the run
 * count and the inventory. The helpers at the top draw random items and claim a reward as a whole.
 * The necklace refund keeps hold of the items it creates, so that it can equip them after the
 * claim.
 */
#include "game/UpdateRefunds.h"

#include "menus/windows/NoticeContext.h"

#include "meta/battlepass/BattlePassSO.h"

#include "equipment/inventory/InventoryManager.h"
#include "equipment/items/ItemRaritiesStatic.h"
#include "equipment/items/ItemRarityDefinitionsTranslator.h"
#include "equipment/items/ItemRewardInstance.h"
#include "equipment/items/ItemTypesStatic.h"

#include "runs/rundata/RunDataManager.h"
#include "runs/worlds/GameModeManager.h"

#include "economy/records/CurrencyAmountInt.h"
#include "economy/records/CurrencyID.h"
#include "economy/records/CurrencyUtils.h"
#include "economy/records/IGlobalRewardClaimer.h"
#include "economy/records/MultiRewardInstance.h"
#include "economy/rewards/CurrencyIntRewardInstance.h"

#include "view/behaviours/ObjectValue.h"
#include "view/game/WindowPopupTask.h"
#include "view/game/WindowProvider.h"
#include "view/hub/WindowExtensions.h"
#include "view/windows/WindowManager.h"

#include "persistence/globaldata/GlobalData.h"
#include "persistence/savedata/AppDataSO.h"
#include "persistence/savedata/PlayerProfileSO.h"
#include "persistence/savedata/SaveData.h"

#include "core/random/WeightedRandomBag.h"
#include "core/services/Services.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace quarnis {

namespace {

using Vanto::Utils::Helpers::Random::WeightedRandomBag;
using RarityPtr = std::shared_ptr<ItemRarityDefinition>;
using DefinitionPtr = std::shared_ptr<ItemDefinition>;
using Version = AppDataSO::Version;
using InventorySystem::ItemInstance;

constexpr const char* kLog = "[QuarnisGameLoader] ";

// The plain name stands in when the currency has no save ID.
std::string DiamondSaveID() { return CurrencyUtils::IDToSaveID(CurrencyID::Diamond).value_or("Diamond"); }

std::shared_ptr<IRewardInstance> Diamonds(int amount) {
    return std::make_shared<CurrencyIntRewardInstance>(CurrencyAmountInt(DiamondSaveID(), amount));
}

// True when the claimer gave the reward in full; nothing is given otherwise.
bool ClaimInFull(const std::shared_ptr<IRewardInstance>& reward) {
    IGlobalRewardClaimer* claimer = Service<IGlobalRewardClaimer>();
    // A missing claimer counts as a failed claim, so callers need only check one result.
    if (claimer == nullptr || !claimer->CanBeFullyClaimed(reward)) return false;
    return claimer->TryClaim(reward);
}

// One definition drawn with equal weights among those passing the filter; none when none passes.
DefinitionPtr RandomDefinition(const InventoryManager& inventory, const InventoryManager::DefinitionFilter& filter) {
    std::vector<DefinitionPtr> definitions = inventory.GetItemDefinitions(filter);
    // The bag is built afresh on each call, so repeated calls can draw the same definition again.
    WeightedRandomBag<DefinitionPtr> bag(definitions, [](const DefinitionPtr&) { return 1.0f; });
    return bag.GetRandom();
}

void AddRandomItemsWithMaterial(MultiRewardInstance& reward, const InventoryManager& inventory, int count,
                                const RarityPtr& rarity, int material) {
    if (!rarity) return;
    const auto allows = [&rarity](const ItemDefinition& definition) { return definition.IsRarityAvailable(rarity); };
    for (int i = 0; i < count; ++i) {
        DefinitionPtr definition = RandomDefinition(inventory, allows);
        // Stops instead of trying the next round: the filter is the same in each round, so a draw
        // that found nothing would find nothing again.
        if (!definition) return;
        reward.AddReward(
            std::make_shared<ItemRewardInstance>(std::make_shared<ItemInstance>(definition, rarity, 1, 0)));
        // The material is per item, not per call: four items with material 2 bring 2 for each
        // item's own type, 8 in total. A type without an upgrade material gives the item alone.
        if (definition->type && definition->type->upgradeMaterial)
            reward.AddReward(std::make_shared<CurrencyIntRewardInstance>(
                CurrencyAmountInt(definition->type->upgradeMaterial, material)));
    }
}

} // namespace

// Adds each row up to and including worldIndex. For world 2 that is the two rows of world 1 and
// the three of world 2: 4 + 2 + 5 + 4 + 1 = 16 items, provided each draw finds a definition. An
// index below 1 adds nothing, and one above 10 adds the same as 10.
void UpdateRefunds::AddWorldRefund(MultiRewardInstance& reward, int worldIndex) {
    InventoryManager* inventory = Service<InventoryManager>();
    std::shared_ptr<ItemRaritiesStatic> rarities = ItemRaritiesStatic::Instance();
    if (inventory == nullptr || !rarities) return;
    // The rarity is a pointer to a member, so the table can be constexpr while the rarity objects
    // themselves are looked up at run time.
    struct Row {
        int worldIndex;
        int count;
        RarityPtr ItemRaritiesStatic::*rarity;
        int material;
    };
    static constexpr std::array<Row, 19> kRows = {{
        {1, 4, &ItemRaritiesStatic::common, 2},      {1, 2, &ItemRaritiesStatic::grand, 4},
        {2, 5, &ItemRaritiesStatic::common, 2},      {2, 4, &ItemRaritiesStatic::grand, 4},
        {2, 1, &ItemRaritiesStatic::rare, 8},        {3, 4, &ItemRaritiesStatic::grand, 4},
        {3, 1, &ItemRaritiesStatic::rare, 8},        {4, 4, &ItemRaritiesStatic::grand, 4},
        {4, 1, &ItemRaritiesStatic::rare, 8},        {5, 2, &ItemRaritiesStatic::rare, 6},
        {5, 1, &ItemRaritiesStatic::epic, 30},       {6, 3, &ItemRaritiesStatic::rare, 6},
        {6, 1, &ItemRaritiesStatic::epic, 30},       {7, 5, &ItemRaritiesStatic::rare, 8},
        {7, 2, &ItemRaritiesStatic::epic, 20},       {8, 5, &ItemRaritiesStatic::rare, 8},
        {8, 5, &ItemRaritiesStatic::epic, 20},       {9, 2, &ItemRaritiesStatic::legendary, 50},
        {10, 3, &ItemRaritiesStatic::legendary, 50},
    }};
    // Each row is tested on its own, so the order of the table does not decide which rows apply,
    // only the order of the rewards.
    for (const Row& row : kRows)
        if (row.worldIndex <= worldIndex)
            AddRandomItemsWithMaterial(reward, *inventory, row.count, (*rarities).*row.rarity, row.material);
}

// Queues the notice for the play view instead of opening it now. Without a hub, queue or window
// catalogue it logs a warning and drops the notice; a reward already claimed is not affected.
void UpdateRefunds::QueueNotice(NoticeContext context) {
    WindowExtensions* hub = Service<WindowExtensions>();
    std::shared_ptr<WindowProvider> windows = GlobalData::Get<WindowProvider>();
    if (hub == nullptr || !hub->PlayViewOnShowTaskQueue() || !windows) {
        engine::Log::Warning(std::string(kLog) + "no play view queue or window catalogue: the notice is not shown");
        return;
    }
    std::shared_ptr<WindowDefinition> notice = windows->NoticeMessage();
    // Holds its own copies of the definition and the context, since it runs after this method has
    // returned. The window manager is looked up only then, and a null result means no window was
    // opened.
    auto open = [notice, context = std::move(context)]() -> WindowDetail::Ptr {
        WindowManager* manager = Service<WindowManager>();
        if (manager == nullptr || !notice) return nullptr;
        return manager->OpenWindowOnRoot(notice, ObjectValue::Of(context));
    };
    hub->PlayViewOnShowTaskQueue()->AddOnceTask(std::make_shared<WindowPopupTask>(open, -1));
}

// Walks the marker down in one call: from 0 both blocks run and it ends at -2, from -1 only the
// second runs, and at -2 neither does.
void UpdateRefunds::BrokenRefundRepair() {
    PlayerProfileSO* profile = SaveData::PlayerProfile();
    if (profile == nullptr) return;
    if (profile->MigrationCheck() >= 0) {
        // The marker moves before anything is given, so a second call finds it below 0 and cannot
        // give the world refund again.
        profile->SetMigrationCheck(-1);
        auto worldRefund = std::make_shared<MultiRewardInstance>();
        auto* modes = Service<GameModeManager>();
        std::shared_ptr<GameWorld> highest =
            modes != nullptr ? modes->GetHighestReachedWorld(WorldDifficultySetting::Normal) : nullptr;
        // With no reached world the reward stays empty and the log line shows -1.
        if (highest) AddWorldRefund(*worldRefund, highest->worldIndex);
        const bool refunded = ClaimInFull(worldRefund);
        engine::Log::Info(std::string(kLog) + "Migration refund for world " +
                          std::to_string(highest ? highest->worldIndex : -1) +
                          (refunded ? " claimed" : " not claimed"));
        std::shared_ptr<IRewardInstance> diamonds = Diamonds(500);
        // The world refund is claimed above, at once; the 500 Diamonds are claimed only when the
        // notice runs this action. The lambda shares ownership of the reward to keep it alive
        // until then.
        const auto claimDiamonds = NoticeContext::Action::FromLambda([diamonds] { ClaimInFull(diamonds); });
        QueueNotice(
            NoticeContext("We are sorry for problems with update. We have refund for you + check your inventory!",
                          diamonds, claimDiamonds));
    }
    // Deliberately not an else: the block above leaves -1, which passes this test too.
    if (profile->MigrationCheck() >= -1) {
        profile->SetMigrationCheck(-2);
        BattlePassSO* battlePass = SaveData::BattlePass<BattlePassSO>();
        AppDataSO* appData = SaveData::AppData();
        // One record per purchased season, so three seasons register the same product three times.
        if (battlePass != nullptr && appData != nullptr)
            for (std::size_t i = 0; i < battlePass->PurchasedSeasons().size(); ++i)
                appData->RegisterIAPBought("QN_BattlePass");
    }
}

void UpdateRefunds::FirstWeapon() {
    auto* runData = Service<RunDataManager>();
    auto* inventory = Service<InventoryManager>();
    // The inventory is required, but a missing run data manager does not hold the weapon back. A
    // count of 1 still passes; 2 or more does not.
    if (inventory == nullptr || (runData != nullptr && runData->RunStartCount() > 1)) return;
    if (!inventory->GetItems(true, nullptr).empty()) return;
    RarityPtr common;
    for (const RarityPtr& rarity : inventory->GetAllRarities())
        if (rarity && rarity->SaveID() == "01_Common") {
            common = rarity;
            break;
        }
    std::vector<DefinitionPtr> weapons = inventory->GetItemDefinitions([&common](const ItemDefinition& definition) {
        return definition.IsRarityAvailable(common) && definition.type && definition.type->SaveID() == "ItemWeapon";
    });
    if (weapons.empty()) return;
    // Takes the first matching definition, not a random one, at level 1 and grade 0.
    inventory->AddItemToInventory(std::make_shared<ItemInstance>(weapons.front(), common, 1, 0));
    engine::Log::Info(std::string(kLog) + "New player: first weapon " + weapons.front()->SaveID());
}

void UpdateRefunds::NecklaceAndAmuletRefund() {
    try {
        DoNecklaceAndAmuletRefund();
    } catch (...) {
        // Swallowed: a broken refund must not stop the start-up.
    }
}

void UpdateRefunds::DoNecklaceAndAmuletRefund() {
    AppDataSO* appData = SaveData::AppData();
    auto* inventory = Service<InventoryManager>();
    if (appData == nullptr || inventory == nullptr) return;
    const Version affected(1, 3, 9, 0);
    if (!appData->HasPlayedVersion(affected, Version::Category::Patch)) return;
    // A recorded version later than 1.3.9 ends the refund. The loader records the running version
    // only after this method, so the first start of a later version gets past this check and the
    // following ones do not.
    if (appData->HasPlayedVersionSatisfying(
            [&affected](const Version& played) { return played.CompareTo(affected, Version::Category::Patch) > 0; }))
        return;
    // The table may keep entries of emptied slots: only the items count.
    std::vector<InventoryManager::ItemPtr> equipped;
    for (const SlotItemPair& entry : inventory->GetAllEquipped())
        if (entry.Item) equipped.push_back(entry.Item);
    // Also keeps the divisions by count below from dividing by zero.
    if (equipped.empty()) return;

    int compareSum = 0, gradeSum = 0, levelSum = 0;
    for (const InventoryManager::ItemPtr& item : equipped) {
        // An item without a rarity adds 0 but is still counted, which pulls the average down.
        compareSum += item->Rarity() ? item->Rarity()->compareValue : 0;
        gradeSum += item->Grade();
        levelSum += item->Level();
    }
    const double count = static_cast<double>(equipped.size());
    std::shared_ptr<ItemRarityDefinitionsTranslator> translator = GlobalData::Get<ItemRarityDefinitionsTranslator>();
    if (!translator) return;
    // Averages are rounded down: compare values 1, 2 and 2 give 5 / 3, so the rarity with value 1
    // is looked up.
    RarityPtr rarity = translator->GetRarityByCompareValue(static_cast<int>(std::floor(compareSum / count)));
    if (!rarity) return;
    // Grade and level are averaged over items of mixed rarities, so they can exceed what the
    // averaged rarity allows. An average level of 18 becomes 15 when that rarity's maxLevel is 15.
    const int grade = std::min(static_cast<int>(std::floor(gradeSum / count)), rarity->MaxGrade());
    const int level = std::min(static_cast<int>(std::floor(levelSum / count)), rarity->maxLevel);

    auto reward = std::make_shared<MultiRewardInstance>();
    std::vector<InventoryManager::ItemPtr> newItems;
    // Draws one item that has the averaged rarity and passes the filter, or skips it when none
    // does. The same instance goes into the reward and into newItems, which is what lets the equip
    // step below recognise it.
    const auto addRandom = [&](const InventoryManager::DefinitionFilter& filter) {
        DefinitionPtr definition = RandomDefinition(*inventory, [&](const ItemDefinition& candidate) {
            return candidate.IsRarityAvailable(rarity) && filter(candidate);
        });
        if (!definition) return;
        auto item = std::make_shared<ItemInstance>(definition, rarity, level, grade);
        newItems.push_back(item);
        reward->AddReward(std::make_shared<ItemRewardInstance>(item));
    };
    std::shared_ptr<ItemTypesStatic> types = ItemTypesStatic::Instance();
    // A null type matches no definition, so a missing types object only leaves out the amulet and
    // the boots.
    const auto ofType = [](const std::shared_ptr<ItemTypeDefinition>& type) {
        return [type](const ItemDefinition& candidate) { return type && candidate.type == type; };
    };
    // These two are added whatever is equipped; the loop below adds an item only for slots that
    // are free.
    addRandom(ofType(types ? types->amulet : nullptr));
    addRandom(ofType(types ? types->boots : nullptr));
    for (ItemSlotType slot :
         {ItemSlotType::Weapon, ItemSlotType::Armor, ItemSlotType::RingLeft, ItemSlotType::RingRight}) {
        if (inventory->HasEquippedInSlot(slot)) continue;
        addRandom([slot](const ItemDefinition& candidate) {
            return candidate.type && candidate.type->IsAllowedInSlot(slot);
        });
    }
    // Scales with the averaged rarity: a compare value of 3 gives 600 Diamonds.
    reward->AddReward(Diamonds(rarity->compareValue * 200));

    // Only items the claim put into the inventory are equipped: a reward that could not be given in
    // full leaves nothing to equip.
    if (ClaimInFull(reward)) {
        for (const InventoryManager::ItemPtr& item : newItems) {
            // Compares addresses, so another owned item of the same definition does not count as
            // the new one.
            if (inventory->GetItems(true, [&item](const ItemInstance& owned) { return &owned == item.get(); }).empty())
                continue;
            // The type can be dereferenced because both kinds of filter given to addRandom reject
            // definitions without one. The item takes the first free slot it is allowed in and the
            // break keeps it to that one; if all are occupied it stays unequipped.
            for (ItemSlotType slot : item->Definition()->type->allowedSlots) {
                if (inventory->HasEquippedInSlot(slot)) continue;
                inventory->SetItemEquipped(slot, item);
                break;
            }
        }
    }
    engine::Log::Info(std::string(kLog) + "Necklace and amulet refund: " + std::to_string(newItems.size()) + " items");
    // The action is empty because the claim was already made above; the notice only shows the
    // reward.
    QueueNotice(NoticeContext("Refund", "We are sorry for problems with update.\nWe have refund for you:", reward,
                              NoticeContext::Action()));
}

} // namespace quarnis
