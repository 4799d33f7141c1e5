/*
 * Assembles the managers that loot depends on, fills the global data in code and runs their
 * loading before a test body starts. A test then goes on in a fixed order: StartWorld creates the
 * flow, EnterRoom puts a reward into the run data for one room, and Room packs that same flow with
 * the enemies for the loot manager. The remaining helpers build rewards and read results back,
 * from the gold inside a reward to the objects waiting in the pool. The managers are plain
 * pointers to components of scene objects, while data assets are held by shared pointers.
 */
#pragma once
// The small world of the loot service's tests: loaded saves, the run service, the run data, a normal
// world whose flow has the given room types, the pool "LootItems" filled from a loot object template,
// gold and one material currency, and enemies made on demand.

#include "runs/loot/LootManager.h"
#include "runs/loot/LootVisual.h"

#include "runs/levels/LevelFlowDefinition.h"
#include "runs/levels/RoomInfo.h"
#include "runs/levels/RoomType.h"
#include "runs/run/GameLevelManager.h"
#include "runs/rundata/RunDataManager.h"
#include "runs/worlds/GameModeManager.h"
#include "runs/worlds/GameWorld.h"
#include "runs/worlds/GameWorldDefinitionsTranslator.h"
#include "runs/worlds/GameWorldsDefinition.h"

#include "combat/records/Pools.h"
#include "combat/units/Enemy.h"
#include "combat/units/PlayerAttributesStatic.h"
#include "tests/combat/units/StatTest.h"
#include "tests/persistence/savedata/SaveDataTest.h"

#include "economy/currencies/BackendCurrencyDefinitionInt.h"
#include "economy/records/CurrencyAmountInt.h"
#include "economy/records/MultiRewardInstance.h"
#include "economy/rewards/ARewardTypeDivider.h"
#include "economy/rewards/CurrencyIntRewardDefinition.h"
#include "economy/rewards/CurrencyRewardsExtensionMethods.h"
#include "economy/rewards/RewardDivider.h"

#include "persistence/globaldata/GlobalData.h"
#include "persistence/savedata/AppDataSO.h"
#include "persistence/savedata/GameModeType.h"
#include "persistence/savedata/SaveData.h"

#include "combat/attack/PoolUtils.h"

#include "engine/assets/Resources.h"
#include "engine/core/SceneObject.h"
#include "engine/templates/Template.h"
#include "platform/spawnpool/SpawnPool.h"
#include "platform/spawnpool/SpawnPools.h"

#include <memory>
#include <string>
#include <vector>

namespace quarnis::test {

// Bucket i holds two gold leaves, i + 1 and 10, so that a room's entry shows whether it was summed.
// Without `yields` it gives the list back as it came, as a roll that yields nothing does.
class TwoLeafDivider : public ARewardTypeDivider {
public:
    // Has to be set before a division that yields, because each leaf is made from it; the fixture
    // does so in its constructor.
    std::shared_ptr<ABaseCurrencyDefinition> gold;
    bool yields = true;
    // Counts every call, including those that yield nothing, so a test can tell a division that
    // gave nothing from one that never took place.
    int divisions = 0;

    std::shared_ptr<RewardInstanceList> DivideToInstances(const std::shared_ptr<IRewardInstance>&, int count,
                                                          std::shared_ptr<RewardInstanceList> destList) override {
        ++divisions;
        if (!yields) return destList;
        auto buckets = std::make_shared<RewardInstanceList>();
        // For a count of 3 the buckets hold 1 and 10, 2 and 10, 3 and 10, which sum to 11, 12 and
        // 13. The sums differ, so a bucket can be recognised by its total, and a total of 11
        // cannot be confused with either leaf alone.
        for (int i = 0; i < count; ++i) {
            auto bucket = std::make_shared<MultiRewardInstance>();
            bucket->Rewards()->push_back(
                CurrencyRewardsExtensionMethods::ToRewardInstance(CurrencyAmountInt(gold, i + 1)));
            bucket->Rewards()->push_back(
                CurrencyRewardsExtensionMethods::ToRewardInstance(CurrencyAmountInt(gold, 10)));
            buckets->push_back(bucket);
        }
        return buckets;
    }
};

class LootFixture : public SaveDataTest {
protected:
    using Rooms = std::vector<RoomType>;

    // The members with initialisers, divider and lootDivider among them, already exist when this
    // body runs. The managers are still null and are created further down.
    LootFixture() {
        LoadAll();
        SaveData::AppData()->SetTutorialCompleted(true);
        // The root must be set before the Load of "LootItem" below, which looks the template up by
        // name.
        engine::Resources::SetAssetsRoot(std::string(QUARNIS_TEST_FIXTURES) + "/runs/loot");
        stats = engine::Asset::CreateInstance<PlayerAttributesStatic>();
        stats->health = StatOf(100.0f);
        stats->coinDrop = StatOf(0.0f);
        stats->xpGain = StatOf(0.0f);
        stats->healthRecovery = StatOf(0.0f);
        GlobalData::UseEmptyRegistry(); // the fixture registers its data in code and needs no asset
        GlobalData::RegisterData<PlayerAttributesStatic>(stats);

        gold = engine::Asset::CreateInstance<BackendCurrencyDefinitionInt>();
        gold->SetUniqueID("Gold");
        gems = engine::Asset::CreateInstance<BackendCurrencyDefinitionInt>();
        gems->SetUniqueID("Gems");
        // The divider can only get its currency here, since gold is created in this body and not
        // by an initialiser.
        divider->gold = gold;
        lootDivider->SingleTypeDividers.push_back(divider);

        engine::SceneObject* services = engine::SceneObject::Create("Services");
        services->AddComponent<Pools>();
        loot = engine::SceneObject::Create("Loot")->AddComponent<LootManager>();
        loot->_DestroyProtectionType = DestroyProtectionType::None;
        // gold and gems are the same objects that the rewards of GoldReward and Reward refer to,
        // so tests can compare a drop's currency definition with them directly.
        loot->mainCurrency = gold;
        loot->materialCurrencies = {gems};
        loot->lootDivider = lootDivider;
        loot->healthLoot = Holder("HealthLoot");
        loot->moneyLoot = Holder("MoneyLoot");
        loot->experienceLoot = Holder("ExperienceLoot");
        // The pool is filled from this component of the template's prototype. The chain has no
        // null check, so the template must exist and carry a LootVisual.
        loot->lootTemplate =
            engine::Resources::Load<engine::Template>("LootItem")->Prototype()->GetComponent<LootVisual>();
        levels = engine::SceneObject::Create("Levels")->AddComponent<GameLevelManager>();
        levels->_DestroyProtectionType = DestroyProtectionType::None;
        runData = engine::SceneObject::Create("RunData")->AddComponent<RunDataManager>();
        // All three loading routines are started before the single Step, which gives each of them
        // a frame to go on. The game mode and the pool are set up only after that frame.
        loot->StartRoutine(loot->LoadingRoutine());
        levels->StartRoutine(levels->LoadingRoutine());
        runData->StartRoutine(runData->LoadingRoutine());
        driver.Step();
        runData->SetCurrentGameModeType(GameModeType::Classic);
        // Comes last because it needs the Pools component and the loot template that were set up
        // above.
        PoolUtils::PrepareLootItemsPool();
    }

    static std::shared_ptr<AssetSprite> Holder(const std::string& name) {
        auto holder = engine::Asset::CreateInstance<AssetSprite>();
        holder->SetName(name);
        return holder;
    }
    // Makes the only kind of stat that SetStat accepts. The base is followed by a Refresh in both
    // helpers, so keep the two calls together.
    static std::shared_ptr<TestFloatStat> StatOf(float base) {
        auto stat = engine::Asset::CreateInstance<TestFloatStat>();
        stat->SetBase(base);
        stat->Refresh();
        return stat;
    }
    // Changes the stat object that is already registered, so a test can alter it after
    // construction without registering the attributes again. The cast is unchecked and holds only
    // for stats made by StatOf, which are health, coinDrop, xpGain and healthRecovery.
    static void SetStat(const PlayerAttributesStatic::Float& stat, float base) {
        auto& typed = static_cast<TestFloatStat&>(*stat);
        typed.SetBase(base);
        typed.Refresh();
    }

    // A normal world whose flow has these rooms; it becomes the current world.
    LevelFlowDefinition& StartWorld(const Rooms& rooms) {
        // The flow is kept in a member because Room and the tests read it later. The returned
        // reference points to the same object and lets a test adjust it after the world has become
        // current.
        flow = engine::Asset::CreateInstance<LevelFlowDefinition>();
        for (const RoomType type : rooms) flow->flow.push_back(LevelType{type});
        world = engine::Asset::CreateInstance<GameWorldNormal>();
        world->SetUniqueID("World");
        world->levelFlowDefinition = flow;
        auto worlds = engine::Asset::CreateInstance<GameWorldsDefinition>();
        worlds->normalWorlds.push_back(world);
        // Both lists and the translator hold the one world object, so a lookup through any of them
        // ends at the same definition.
        worlds->allWorlds = worlds->normalWorlds;
        GlobalData::RegisterData<GameWorldsDefinition>(worlds);
        auto translator = engine::Asset::CreateInstance<GameWorldDefinitionsTranslator>();
        translator->Definitions() = worlds->allWorlds;
        GlobalData::RegisterData<GameWorldDefinitionsTranslator>(translator);
        // The manager is created only after the worlds and the translator are registered, so both
        // can be found as soon as its loading starts.
        modes = engine::SceneObject::Create("Worlds")->AddComponent<GameModeManager>();
        modes->_DestroyProtectionType = DestroyProtectionType::None;
        modes->StartRoutine(modes->LoadingRoutine());
        // Selecting the world and applying it are two steps; the world has to be chosen first for
        // the second one to apply it.
        modes->SetCurrentNormalWorld(world);
        modes->ApplyCurrentWorld();
        return *flow;
    }

    std::shared_ptr<CurrencyIntRewardDefinition> GoldReward(int value) const {
        return std::make_shared<CurrencyIntRewardDefinition>(gold, value);
    }

    // The room about to be prepared is `room`, with this reward.
    void EnterRoom(int room, std::shared_ptr<IRewardInstance> reward = nullptr) {
        // The list is just long enough for the room, and the slots before it stay null. For room 1
        // it has two entries, null and the reward, and the next room number becomes 2. The room
        // index must not be negative. Without a reward argument the room's own slot is null as
        // well.
        auto rewards = std::make_shared<RunDataManager::RewardList>(static_cast<std::size_t>(room + 1));
        (*rewards)[static_cast<std::size_t>(room)] = std::move(reward);
        runData->SetGeneratedRewardsForRun(rewards);
        runData->SetNextRoomNumber(room + 1);
    }

    // The enemy stands where a new scene object is placed, and its loot list is left for the test
    // or the loot manager to fill.
    Enemy* MakeEnemy(const std::string& name = "Enemy", bool boss = false) {
        Enemy* enemy = engine::SceneObject::Create(name)->AddComponent<Enemy>();
        enemy->isBoss = boss;
        return enemy;
    }

    // Needs StartWorld first, since the flow pointer is null until then. The info only borrows the
    // flow, which the fixture keeps alive. The enemies keep the order in which they are given, and
    // the rules for boss rooms depend on it.
    RoomInfo Room(RoomType type, std::vector<Enemy*> enemies) const {
        RoomInfo info;
        info.RoomType = type;
        info.LevelFlowDefinition = flow.get();
        info.StartingEnemies = std::move(enemies);
        return info;
    }

    // The multi reward of the gold and gems leaves given.
    std::shared_ptr<MultiRewardInstance> Reward(int goldAmount, int gemsAmount) const {
        // An amount of zero or less adds no leaf, so Reward(0, 6) holds gems alone and Reward(0,
        // 0) is an empty multi reward, not null.
        auto reward = std::make_shared<MultiRewardInstance>();
        if (goldAmount > 0)
            reward->Rewards()->push_back(
                CurrencyRewardsExtensionMethods::ToRewardInstance(CurrencyAmountInt(gold, goldAmount)));
        if (gemsAmount > 0)
            reward->Rewards()->push_back(
                CurrencyRewardsExtensionMethods::ToRewardInstance(CurrencyAmountInt(gems, gemsAmount)));
        return reward;
    }

    // The sum of the gold leaves of a reward; -1 for none.
    int GoldOf(const std::shared_ptr<IRewardInstance>& reward) const {
        // Minus one keeps a missing reward apart from a reward without gold, which gives 0. The
        // first bucket of TwoLeafDivider gives 1 + 10 = 11.
        if (!reward) return -1;
        int total = 0;
        const auto leaves = CurrencyRewardsExtensionMethods::ExtractSpecificCurrencyRewards(reward, {gold}, nullptr);
        if (leaves)
            for (const auto& leaf : *leaves) total += leaf->CurrencyAmount()->GetValue<int>();
        return total;
    }

    // Looks the pool up anew on each call and keeps no pointer to it. The result may be null,
    // which WaitingInPool counts as nothing waiting.
    static platform::spawnpool::SpawnPool* LootPool() {
        return platform::spawnpool::SpawnPools::Get(Pools::LootItemsPoolID);
    }
    // Adds up the despawned objects over the templates of the pool, so objects on the ground or in
    // flight are not included. With 50 objects and 10 of them thrown it gives 40.
    static int WaitingInPool() {
        const platform::spawnpool::SpawnPool* pool = LootPool();
        int waiting = 0;
        if (pool != nullptr)
            for (const auto& templatePool : pool->TemplatePools())
                waiting += static_cast<int>(templatePool->DespawnedCount());
        return waiting;
    }

    std::shared_ptr<PlayerAttributesStatic> stats;
    std::shared_ptr<BackendCurrencyDefinitionInt> gold, gems;
    std::shared_ptr<TwoLeafDivider> divider = engine::Asset::CreateInstance<TwoLeafDivider>();
    std::shared_ptr<RewardDivider> lootDivider = engine::Asset::CreateInstance<RewardDivider>();
    // Null until StartWorld is called, as are world and modes.
    std::shared_ptr<LevelFlowDefinition> flow;
    std::shared_ptr<GameWorldNormal> world;
    LootManager* loot = nullptr;
    GameLevelManager* levels = nullptr;
    RunDataManager* runData = nullptr;
    GameModeManager* modes = nullptr;
};

} // namespace quarnis::test
