#pragma once
// A run of test rooms with the real run service: the room-loading world (worlds service, run data, the
// UI hub with its overlay, the room selector) with the run screen's view, a flow of combat rooms built
// from the "Hall_A" layout, whose exit has its door, sign and trigger area, and a player character
// stand-in. Every room signal is written into `log` as "<name>@<frame>".

#include "runs/levels/LevelExit.h"
#include "runs/levels/LevelFlowRecords.h"
#include "runs/levels/LocationExit.h"
#include "runs/run/GameLevelManager.h"
#include "runs/ui/GameViewController.h"
#include "runs/worlds/GameWorldDefinitionsTranslator.h"

#include "tests/combat/support/UnitFixture.h"
#include "tests/runs/levels/LevelLoadingFixture.h"

#include "economy/records/IGlobalRewardClaimer.h"

#include "persistence/savedata/AppDataSO.h"
#include "persistence/savedata/SaveData.h"

#include "combat/units/Enemy.h"

#include "engine/core/ConstructionBatch.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace quarnis::test {

// A player character stand-in whose coming level-up a test switches.
class LevelingPlayer : public TestPlayer {
public:
    bool goingToLevelUp = false;
    bool IsGoingToLevelUp() const override { return goingToLevelUp; }
};

// Claims every reward silently that it is not told to refuse, and records the claims.
class RoomRewardClaimer : public IGlobalRewardClaimer {
public:
    RoomRewardClaimer() { RegisterService<IGlobalRewardClaimer>(this); }
    ~RoomRewardClaimer() override { UnregisterService<IGlobalRewardClaimer>(this); }
    RoomRewardClaimer(const RoomRewardClaimer&) = delete;
    RoomRewardClaimer& operator=(const RoomRewardClaimer&) = delete;

    const std::shared_ptr<quarnis::WalletRewardClaimer>& WalletRewardClaimer() const override { return _wallet; }
    const std::shared_ptr<quarnis::WalletRewardClaimer>& WalletSilentRewardClaimer() const override { return _wallet; }
    const std::shared_ptr<IItemRewardClaimer>& ItemRewardClaimer() const override { return _items; }
    const std::shared_ptr<IItemRewardClaimer>& ItemSilentRewardClaimer() const override { return _items; }
    const std::shared_ptr<MultiRewardClaimer>& RewardClaimer() const override { return _multi; }
    const std::shared_ptr<MultiRewardClaimer>& SilentRewardClaimer() const override { return _multi; }
    bool CanBeFullyClaimed(const std::shared_ptr<IRewardInstance>& reward) override {
        return refused.count(reward.get()) == 0;
    }
    bool TryClaimSilently(const std::shared_ptr<IRewardInstance>& reward, bool) override {
        claimed.push_back(reward.get());
        return true;
    }
    bool TryClaimSilently(const std::shared_ptr<IRewardInstance>& reward, bool all,
                          std::shared_ptr<UpdatedCurrencyList>&, std::shared_ptr<UpdatedItemList>&) override {
        return TryClaimSilently(reward, all);
    }
    bool TryClaim(const std::shared_ptr<IRewardInstance>&) override { return false; }
    bool TryFakeClaim(const std::shared_ptr<IRewardInstance>&, bool) override { return false; }
    bool TryFakeClaimSilently(const std::shared_ptr<IRewardInstance>&, bool) override { return false; }
    bool TryFakeClaimSilently(const std::shared_ptr<IRewardInstance>&, bool, std::shared_ptr<UpdatedCurrencyList>&,
                              std::shared_ptr<UpdatedItemList>&) override {
        return false;
    }

    std::set<const IRewardInstance*> refused;
    std::vector<const IRewardInstance*> claimed;

private:
    std::shared_ptr<quarnis::WalletRewardClaimer> _wallet;
    std::shared_ptr<IItemRewardClaimer> _items;
    std::shared_ptr<MultiRewardClaimer> _multi;
};

class RoomRunFixture : public LevelLoadingFixture {
protected:
    RoomRunFixture() {
        // The room-loading world's fake run service steps aside for the real one.
        UnregisterService<IGameLevelManager>(&run);
        SaveData::AppData()->SetTutorialCompleted(true);
        auto translator = engine::Asset::CreateInstance<GameWorldDefinitionsTranslator>();
        translator->Definitions() = {world};
        GlobalData::UseEmptyRegistry(); // the fixture registers its data in code and needs no asset
        GlobalData::RegisterData<GameWorldDefinitionsTranslator>(translator);
        modes->SetCurrentNormalWorld(world);
        hall = Variant("Cave_A_1", "Hall_A");
        SetRooms(5);

        levels = engine::SceneObject::Create("Levels")->AddComponent<GameLevelManager>();
        levels->_DestroyProtectionType = DestroyProtectionType::None;
        Log(levels->LevelLoadStarted(), "LevelLoadStarted");
        Log(levels->UnitsSpawned(), "UnitsSpawned");
        Log(levels->LevelLoadCompleted(), "LevelLoadCompleted");
        Log(levels->StartGamePlay(), "StartGamePlay");
        Log(levels->LevelCleared(), "LevelCleared");
        Log(levels->LevelCompleted(), "LevelCompleted");
        Log(levels->LevelUnloaded(), "LevelUnloaded");
        levels->LevelPrepared().AddListener(base::signals::Signal<const RoomInfo*>::Callback::FromLambda(
            [this](const RoomInfo*) { Write("LevelPrepared"); }));
        levels->LevelExitReached().AddListener(base::signals::Signal<bool>::Callback::FromLambda(
            [this](bool next) { Write(next ? "LevelExitReached(next)" : "LevelExitReached(last)"); }));
        levels->RunFinished().AddListener(base::signals::Signal<RunResultType>::Callback::FromLambda(
            [this](RunResultType result) { Write("RunFinished " + std::to_string(static_cast<int>(result))); }));
        // Loaded after the log's listeners were added, so that the log sees each signal before the
        // service's own handlers dispatch the next one.
        levels->StartRoutine(levels->LoadingRoutine());
        driver.Step();
        {
            engine::ConstructionBatch batch;
            view = engine::SceneObject::Create("DungeonScreen")->AddComponent<GameViewController>();
            view->levelSelector = selector;
        }
        player = engine::SceneObject::Create("Hero")->AddComponent<LevelingPlayer>();
        player->GetSceneObject()->SetTag("Player");
        playerCollider = player->GetSceneObject()->AddComponent<engine::BoxCollider2D>();
        levels->SetPlayer(player);
    }

    // A flow of that many combat rooms, all built from the hall.
    void SetRooms(int count) {
        flow->flow.assign(static_cast<std::size_t>(count), LevelType{RoomType::CombatRoom, false});
        LevelDefinition definition(count, hall);
        definition.dispersions = {{0, count}};
        flow->levelVariants = {definition};
    }

    void Log(base::signals::Signal<>& signal, std::string name) {
        signal.AddListener(base::signals::Signal<>::Callback::FromLambda([this, name] {
            Write(name);
            if (name == "StartGamePlay") playingAtStart = levels->IsLevelPlaying();
        }));
    }
    void Write(const std::string& name) { log.push_back(name + "@" + std::to_string(engine::Time::FrameCount())); }

    // The names of the log, without frames.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const std::string& entry : log) names.push_back(entry.substr(0, entry.find('@')));
        return names;
    }
    // The frame of the nth entry of that name (from 0); -1 when there is none.
    long long FrameOf(const std::string& name, int nth = 0) const {
        for (const std::string& entry : log)
            if (entry.substr(0, entry.find('@')) == name && nth-- == 0)
                return std::stoll(entry.substr(entry.find('@') + 1));
        return -1;
    }
    int Count(const std::string& name) const {
        const std::vector<std::string> names = Names();
        return static_cast<int>(std::count(names.begin(), names.end(), name));
    }

    // Starts a classic run and runs it until its first room has been loaded.
    void StartRun() {
        levels->StartNormalRun(false);
        RunUntil("LevelLoadCompleted");
    }
    // Runs frames until the log holds that entry (at most five seconds).
    void RunUntil(const std::string& name, int count = 1) {
        for (int i = 0; i < 250 && Count(name) < count; ++i) driver.Step();
    }

    // A bare enemy that appears in the room now; one frame runs, so that it has started (an enemy's
    // start makes it Prepared, which would undo a death before it).
    Enemy* Spawn() {
        Enemy* enemy = engine::SceneObject::Create("Enemy")->AddComponent<Enemy>();
        driver.Step();
        return enemy;
    }

    LevelExit* Exit() const { return levels->CurrentLevelExit(); }
    LocationExit* Beyond() const { return Exit()->GetComponentInChildren<LocationExit>(true); }
    LevelExitVisual* Visual() const { return Exit()->GetComponentInChildren<LevelExitVisual>(true); }
    void WalkIntoExit() { Beyond()->OnTriggerEnter2D(playerCollider); }

    std::shared_ptr<LevelVariantSO> hall;
    GameLevelManager* levels = nullptr;
    GameViewController* view = nullptr;
    LevelingPlayer* player = nullptr;
    engine::BoxCollider2D* playerCollider = nullptr;
    std::vector<std::string> log;
    bool playingAtStart = false;
};

} // namespace quarnis::test
