/*
 * Surrounds a battle pass manager with the services, data and clock it needs, so that a test can
 * load it, act on it and read the outcome. The constructor registers the fakes and data, Load
 * creates the manager on top of them, and the destructor takes them down. Changes to the season
 * layout belong between construction and Load. Afterwards Room feeds in kills, while the claimer,
 * the window service and the tracked events collect what the manager and its windows do.
 */
#pragma once
// The battle pass's test world: a loaded save, the device clock at 2026-03-02 00:00 (local time equal
// to UTC), a timer service, a run service with its end-of-room queue, a reward claimer that records
// its claims, a window service that records what it opens, and a universal rotation of 14-day seasons
// from 2026-03-01 with three tiers (100, 200 and 300 kills) whose rewards are test leaves.

#include "meta/battlepass/BattlePassManager.h"
#include "meta/battlepass/BattlePassSO.h"
#include "meta/battlepass/BattlePassTierDefinition.h"
#include "meta/battlepass/UniversalBattlePassSeasonDefinition.h"

#include "tests/combat/support/FakeGameLevelManager.h"
#include "tests/economy/offers/OfferWorld.h"
#include "tests/economy/rewards/RewardDoubles.h"
#include "tests/persistence/savedata/SaveDataTest.h"
#include "tests/runs/ui/RecordingRewardClaimer.h"
#include "tests/services/support/FakeEndOfLevelQueue.h"

#include "services/records/EventBattlePass.h"

#include "economy/currencies/CurrencyDefinitionInt.h"
#include "economy/timers/LocalTimerManager.h"

#include "view/game/WindowProvider.h"
#include "view/windows/IWindowManager.h"
#include "view/windows/WindowDefinition.h"

#include "economy/records/CurrencyDefinitions.h"
#include "economy/records/IGlobalRewardClaimer.h"
#include "persistence/globaldata/GlobalData.h"
#include "persistence/remote/RemoteConfigFetcher.h"
#include "persistence/remote/RemoteConfigGlobalData.h"
#include "persistence/savedata/SaveData.h"
#include "persistence/startup/Game.h"

#include "core/services/EventAggregator.h"
#include "core/services/Services.h"

#include "base/runtime/Clock.h"
#include "base/runtime/DateTime.h"
#include "base/runtime/TimeSpan.h"
#include "engine/assets/Asset.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace quarnis::test {

class BattlePassWorld : public SaveDataTest {
protected:
    using DateTime = base::runtime::DateTime;
    using TimeSpan = base::runtime::TimeSpan;

    static DateTime At(int year, int month, int day) { return DateTime(year, month, day, 0, 0, 0); }

    // The order matters. The clock is installed before anything can read the time, and the fakes
    // are registered after the Game object is made, because that starts an empty registry.
    BattlePassWorld() : clock(std::make_shared<base::runtime::ManualClock>(At(2026, 3, 2))) {
        DateTime::SetClock(clock);
        engine::SceneObject::Create("Game")->AddComponent<Game>();
        LoadAll();
        engine::SceneObject* timers = engine::SceneObject::Create("Timers");
        // Inactive while it is set up, so that the interval is in place before the timer service
        // first runs.
        timers->SetActive(false);
        timers->AddComponent<LocalTimerManager>()->UpdateInterval = 1;
        timers->SetActive(true);
        driver.Step();
        RegisterService<IGlobalRewardClaimer>(&claimer);
        RegisterService<IWindowManager>(&windows);
        RegisterService<IEndOfLevelQueue>(&endOfRoom);
        RegisterService<IGameLevelManager>(&levels); // again: the game object above began a new registry
        claimWindow = engine::Asset::CreateInstance<WindowDefinition>();
        auto catalogue = engine::Asset::CreateInstance<WindowProvider>();
        // The catalogue passes each field with its name. The type test happens at compile time
        // because the assignment would not compile for fields of other types, and the name, known
        // only at run time, then picks the entry.
        auto set = [&](const char* name, auto& field) {
            if constexpr (std::is_same_v<std::decay_t<decltype(field)>, WindowProvider::Definition>)
                if (std::string(name) == "ClaimWindow") field = claimWindow;
        };
        catalogue->Fields(set);
        GlobalData::RegisterData<WindowProvider>(catalogue);
        remote = engine::Asset::CreateInstance<RemoteConfigGlobalData>();
        GlobalData::RegisterData(remote);
        gems->SetUniqueID("Gems");
        diamond->SetUniqueID("Diamond");
        auto currencies = engine::Asset::CreateInstance<CurrencyDefinitions>();
        currencies->Definitions() = {gems, diamond};
        GlobalData::RegisterData<CurrencyDefinitions>(currencies);
        universal = engine::Asset::CreateInstance<UniversalBattlePassSeasonDefinition>();
        universal->SetName("Universal");
        universal->definition = Layout();
        // One day before the clock's start, so a test begins inside the first season with 13 of
        // its 14 days left.
        universal->definition.universalStartDate.dateTime = At(2026, 3, 1);
        universal->definition.duration.timeSpan = TimeSpan::FromDays(14);
        Game::EventAggregator()->Register(onBattlePass);
    }
    // The registry and the event aggregator hold addresses of members, so these are withdrawn
    // here, before the members are destroyed. The clock is given back last, so the teardown still
    // runs on the test's time.
    ~BattlePassWorld() override {
        Game::EventAggregator()->Unregister(onBattlePass);
        UnregisterService<IEndOfLevelQueue>(&endOfRoom);
        UnregisterService<IWindowManager>(&windows);
        UnregisterService<IGlobalRewardClaimer>(&claimer);
        engine::World::Reset();
        DateTime::ResetClock();
    }

    // Three tiers needing 100, 200 and 300 kills; bonus tiers of 500 kills paying 50 gems, 2 of them.
    UniversalRemoteBattlePassSeasonDefinition Layout() {
        UniversalRemoteBattlePassSeasonDefinition layout;
        for (int tier = 1; tier <= 3; ++tier)
            layout.tierDefinitions.emplace_back(tier, std::make_shared<LeafDefinition>("free" + std::to_string(tier)),
                                                std::make_shared<LeafDefinition>("pass" + std::to_string(tier)),
                                                tier * 100);
        layout.bonusBankTiers = 2;
        layout.bonusBankCurrencies = {RangeWeightedCurrency(gems, 1, 1)};
        return layout;
    }
    // A season with fixed dates, as opposed to the universal rotation. It has two tiers of 300
    // kills with null rewards, so it suits checks of dates and progress and not of claims.
    static BattlePassSeasonDefinition Listed(const std::string& id, DateTime start, DateTime expiry, int index = 1) {
        BattlePassSeasonDefinition season;
        season.seasonId = id;
        season.seasonIndex = index;
        season.startDate.dateTime = start;
        season.expirationDate.dateTime = expiry;
        season.tierDefinitions.emplace_back(1, nullptr, nullptr, 300);
        season.tierDefinitions.emplace_back(2, nullptr, nullptr, 300);
        return season;
    }

    // The service made, its fields set by `configure`, and loaded; the season resolves once the remote
    // fetch finishes, which `finishFetch` does at once.
    template <class F>
    BattlePassManager* Load(F configure, bool finishFetch = true) {
        // The object stays inactive until its fields are set. The callback runs after the
        // defaults, so it can override any of them, and before the loading routine starts.
        engine::SceneObject* object = engine::SceneObject::Create("BattlePass");
        object->SetActive(false);
        manager = object->AddComponent<BattlePassManager>();
        manager->universalSeasonDefinition = universal;
        manager->seasonTimerListener->SetTimerID("BattlePassSeason", false);
        manager->remoteSeasonDefinitions.RemoteId = "bp_seasons";
        manager->remoteDefinitionData.RemoteId = "bp_data";
        manager->definitionData.skipTierPrice = CurrencyAmountInt(gems, 30);
        configure(*manager);
        object->SetActive(true);
        manager->StartRoutine(manager->LoadingRoutine());
        driver.Step();
        // Added after the loading step and before the fetch finishes, so seasonChanges leaves out
        // signals raised during that step but counts the season's start. With finishFetch false,
        // the caller finishes the fetch when it wants the season to begin.
        manager->SeasonStateChanged.AddListener(
            base::signals::Signal<>::Callback::FromLambda([this] { ++seasonChanges; }));
        if (finishFetch) RemoteConfigFetcher::FinishWithoutFetch();
        return manager;
    }
    BattlePassManager* Load() {
        return Load([](BattlePassManager&) {});
    }

    // One room: `kills` deaths reported, then the room ends.
    void Room(int kills) {
        for (int i = 0; i < kills; ++i) levels.enemyPreparedToDie.Dispatch(nullptr);
        endOfRoom.RunAll();
    }
    static BattlePassSO& Save() { return *SaveData::BattlePass(); }
    // Gives -1 when the service reports no remaining time for the season timer, which cannot be
    // confused with a timer that has 0 seconds left.
    double SeasonTimerSeconds() {
        TimeSpan left;
        return Service<ITimerManager>()->GetRemainingTimeSpan("BattlePassSeason", left) ? left.TotalSeconds() : -1;
    }

    std::shared_ptr<base::runtime::ManualClock> clock;
    // Both currencies are made before the constructor body runs, which gives them their ids and
    // lists them in the shared data.
    std::shared_ptr<CurrencyDefinitionInt> gems = engine::Asset::CreateInstance<CurrencyDefinitionInt>();
    std::shared_ptr<CurrencyDefinitionInt> diamond = engine::Asset::CreateInstance<CurrencyDefinitionInt>();
    std::shared_ptr<UniversalBattlePassSeasonDefinition> universal;
    std::shared_ptr<WindowDefinition> claimWindow;
    std::shared_ptr<RemoteConfigGlobalData> remote;
    RecordingClaimer claimer;
    RecordingWindows windows;
    FakeEndOfLevelQueue endOfRoom;
    FakeGameLevelManager levels;
    // Null until Load, and owned by the scene object that Load creates.
    BattlePassManager* manager = nullptr;
    int seasonChanges = 0;
    std::vector<EventBattlePass> tracked;
    // Copies each event, so tests can examine it after the sender is done with it. It captures
    // this, which is why the destructor unregisters it first.
    EventHandler<EventBattlePass> onBattlePass =
        EventHandler<EventBattlePass>::FromLambda([this](EventBattlePass& e) { tracked.push_back(e); });
};

} // namespace quarnis::test
