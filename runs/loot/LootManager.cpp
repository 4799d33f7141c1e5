/*
 * Carries a run's loot from planning to pick-up. At the start of a run the rewards are divided
 * among its rooms; when a room is prepared, its reward is handed to enemies as loot; as each enemy
 * becomes ready to loot, that loot and its coins and orbs fall to the ground. Coins and orbs are
 * counted while they drop and get their value only in GainLoot, which then flies the visuals in
 * and fake-claims the room's reward. The visual list, the drop list and the two counters belong to
 * one room and are shared by all these steps.
 */
#include "runs/loot/LootManager.h"

#include "runs/loot/ILootItem.h"
#include "runs/loot/LootResourceCurrency.h"
#include "runs/loot/LootResourceEquipment.h"
#include "runs/loot/LootResourceExperience.h"
#include "runs/loot/LootResourceHealing.h"

#include "runs/levels/IDailyTaskBundle.h"
#include "runs/levels/ILevelFlow.h"
#include "runs/levels/RoomInfo.h"
#include "runs/levels/RoomType.h"
#include "runs/run/GameLevelManager.h"
#include "runs/rundata/RunDataManager.h"
#include "runs/worlds/GameModeManager.h"
#include "runs/worlds/GameWorld.h"

#include "combat/records/Pools.h"
#include "combat/units/Enemy.h"
#include "combat/units/PlayerAttributesStatic.h"

#include "economy/currencies/CurrencyVisualIds.h"
#include "economy/records/CurrencyAmountInt.h"
#include "economy/records/CurrencyID.h"
#include "economy/records/CurrencyUtils.h"
#include "economy/records/ICurrencyAmount.h"
#include "economy/records/IGlobalRewardClaimer.h"
#include "economy/records/MultiRewardInstance.h"
#include "economy/rewards/CurrencyRewardsExtensionMethods.h"
#include "economy/rewards/RewardUtils.h"

#include "persistence/audio/SoundModel.h"
#include "persistence/globaldata/GlobalData.h"
#include "persistence/savedata/GameModeType.h"
#include "persistence/storage/AJsonFileStorage.h"
#include "persistence/storage/AssetConverter.h"
#include "persistence/storage/AssetDictionary.h"

#include "core/services/Services.h"
#include "core/services/WaitForService.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/audio/SoundMiddleware.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/routines/Waits.h"
#include "platform/spawnpool/SpawnPool.h"
#include "platform/spawnpool/SpawnPools.h"
#include "platform/tween/CameraTweens.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tweens.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <optional>
#include <string>

namespace quarnis {

ENGINE_REGISTER_TYPE(AssetSprite, "Quarnis.AssetSprite", "Quarnis", engine::Asset);
ENGINE_REGISTER_TYPE(LootManager, "Quarnis.LootManager", "Quarnis", engine::ScriptBehaviour, IHasLoadingRoutine);

namespace {

using RewardList = RunDataManager::RewardList;

// Takes the getter of an attribute as a member pointer. Missing stats or a missing attribute read
// as 0, which the pricing formulas treat as no bonus.
float StatValue(const PlayerAttributesStatic::Float& (PlayerAttributesStatic::*stat)() const) {
    const std::shared_ptr<PlayerAttributesStatic> stats = PlayerAttributesStatic::Instance();
    if (!stats) return 0.0f;
    const PlayerAttributesStatic::Float& attribute = ((*stats).*stat)();
    return attribute ? attribute->CurrentValue() : 0.0f;
}

const ILevelFlow* CurrentFlow() {
    const GameModeManager* worlds = Service<GameModeManager>();
    return worlds != nullptr ? worlds->CurrentFlow() : nullptr;
}

// A room number before the first room (the room before room 0) is no boss room.
bool IsBossRoom(const ILevelFlow& flow, int room) { return room >= 0 && flow.IsLevelBoss(room); }

// The list must not be empty; GenerateLoot returns before any draw when the room has no starting
// enemies.
Enemy* RandomEnemy(const std::vector<Enemy*>& enemies) {
    return enemies[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(enemies.size())))];
}

// A null entry among the enemies swallows the resource: it is not passed on to another enemy.
void Give(Enemy* enemy, std::shared_ptr<LootResource> resource) {
    if (enemy != nullptr) enemy->LootList().push_back(std::move(resource));
}

// A double amount outside the int range is clamped rather than thrown out of the room's preparation.
int IntAmount(const ICurrencyAmount& amount) {
    // Rounds to the nearest whole number, in the default rounding mode with halves to even, so 2.5
    // becomes 2 and 3.5 becomes 4. The clamp must come before the cast, since converting a double
    // outside the int range is undefined.
    const double value = std::nearbyint(amount.GetValue<double>());
    return static_cast<int>(std::clamp(value, static_cast<double>(std::numeric_limits<int>::min()),
                                       static_cast<double>(std::numeric_limits<int>::max())));
}

// Gold is recognised by its save id, not by comparing definition objects. A currency without a
// definition is not gold.
bool HasGoldSaveId(const LootResourceCurrency& currency) {
    if (!currency.CurrencyDefinition) return false;
    const std::optional<std::string> gold = CurrencyUtils::IDToSaveID(CurrencyID::Gold);
    return gold && currency.CurrencyDefinition->SaveID() == *gold;
}

} // namespace

// The manager is registered under two types, its own and LootManagerRecord, so it can be looked up
// by either. UnregisterService has to undo both.
void LootManager::RegisterService() {
    ALoadableServiceManager<LootManager>::RegisterService();
    ABaseServiceOf<LootManager>::RegisterService<LootManagerRecord>();
}

void LootManager::UnregisterService() {
    ALoadableServiceManager<LootManager>::UnregisterService();
    ABaseServiceOf<LootManager>::UnregisterService<LootManagerRecord>();
}

engine::Routine LootManager::ServiceLoadingRoutine() {
    const std::shared_ptr<AssetDictionary>& assets = AJsonFileStorage::GlobalAssetConverter().Dictionary();
    if (assets)
        for (const std::shared_ptr<AssetSprite>* holder : {&healthLoot, &experienceLoot, &moneyLoot})
            if (*holder) assets->AddEntry(*holder);
    // Connecting runs as a routine of its own, so loading finishes at once instead of waiting for
    // a run service that may register later.
    StartRoutine(ConnectToRunService());
    co_return;
}

engine::Routine LootManager::ConnectToRunService() {
    WaitForService<GameLevelManager> available;
    co_await available;
    _run = Service<GameLevelManager>();
    Connect(true);
}

void LootManager::OnDestroy() {
    // The listeners are bound to this object, so they must be gone before it is destroyed.
    Connect(false);
    ALoadableServiceManager<LootManager>::OnDestroy();
}

void LootManager::Connect(bool add) {
    GameLevelManager* run = _run.Get();
    // Asking for the state already held does nothing, so listeners are not added twice. With the
    // run service gone there is nothing left to detach from.
    if (run == nullptr || _connected == add) return;
    _connected = add;
    using PreparedCallback = base::signals::Signal<const RoomInfo*>::Callback;
    using EnemyCallback = IGameLevelManager::EnemySignal::Callback;
    // The callbacks are built the same way for adding and removing, so that removal can match what
    // was added.
    const PreparedCallback prepared = PreparedCallback::Bind(this, &LootManager::GenerateLoot);
    const EnemyCallback ready = EnemyCallback::Bind(this, &LootManager::PutSomeLootOnGround);
    if (add) {
        run->LevelPrepared().AddListener(prepared);
        run->EnemyReadyToLoot().AddListener(ready);
    } else {
        run->LevelPrepared().RemoveListener(prepared);
        run->EnemyReadyToLoot().RemoveListener(ready);
    }
}

bool LootManager::IsClassicRun() const {
    const RunDataManager* runData = Service<RunDataManager>();
    return runData != nullptr && runData->CurrentGameModeType() == GameModeType::Classic;
}

// ---- The run's rewards ----

int LootManager::ExperiencePerRoom(float expRequiredPerLevel, int combatRoomsToMaxLevel) {
    if (combatRoomsToMaxLevel < 1) return 0;
    // With 900 experience required and 20 rooms, (900 + 100) / 20 gives 50 per room. Halves round
    // away from zero.
    return static_cast<int>(std::round((expRequiredPerLevel + 100.0f) / static_cast<float>(combatRoomsToMaxLevel)));
}

void LootManager::InitializeExpScaling() {
    ++expScalingInitializations;
    const GameLevelManager* run = Service<GameLevelManager>();
    const ILevelFlow* flow = CurrentFlow();
    if (run == nullptr || flow == nullptr) {
        // Clears the value of an earlier run, so that orbs are not priced with it.
        _experiencePerRoom = 0;
        return;
    }
    const int rooms = flow->CombatRoomCountToMaxLevel();
    if (rooms < 1)
        engine::Log::Warning("[LootManager] The level flow has no combat rooms to the maximum level; the rooms give "
                             "no experience",
                             this);
    _experiencePerRoom = ExperiencePerRoom(run->expRequiredPerLevel, rooms);
}

void LootManager::InitializeDrops() {
    ++dropInitializations;
    const RunDataManager* runData = Service<RunDataManager>();
    if (runData == nullptr) return;
    // Only these two modes get rewards generated here; any other mode leaves the run data
    // untouched.
    if (runData->CurrentGameModeType() == GameModeType::Classic)
        InitializeClassicDrops();
    else if (runData->CurrentGameModeType() == GameModeType::DailyTask)
        InitializeEventDrops();
}

void LootManager::InitializeEventDrops() {
    RunDataManager* runData = Service<RunDataManager>();
    const GameModeManager* worlds = Service<GameModeManager>();
    // The cast yields null when the current bundle is no daily task, and the method then returns
    // below.
    const auto* task =
        worlds != nullptr ? dynamic_cast<const IDailyTaskBundle*>(worlds->CurrentBundle().get()) : nullptr;
    const ILevelFlow* flow = CurrentFlow();
    if (runData == nullptr || task == nullptr || flow == nullptr) return;
    const std::vector<int> weights = flow->GetLevelWeights();
    int total = 0;
    // A negative weight counts as 0, so it cannot take buckets away from other rooms.
    for (const int weight : weights) total += std::max(weight, 0);
    std::shared_ptr<IRewardDefinition> reward;
    if (!task->TryGetRewardForWorld(worlds->HighestReachedNormalWorld().get(), reward) || !reward) return;
    // The divider takes one bucket at least: rooms of no weight share nothing.
    std::shared_ptr<RewardInstanceList> buckets;
    // One bucket is made per unit of weight. Weights 0, 2, 1 ask for three: the first room gets
    // none, the second the first two, the third the last one.
    if (lootDivider && total > 0) buckets = lootDivider->DivideToInstances(*reward, total, nullptr);
    auto rewards = std::make_shared<RewardList>();
    rewards->reserve(weights.size());
    std::size_t next = 0;
    for (const int weight : weights) {
        auto multi = std::make_shared<MultiRewardInstance>();
        // The bucket index runs on across rooms, and the size check covers a divider that returns
        // fewer buckets than asked for.
        for (int i = 0; i < weight && buckets && next < buckets->size(); ++i)
            CurrencyRewardsExtensionMethods::SimplifyAndAdd(*multi, (*buckets)[next++]);
        // A room without weight still gets an empty reward, so that entry positions keep matching
        // the positions in the weights.
        rewards->push_back(std::move(multi));
    }
    runData->SetGeneratedRewardsForRun(std::move(rewards));
}

void LootManager::InitializeClassicDrops() {
    RunDataManager* runData = Service<RunDataManager>();
    if (runData == nullptr) return;
    auto rewards = std::make_shared<RewardList>();
    // The list is handed over while empty and filled afterwards through the shared pointer. An
    // early return below thus leaves the run with an empty list instead of that of an earlier run.
    runData->SetGeneratedRewardsForRun(rewards);
    const GameModeManager* worlds = Service<GameModeManager>();
    const std::shared_ptr<GameWorld> world = worlds != nullptr ? worlds->GetCurrentWorld() : nullptr;
    const ILevelFlow* flow = CurrentFlow();
    if (!world || !world->RunRewardsDefinition() || flow == nullptr) return;
    const int levels = flow->LevelCount();
    const std::vector<int> combat = flow->GetLevelsIndex(RoomType::CombatRoom);
    const std::vector<int> bosses = flow->GetLevelsIndex(RoomType::BossRoom);
    // The divider takes one bucket at least: a flow without combat rooms has nothing to divide.
    std::shared_ptr<RewardInstanceList> buckets;
    if (lootDivider && !combat.empty())
        buckets =
            lootDivider->DivideToInstances(*world->RunRewardsDefinition(), static_cast<int>(combat.size()), nullptr);
    // Besides the answer, this reports where the room stands in the list. For combat rooms that
    // position is the bucket's index: with combat rooms 1, 2 and 4, room 4 is at position 2 and
    // takes the third bucket.
    const auto contains = [](const std::vector<int>& rooms, int room, std::size_t& position) {
        for (position = 0; position < rooms.size(); ++position)
            if (rooms[position] == room) return true;
        return false;
    };
    rewards->reserve(static_cast<std::size_t>(levels + 1));
    // The upper bound is included, so 10 levels give 11 entries, for rooms 0 to 10.
    for (int room = 0; room <= levels; ++room) {
        std::size_t position = 0;
        std::shared_ptr<IRewardInstance> entry;
        if (contains(combat, room, position)) {
            if (buckets) {
                auto multi = std::make_shared<MultiRewardInstance>();
                if (position < buckets->size())
                    CurrencyRewardsExtensionMethods::SimplifyAndAdd(*multi, (*buckets)[position]);
                entry = multi;
            }
        } else if (contains(bosses, room, position)) {
            // The boss reward is not divided: each boss room gets a whole one, created anew.
            if (const std::shared_ptr<IRewardDefinition>& boss = world->BossRunRewardsDefinition()) {
                auto multi = std::make_shared<MultiRewardInstance>();
                CurrencyRewardsExtensionMethods::SimplifyAndAdd(*multi, boss->CreateReward(false));
                entry = multi;
            }
        }
        // Rooms that are neither combat nor boss rooms store a null entry, which keeps the list
        // index equal to the room number.
        rewards->push_back(std::move(entry));
    }
}

// ---- A room's loot ----

void LootManager::GenerateLoot(const RoomInfo* roomInfo) {
    // The counters are reset ahead of the room type test, so that a room without a fight does not
    // inherit the drop counts of the one before.
    _totalCoinVisualsCountOnGround = 0;
    _totalExpVisualsCountOnGround = 0;
    if (roomInfo == nullptr || (roomInfo->RoomType != RoomType::CombatRoom && roomInfo->RoomType != RoomType::BossRoom))
        return;
    _lootVisuals.clear();
    _roomDroppedLootResources.clear();
    const std::vector<Enemy*>& enemies = roomInfo->StartingEnemies;
    if (enemies.empty()) return;
    const GameLevelManager* run = Service<GameLevelManager>();
    const float healthChance = run != nullptr ? run->enemyHealthDropChance : 0.0f;
    // The comparison is strict and the roll starts at 0, so a chance of 0 never gives a drop,
    // while a chance of 5 succeeds on rolls 0 to 4.
    if (healthChance > static_cast<float>(engine::Random::Range(0, 100)))
        Give(RandomEnemy(enemies), std::make_shared<LootResourceHealing>(HealthDropPercentage, healthLoot));
    RunDataManager* runData = Service<RunDataManager>();
    const ILevelFlow* flow = roomInfo->LevelFlowDefinition != nullptr ? roomInfo->LevelFlowDefinition : CurrentFlow();
    if (runData != nullptr && flow != nullptr) {
        // The run data's numbers: the room being prepared, and the room before it.
        const int room = runData->CurrentRoomNumber();
        // This healing comes on top of the random one above, and its carrier is drawn separately,
        // so one enemy may hold several.
        if (IsBossRoom(*flow, room))
            Give(RandomEnemy(enemies), std::make_shared<LootResourceHealing>(BossHealthDropPercentage, healthLoot));
        // The room after a boss also gets a healing drop, unless that boss was on the last level.
        // In room 0 the previous number is -1, which IsBossRoom rejects before the flow is asked.
        if (IsBossRoom(*flow, room - 1) && !flow->IsLastLevel(room - 1))
            Give(RandomEnemy(enemies), std::make_shared<LootResourceHealing>(BossHealthDropPercentage, healthLoot));
    }
    const std::shared_ptr<IRewardInstance> reward = runData != nullptr ? runData->CurrentRoomReward() : nullptr;
    if (!reward) return;
    const bool bossRoom = roomInfo->RoomType == RoomType::BossRoom;
    if (mainCurrency) {
        // Only the first gold leaf is read. Its amount is not given to an enemy but kept as the
        // room's gold, which PriceDrops later splits among the coins.
        const auto gold =
            CurrencyRewardsExtensionMethods::ExtractSpecificCurrencyRewards(reward, {mainCurrency}, nullptr);
        if (gold && !gold->empty() && gold->front()) {
            const std::shared_ptr<ICurrencyAmount> amount = gold->front()->CurrencyAmount();
            if (amount) _goldPerRoom = IntAmount(*amount);
        }
    }
    const auto materials =
        CurrencyRewardsExtensionMethods::ExtractSpecificCurrencyRewards(reward, materialCurrencies, nullptr);
    // Stays null outside boss rooms and when no starting enemy is a boss; each material then draws
    // a random carrier of its own.
    Enemy* boss = nullptr;
    if (bossRoom)
        for (Enemy* enemy : enemies)
            if (enemy != nullptr && enemy->IsBoss()) {
                boss = enemy;
                break;
            }
    if (materials)
        for (const std::shared_ptr<ACurrencyRewardInstance>& leaf : *materials) {
            if (!leaf) continue;
            const std::shared_ptr<ICurrencyAmount> amount = leaf->CurrencyAmount();
            if (!amount) continue;
            // Unlike coins, which start at 0, a material drop carries its full amount from the
            // start, and one drop stands for the whole leaf.
            const CurrencyAmountInt material(amount->CurrencyDefinition(), IntAmount(*amount));
            const std::shared_ptr<CurrencyVisualIds> ids = GlobalData::Get<CurrencyVisualIds>();
            std::shared_ptr<engine::Sprite> sprite =
                material.CurrencyDefinition()
                    ? material.CurrencyDefinition()->GetSprite(ids ? ids->SmallSprite() : nullptr)
                    : nullptr;
            Enemy* carrier = boss != nullptr ? boss : RandomEnemy(enemies);
            Give(carrier, std::make_shared<LootResourceCurrency>(material, std::move(sprite), MaterialDropSize, true));
        }
    // A boss room's items go to its first starting enemy, whether or not that one is the boss.
    RewardUtils::ForEachLeaf(reward, [&](const std::shared_ptr<IRewardInstance>& leaf) {
        // Currency leaves fail this cast and are skipped, as they were dealt with above.
        const auto* itemReward = dynamic_cast<const ILootItemReward*>(leaf.get());
        if (itemReward == nullptr) return;
        Enemy* carrier = bossRoom ? enemies.front() : RandomEnemy(enemies);
        Give(carrier, std::make_shared<LootResourceEquipment>(itemReward->LootItem(), true));
    });
}

void LootManager::PutSomeLootOnGround(Enemy* enemy) {
    if (enemy == nullptr) return;
    std::vector<std::shared_ptr<LootResource>>& list = enemy->LootList();
    for (int i = 0, coins = enemy->NumberOfGoldDrops(); i < coins; ++i) {
        // The coin is worth 0 for now: its share depends on how many coins the whole room drops,
        // which is known only at gathering.
        list.push_back(
            std::make_shared<LootResourceCurrency>(CurrencyAmountInt(mainCurrency, 0), moneyLoot, CoinSize, false));
        ++_totalCoinVisualsCountOnGround;
    }
    // Experience orbs fall only in classic runs, matching PriceDrops, which computes orb
    // experience for that mode alone.
    if (IsClassicRun())
        for (int i = 0, orbs = enemy->NumberOfExpDrops(); i < orbs; ++i) {
            list.push_back(std::make_shared<LootResourceExperience>(0, experienceLoot));
            ++_totalExpVisualsCountOnGround;
        }
    const engine::Transform* root = enemy->LootFlyOutRoot();
    engine::Vector3 origin = root != nullptr ? root->Position() : enemy->GetTransform()->Position();
    origin.z = DropZ;
    const float radius = enemy->IsBoss() ? BossDropRadius : DropRadius;
    // Walking backwards lets each entry be erased without shifting those still to be visited: a
    // list of three is handled as 2, 1, 0 and ends empty.
    for (int i = static_cast<int>(list.size()) - 1; i >= 0; --i) {
        // This must be a copy of the pointer, not a reference into the list, because the entry is
        // erased before the loop body ends.
        const std::shared_ptr<LootResource> resource = list[static_cast<std::size_t>(i)];
        LootVisualInstantiate(resource, origin, radius, i);
        // Recorded even when no visual could be spawned, so that the resource is still priced.
        _roomDroppedLootResources.push_back(resource);
        list.erase(list.begin() + i);
    }
}

void LootManager::LootVisualInstantiate(const std::shared_ptr<LootResource>& resource, engine::Vector3 origin,
                                        float radius, int index) {
    // The two axes are drawn independently, so drops land in a square around the origin: a radius
    // of 2 allows offsets from -2 to 2 on each axis.
    const float dx = engine::Random::Range(-radius, radius);
    const float dy = engine::Random::Range(-radius, radius);
    LootVisualRecord* visualTemplate = lootTemplate.Get();
    platform::spawnpool::SpawnPool* pool = platform::spawnpool::SpawnPools::Get(Pools::LootItemsPoolID);
    if (visualTemplate == nullptr || pool == nullptr) return;
    // The visual appears at the enemy's position and only then falls towards its scattered landing
    // point.
    engine::Transform* spawned = pool->Spawn(visualTemplate->GetTransform(), origin, engine::Quaternion::Identity());
    LootVisual* visual = spawned != nullptr ? spawned->GetSceneObject()->GetComponent<LootVisual>() : nullptr;
    if (visual == nullptr) return;
    visual->SetData(resource);
    visual->InitFallOnGround({origin.x + dx, origin.y + dy, origin.z}, index);
    _lootVisuals.push_back(visual);
}

// ---- Gathering ----

int LootManager::GoldPerCoin(float coinDrop, int goldPerRoom, int coinCount) {
    if (coinCount < 1) return 0;
    // The division is between integers, so the remainder is dropped before the bonus applies. 100
    // gold over 7 coins is 14 each; a coin drop of 20 makes that 16.8, rounded to 17.
    const float value = (coinDrop / 100.0f + 1.0f) * static_cast<float>(goldPerRoom / coinCount);
    return static_cast<int>(std::nearbyint(value));
}

int LootManager::ExperiencePerOrb(float xpGain, int experiencePerRoom, int orbCount) {
    if (orbCount < 1) return 0;
    // As with coins, except that the result is cut down: 100 experience over 7 orbs with a gain of
    // 20 gives 16.8, and so 16.
    return static_cast<int>(std::floor((xpGain / 100.0f + 1.0f) * static_cast<float>(experiencePerRoom / orbCount)));
}

void LootManager::PriceDrops() {
    // The counts have to be final here, since every coin gets the same value, computed from the
    // room's total. The attributes are read now too, so bonuses gained during the fight count.
    const int gold =
        GoldPerCoin(StatValue(&PlayerAttributesStatic::CoinDrop), _goldPerRoom, _totalCoinVisualsCountOnGround);
    const int experience = IsClassicRun() ? ExperiencePerOrb(StatValue(&PlayerAttributesStatic::XpGain),
                                                             _experiencePerRoom, _totalExpVisualsCountOnGround)
                                          : 0;
    for (const std::shared_ptr<LootResource>& drop : _roomDroppedLootResources) {
        if (auto* currency = dynamic_cast<LootResourceCurrency*>(drop.get())) {
            // Rare currency drops keep the amount they were made with, except gold, which always
            // takes the per-coin value.
            if (!currency->IsRare || HasGoldSaveId(*currency)) currency->Value = gold;
        } else if (auto* orb = dynamic_cast<LootResourceExperience*>(drop.get())) {
            orb->ExperienceAmount = experience;
        }
    }
}

// The order matters: prices are set before the visuals fly in, and the room's reward is claimed
// only once the flight is over.
engine::Routine LootManager::GainLoot() {
    PriceDrops();
    const RunDataManager* runData = Service<RunDataManager>();
    const ILevelFlow* flow = CurrentFlow();
    const bool bossRoom = runData != nullptr && flow != nullptr && IsBossRoom(*flow, runData->CurrentRoomNumber());
    const engine::Seconds delay{bossRoom ? BossRoomGatherDelay : GatherDelay};
    co_await delay;
    StartAnimatingLootFlyIn();
    // Waits as long as a visual is still counted as flying. When nothing was on the ground the
    // counter is 0 and the wait ends at once.
    const engine::While flying{[this] { return flyInCounter >= 1; }};
    co_await flying;
    FakeClaimForRoomRewards();
    const engine::Seconds afterClaim{AfterClaimDelay};
    co_await afterClaim;
}

void LootManager::StartAnimatingLootFlyIn() {
    // Starts from 0 so that a count left by an earlier gathering cannot prolong the wait in
    // GainLoot.
    flyInCounter = 0;
    if (SoundModel* sounds = SoundModel::Instance())
        if (!sounds->CollectCoinsInGame.empty()) engine::SoundMiddleware::PlaySoundOnce(sounds->CollectCoinsInGame);
    bool started = false;
    while (!_lootVisuals.empty()) {
        LootVisual* visual = _lootVisuals.back();
        // Removed before the alive check, so visuals destroyed in the meantime leave the list too
        // and the loop always ends.
        _lootVisuals.pop_back();
        if (!engine::IsAlive(visual)) continue;
        visual->InitGrab();
        ++flyInCounter;
        started = true;
    }
    // A gathering that set nothing in motion leaves the camera alone.
    if (started) CameraPushBack();
}

void LootManager::CameraPushBack() {
    GameLevelManager* run = Service<GameLevelManager>();
    engine::Camera* camera = run != nullptr ? run->LevelCamera() : nullptr;
    if (camera == nullptr) return;
    _lootCameraRunning = true;
    // The size is read before the tweens begin, so the second one returns to exactly this value.
    const float size = camera->OrthographicSize();
    platform::tween::Sequence push = platform::tween::Tweens::NewSequence();
    push.Append(platform::tween::CameraTweens::OrthoSize(camera, size - CameraPushBackSize, CameraPushInTime)
                    .SetEase(platform::tween::Ease::InBack));
    push.Append(platform::tween::CameraTweens::OrthoSize(camera, size, CameraPushOutTime)
                    .SetEase(platform::tween::Ease::OutBack));
    // The flag is cleared on both paths, when the sequence runs to its end and when it is killed
    // early; otherwise it could stay set.
    push.AppendCallback([this] { _lootCameraRunning = false; });
    // A camera gone with its room ends the push-back too.
    push.OnKill([this] { _lootCameraRunning = false; });
}

void LootManager::FakeClaimForRoomRewards() {
    const RunDataManager* runData = Service<RunDataManager>();
    const std::shared_ptr<IRewardInstance> reward = runData != nullptr ? runData->CurrentRoomReward() : nullptr;
    if (!reward) return;
    IGlobalRewardClaimer* claimer = Service<IGlobalRewardClaimer>();
    // A reward that cannot be claimed in full is not fake-claimed in part; the method simply
    // leaves it.
    if (claimer == nullptr || !claimer->CanBeFullyClaimed(reward)) return;
    claimer->TryFakeClaim(reward, true);
    // The reset follows directly, so that the fake claim does not leave the room's reward marked
    // as claimed.
    RewardUtils::ResetClaimedState(reward);
}

void LootManager::ClearLootLists() {
    ++lootListClearings;
    // Visuals may have been destroyed since they were listed, so only living ones are sent back;
    // the pointers are then dropped along with the priced resources.
    for (LootVisual* visual : _lootVisuals)
        if (engine::IsAlive(visual)) visual->DespawnLoot();
    _lootVisuals.clear();
    _roomDroppedLootResources.clear();
    // Drops taken back while flying never arrive: a gathering that waits for them ends.
    flyInCounter = 0;
}

} // namespace quarnis
