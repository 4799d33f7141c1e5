#pragma once
// The run's loot: rolls the rewards of the whole run once and gives each room its share, spreads a
// room's share over its starting enemies, throws a dying enemy's drops with coins and experience orbs,
// and when the room is done prices the drops and flies them to the player character. The room's
// currencies and items reach the wallet only through the claim at the room's exit.

#include "runs/loot/AssetSprite.h"
#include "runs/loot/LootResource.h"
#include "runs/loot/LootVisual.h"
#include "runs/records/LootManagerRecord.h"

#include "economy/records/ABaseCurrencyDefinition.h"
#include "economy/rewards/RewardDivider.h"

#include "persistence/startup/ALoadableServiceManager.h"

#include "engine/core/Ref.h"
#include "engine/routines/Routine.h"

#include <memory>
#include <vector>

namespace quarnis {

class Enemy;
class GameLevelManager;
struct RoomInfo;

class LootManager : public ALoadableServiceManager<LootManager>, public LootManagerRecord {
public:
    static constexpr int HealthDropPercentage = 40;
    static constexpr int BossHealthDropPercentage = 30;
    static constexpr float MaterialDropSize = 1.8f;
    static constexpr float CoinSize = 0.5f;
    static constexpr float DropZ = -5.0f;
    static constexpr float DropRadius = 1.0f;
    static constexpr float BossDropRadius = 2.0f;
    static constexpr float BossRoomGatherDelay = 1.0f;
    static constexpr float GatherDelay = 0.1f;
    static constexpr float AfterClaimDelay = 0.05f;
    static constexpr float CameraPushBackSize = 0.4f;
    static constexpr float CameraPushInTime = 0.4f;
    static constexpr float CameraPushOutTime = 0.3f;

    // Authored data.
    std::shared_ptr<AssetSprite> healthLoot, moneyLoot, experienceLoot;
    // The currency of the coins.
    std::shared_ptr<ABaseCurrencyDefinition> mainCurrency;
    // Currencies that drop as rare material drops.
    std::vector<std::shared_ptr<ABaseCurrencyDefinition>> materialCurrencies;
    std::shared_ptr<RewardDivider> lootDivider;
    // Drops still flying to the player character.
    int flyInCounter = 0;

    // How often the run service asked for the run's set-up and the room's clearing.
    int expScalingInitializations = 0;
    int dropInitializations = 0;
    int lootListClearings = 0;

    void InitializeExpScaling();
    // Classic run: the world's run reward over the combat rooms and a boss roll per boss room. Daily
    // task: the task's reward spread by the flow's room weights. Other modes leave the run data alone.
    void InitializeDrops();
    void GenerateLoot(const RoomInfo* roomInfo);
    void PutSomeLootOnGround(Enemy* enemy);
    bool HasCurrentRoomAnyDrop() const { return !_roomDroppedLootResources.empty(); }
    // Prices the room's drops, flies them in and waits until every one has arrived.
    engine::Routine GainLoot();
    // Every object on the ground back to the pool; the flights still under way count as arrived.
    void ClearLootLists();
    // Shows the room's reward as gained in the displayed values and leaves it unclaimed.
    void FakeClaimForRoomRewards();

    bool LootCameraRunning() const { return _lootCameraRunning; }
    const std::shared_ptr<RewardDivider>& LootDivider() const { return lootDivider; }
    void SetLootDivider(std::shared_ptr<RewardDivider> divider) { lootDivider = std::move(divider); }
    LootVisualRecord* LootTemplate() const { return lootTemplate.Get(); }
    void SetLootTemplate(LootVisualRecord* visual) { lootTemplate = visual; }
    int FlyInCounter() const { return flyInCounter; }
    void SetFlyInCounter(int value) { flyInCounter = value; }

    int ExperiencePerRoom() const { return _experiencePerRoom; }
    int GoldPerRoom() const { return _goldPerRoom; }
    const std::vector<std::shared_ptr<LootResource>>& RoomDroppedLootResources() const {
        return _roomDroppedLootResources;
    }
    const std::vector<LootVisual*>& LootVisuals() const { return _lootVisuals; }

    // (expRequiredPerLevel + 100) / rooms, halves away from zero; 0 for no rooms.
    static int ExperiencePerRoom(float expRequiredPerLevel, int combatRoomsToMaxLevel);
    // (coinDrop / 100 + 1) × (gold ÷ coins), halves to even; 0 without coins.
    static int GoldPerCoin(float coinDrop, int goldPerRoom, int coinCount);
    // (xpGain / 100 + 1) × (experience ÷ orbs), rounded down; 0 without orbs.
    static int ExperiencePerOrb(float xpGain, int experiencePerRoom, int orbCount);

    void RegisterService() override;
    void UnregisterService() override;

    template <class V>
    void Fields(V& v) {
        ALoadableServiceManager<LootManager>::Fields(v);
        v("healthLoot", healthLoot);
        v("moneyLoot", moneyLoot);
        v("experienceLoot", experienceLoot);
        v("mainCurrency", mainCurrency);
        v("materialCurrencies", materialCurrencies);
        v("lootDivider", lootDivider);
        v("lootTemplate", lootTemplate);
        v("flyInCounter", flyInCounter);
    }

protected:
    engine::Routine ServiceLoadingRoutine() override;
    void OnDestroy() override;

private:
    void InitializeClassicDrops();
    void InitializeEventDrops();
    void PriceDrops();
    void StartAnimatingLootFlyIn();
    void CameraPushBack();
    void LootVisualInstantiate(const std::shared_ptr<LootResource>& resource, engine::Vector3 origin, float radius,
                               int index);
    engine::Routine ConnectToRunService();
    void Connect(bool add);
    bool IsClassicRun() const;

    engine::Ref<GameLevelManager> _run;
    bool _connected = false;
    bool _lootCameraRunning = false;
    int _goldPerRoom = 0;
    int _totalCoinVisualsCountOnGround = 0;
    int _totalExpVisualsCountOnGround = 0;
    int _experiencePerRoom = 0;
    std::vector<std::shared_ptr<LootResource>> _roomDroppedLootResources;
    std::vector<LootVisual*> _lootVisuals;
};

} // namespace quarnis
