/*
 * Tests the run manager's state and queries without playing a full room: its services, the run and
 * room signals, actions put off to the end of a frame, the level mode, targeting, bullet managers
 * and visibility. Tests drive it by dispatching its own signals and stepping the driver, then read
 * the result back through its accessors. Enemies reach the queries through the current level mode,
 * so targeting tests build them first, hand them to ModeWith, place any walls and step before
 * asking about sight lines.
 */
#include "runs/run/GameLevelManager.h"

#include "runs/levels/LevelMode.h"
#include "runs/ui/GameViewController.h"

#include "tests/combat/support/UnitFixture.h"

#include "combat/attack/BulletManager.h"
#include "combat/units/Enemy.h"

#include "core/services/Services.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Layers.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "platform/behaviour/GlobalVariables.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

constexpr int kEnemyLayer = 8;
constexpr int kWallLayer = 9;

// A level mode with set multipliers that counts its disposals.
class TestLevelMode : public LevelMode {
public:
    // A null counter turns the counting off, which suits the tests that need only the multipliers.
    explicit TestLevelMode(int* disposals = nullptr) : _disposals(disposals) {}
    float damage = 2.0f;
    float health = 3.0f;
    float GetCurrentDmgMultiplier() const override { return damage; }
    float GetCurrentHpMultiplier() const override { return health; }
    void Dispose() override {
        if (_disposals) ++*_disposals;
    }

private:
    int* _disposals;
};

class GameLevelManagerTest : public UnitFixture {
protected:
    GameLevelManagerTest() {
        // The fixture's fake run service steps aside for the real one.
        UnregisterService<IGameLevelManager>(&level);
        engine::Layers::SetName(kEnemyLayer, "Enemy");
        engine::Layers::SetName(kWallLayer, "Wall");
        levels = engine::SceneObject::Create("Levels")->AddComponent<GameLevelManager>();
        levels->_DestroyProtectionType = DestroyProtectionType::None;
        // The mask holds one bit per layer, 256 for layer 8 and 512 for layer 9, so sight lines
        // can meet both enemies and walls. Without the wall bit no enemy in these tests would
        // count as hidden.
        levels->blockTargetingMask = engine::LayerMask((1 << kEnemyLayer) | (1 << kWallLayer));
    }

    // A test has to call this before it looks the manager up as a service; until the routine has
    // run, those lookups return null.
    void Load() { levels->StartRoutine(levels->LoadingRoutine()); }

    // A ready enemy at (x, y) with a unit box on the enemy layer.
    Enemy* EnemyAt(float x, float y) {
        Enemy* enemy = Make<Enemy>();
        enemy->SetReady(true);
        enemy->GetTransform()->SetPosition(engine::Vector3(x, y, 0.0f));
        enemy->GetSceneObject()->SetLayer(kEnemyLayer);
        // The box reaches half a unit to each side of the position, so an enemy at x = 3 begins at
        // x = 2.5. The wall positions in the tests count on this.
        enemy->GetSceneObject()->AddComponent<engine::BoxCollider2D>()->SetSize(engine::Vector2(1.0f, 1.0f));
        return enemy;
    }

    void WallAt(float x, float y) {
        engine::SceneObject* wall = engine::SceneObject::Create("Wall");
        wall->SetLayer(kWallLayer);
        wall->GetTransform()->SetPosition(engine::Vector3(x, y, 0.0f));
        // Two units wide and 0.2 high, so a wall at (0, 0.5) covers x from -1 to 1 and y from 0.4
        // to 0.6.
        wall->AddComponent<engine::BoxCollider2D>()->SetSize(engine::Vector2(2.0f, 0.2f));
    }

    // The enemies given register with a new classic mode that becomes current.
    std::shared_ptr<TestLevelMode> ModeWith(const std::vector<Enemy*>& enemies) {
        auto mode = std::make_shared<TestLevelMode>();
        for (Enemy* enemy : enemies) mode->RegisterEnemy(enemy);
        // The mode is handed over with its enemies already in it, and the one set before it is
        // disposed. The caller gets a shared pointer to the same mode.
        levels->SetLevelMode(mode);
        return mode;
    }

    // Room play starts after the start delay.
    void StartPlaying() {
        levels->LevelLoadCompleted().Dispatch();
        // With the default delay of 1 second, 40 frames are too few and 60 are enough, as the
        // start delay test below confirms.
        driver.Run(60);
        ASSERT_TRUE(levels->IsLevelPlaying());
    }

    GameLevelManager* levels = nullptr;
};

TEST_F(GameLevelManagerTest, ANewServiceHasTheTableDefaults) {
    // The fixture has changed only the protection type and the targeting mask, and Load has not
    // run, so these values come from creating the component alone.
    const GameLevelManager& fresh = *levels;
    EXPECT_FLOAT_EQ(fresh.defaultPlayerTimeBetweenShots, 0.5f);
    EXPECT_FLOAT_EQ(fresh.startGameDelay, 1.0f);
    EXPECT_FLOAT_EQ(fresh.playerLevelUpThresholdExperience, 1065.0f);
    EXPECT_FLOAT_EQ(fresh.enemyHealthDropChance, 15.0f);
    EXPECT_FLOAT_EQ(fresh.expRequiredPerLevel, 17000.0f);
    EXPECT_FLOAT_EQ(fresh.dynamicUnitWorldHeight, 5.0f);
    EXPECT_FLOAT_EQ(fresh.staticUnitWorldHeight, 2.0f);
    EXPECT_FLOAT_EQ(fresh.sacrificeHealthMultiplierCost, 0.2f);
    EXPECT_FLOAT_EQ(fresh.playerInvincibilityTimeWhenHitOneHundredPercent, 1.0f);
}

TEST_F(GameLevelManagerTest, SpawnOffsetsFollowTheUnitType) {
    // The offsets 5 and 2 match the dynamic and static unit heights checked above, and Trap is the
    // one listed type with the static height. The cast 42 covers a value without a case of its
    // own, which gets 0.
    const struct {
        UnitType type;
        float offset;
    } cases[] = {{UnitType::None, 5.0f},           {UnitType::Air, 5.0f},    {UnitType::Ranged, 5.0f},
                 {UnitType::Melee, 5.0f},          {UnitType::Hybrid, 5.0f}, {UnitType::Trap, 2.0f},
                 {static_cast<UnitType>(42), 0.0f}};
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(levels->GetUnitSpawnOffset(c.type), c.offset) << static_cast<int>(c.type);
}

TEST_F(GameLevelManagerTest, RegistersUnderItsTypeTheInterfaceAndThePoolsRecordOnceLoaded) {
    EXPECT_EQ(Service<GameLevelManager>(), nullptr);
    EXPECT_EQ(Service<IGameLevelManager>(), nullptr);
    Load();
    driver.Step();
    EXPECT_EQ(Service<GameLevelManager>(), levels);
    EXPECT_EQ(Service<IGameLevelManager>(), static_cast<IGameLevelManager*>(levels));
    EXPECT_EQ(Service<GameLevelManagerRecord>(), static_cast<GameLevelManagerRecord*>(levels));
    // The lookups follow with no step between, so all three registrations must go as part of the
    // destruction. One left behind would hand out a destroyed component.
    engine::Object::DestroyImmediate(levels->GetSceneObject());
    EXPECT_EQ(Service<GameLevelManager>(), nullptr);
    EXPECT_EQ(Service<IGameLevelManager>(), nullptr);
    EXPECT_EQ(Service<GameLevelManagerRecord>(), nullptr);
}

TEST_F(GameLevelManagerTest, RunPlayingChangedFollowsEachChangeOfIsRunPlaying) {
    Load();
    std::vector<std::string> seen;
    levels->RunPlayingChanged().AddListener(base::signals::Signal<bool>::Callback::FromLambda([&](bool value) {
        // Reading IsRunPlaying inside the listener pins the order: the flag has to change before
        // the signal goes out, or the first entry would read "true/idle".
        seen.push_back(std::string(value ? "true" : "false") + "/" + (levels->IsRunPlaying() ? "playing" : "idle"));
    }));
    levels->RunStarted().Dispatch();
    levels->RunFinished().Dispatch(RunResultType::Died);
    EXPECT_EQ(seen, (std::vector<std::string>{"true/playing", "false/idle"}));
}

TEST_F(GameLevelManagerTest, RoomPlayStartsAfterTheStartDelayAndEndsWhenTheRoomIsLeftOrReloaded) {
    Load();
    int starts = 0;
    levels->StartGamePlay().AddListener(GameLevelManager::Action::FromLambda([&] { ++starts; }));
    levels->LevelLoadCompleted().Dispatch();
    // Checks at 40 and at 60 frames enclose the delay without tying the test to one exact frame.
    driver.Run(40);
    EXPECT_FALSE(levels->IsLevelPlaying());
    driver.Run(20);
    EXPECT_TRUE(levels->IsLevelPlaying());
    EXPECT_EQ(starts, 1);
    // Unloading ends play within the dispatch, with no step needed. The second StartPlaying shows
    // that a later room gets a delay of its own, and that a new load ends play just as promptly.
    levels->LevelUnloaded().Dispatch();
    EXPECT_FALSE(levels->IsLevelPlaying());
    StartPlaying();
    levels->LevelLoadStarted().Dispatch();
    EXPECT_FALSE(levels->IsLevelPlaying());
}

TEST_F(GameLevelManagerTest, EndOfLevelActionsRunOncePerActionAtTheEndOfTheFrameThePlayStopped) {
    Load();
    StartPlaying();
    std::vector<std::string> log;
    struct Writer {
        std::vector<std::string>* log;
        void A() { log->push_back("A"); }
        void B() { log->push_back("B"); }
    } writer{&log};
    using Action = GameLevelManager::Action;
    // Each Bind call makes a new Action, so the three for A must be recognised as equal by their
    // object and method. Four calls therefore leave two entries, which run in the order they were
    // first added.
    for (int i = 0; i < 3; ++i) levels->DoOnEndOfLevel(Action::Bind(&writer, &Writer::A));
    levels->DoOnEndOfLevel(Action::Bind(&writer, &Writer::B));
    driver.Run(5);
    EXPECT_TRUE(log.empty());
    levels->LevelUnloaded().Dispatch();
    driver.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"A", "B"}));
    // Further frames add nothing, since the list is emptied once its actions have run.
    driver.Run(3);
    EXPECT_EQ(log.size(), 2u);
    EXPECT_EQ(levels->EndOfLevelActionCount(), 0u);
}

TEST_F(GameLevelManagerTest, EndOfRunActionsOutsideARunRunAtTheEndOfTheFrameOfTheCall) {
    Load();
    int calls = 0;
    levels->DoOnEndOfRun(GameLevelManager::Action::FromLambda([&] { ++calls; }));
    EXPECT_EQ(calls, 0);
    driver.Step();
    EXPECT_EQ(calls, 1);
    // In a run they wait for its end.
    levels->RunStarted().Dispatch();
    // The count stays at 1 through three frames of the run. It reaches 2 only after RunFinished
    // and the end of that frame.
    levels->DoOnEndOfRun(GameLevelManager::Action::FromLambda([&] { ++calls; }));
    driver.Run(3);
    EXPECT_EQ(calls, 1);
    levels->RunFinished().Dispatch(RunResultType::Surrender);
    driver.Step();
    EXPECT_EQ(calls, 2);
}

TEST_F(GameLevelManagerTest, WithoutALevelModeTheMultipliersAreOneWithOneWarningPerRun) {
    engine::LogCapture capture;
    EXPECT_FLOAT_EQ(levels->GetCurrentDmgMultiplier(), 1.0f);
    EXPECT_FLOAT_EQ(levels->GetCurrentHpMultiplier(), 1.0f);
    EXPECT_FLOAT_EQ(levels->GetCurrentDmgMultiplier(), 1.0f);
    // Three reads, two of damage and one of health, log a single line, so both getters share one
    // warning.
    EXPECT_EQ(capture.Count("[GameLevelManager] There is no level mode; the enemy multipliers are 1"), 1u);
    ModeWith({});
    EXPECT_FLOAT_EQ(levels->GetCurrentDmgMultiplier(), 2.0f);
    EXPECT_FLOAT_EQ(levels->GetCurrentHpMultiplier(), 3.0f);
}

TEST_F(GameLevelManagerTest, SettingALevelModeDisposesTheOldOneAndNoneKeepsIt) {
    int disposals = 0;
    auto first = std::make_shared<TestLevelMode>(&disposals);
    levels->SetLevelMode(first);
    levels->SetLevelMode(nullptr);
    // Passing null is ignored, so the first mode stays current and is not disposed.
    EXPECT_EQ(levels->CurrentLevelMode(), first.get());
    EXPECT_EQ(disposals, 0);
    // The replacement takes no counter, so a later disposal of it cannot reach this test's local
    // variable.
    levels->SetLevelMode(std::make_shared<TestLevelMode>());
    EXPECT_EQ(disposals, 1);
    EXPECT_NE(levels->CurrentLevelMode(), first.get());
}

TEST_F(GameLevelManagerTest, AwakenEnemiesRegisterWithTheCurrentModeAndTheListIsKept) {
    Load();
    // The mode has to be current before the enemies are made, because they register themselves
    // with whichever mode is current as they awaken. Nothing here calls RegisterEnemy.
    auto mode = ModeWith({});
    Enemy* first = EnemyAt(1.0f, 0.0f);
    Enemy* second = EnemyAt(2.0f, 0.0f);
    // This is a reference, not a copy. Its contents change under the holder when an enemy goes,
    // here from two entries to one in the same vector.
    const std::vector<Enemy*>& enemies = levels->CurrentEnemies();
    EXPECT_EQ(enemies, (std::vector<Enemy*>{first, second}));
    // The same kept list answers again, without the destroyed enemy.
    engine::Object::DestroyImmediate(first->GetSceneObject());
    EXPECT_EQ(&levels->CurrentEnemies(), &enemies);
    EXPECT_EQ(enemies, (std::vector<Enemy*>{second}));
}

TEST_F(GameLevelManagerTest, TheAutoAimTargetIsTheNearestVisibleEnemyElseTheNearestHiddenOne) {
    Load();
    TestPlayer* player = Make<TestPlayer>();
    levels->SetPlayer(player);
    Enemy* far = EnemyAt(3.0f, 0.0f);    // squared distance 9
    Enemy* near = EnemyAt(-2.0f, 0.0f);  // squared distance 4
    Enemy* hidden = EnemyAt(0.0f, 1.0f); // squared distance 1, behind a wall
    // The wall starts at y = 0.4 and the hidden enemy's box at y = 0.5, so a line from the player
    // at the origin meets the wall first.
    WallAt(0.0f, 0.5f);
    ModeWith({far, near, hidden});
    driver.Step();
    EXPECT_TRUE(levels->IsVisibleByPlayer(near->GetSceneObject()));
    EXPECT_FALSE(levels->IsVisibleByPlayer(hidden->GetSceneObject()));
    // Hidden has the smallest squared distance, 1, yet near wins with 4: being visible counts
    // before being close. Far is visible too, but loses with 9.
    EXPECT_EQ(levels->FindClosestPreferablyVisibleEnemyToPlayer(), near);
    // An enemy that is not ready and one that cannot be targeted both drop out. Only the one
    // behind the wall is left, and the query returns it rather than nothing.
    far->SetReady(false);
    near->SetCanBeTargeted(false);
    EXPECT_EQ(levels->FindClosestPreferablyVisibleEnemyToPlayer(), hidden);
    levels->SetPlayer(nullptr);
    EXPECT_EQ(levels->FindClosestPreferablyVisibleEnemyToPlayer(), nullptr);
}

TEST_F(GameLevelManagerTest, AmongHiddenEnemiesAtEqualDistanceTheFirstIsTheTarget) {
    Load();
    TestPlayer* player = Make<TestPlayer>();
    levels->SetPlayer(player);
    Enemy* first = EnemyAt(0.0f, 2.0f);
    Enemy* second = EnemyAt(0.0f, -2.0f);
    // Each wall ends at distance 1.1 and each enemy's box starts at 1.5, so both are hidden at a
    // squared distance of 4. A tie must not replace the candidate already found.
    WallAt(0.0f, 1.0f);
    WallAt(0.0f, -1.0f);
    ModeWith({first, second});
    driver.Step();
    EXPECT_EQ(levels->FindClosestPreferablyVisibleEnemyToPlayer(), first);
}

TEST_F(GameLevelManagerTest, ThresholdQueriesIncludeTheEdgeAndClosestEnemySkipsIgnoredAndHiddenOnes) {
    Load();
    TestUnit* target = MakeUnit();
    Enemy* edge = EnemyAt(3.0f, 0.0f);
    Enemy* inside = EnemyAt(-1.0f, 0.0f);
    Enemy* outside = EnemyAt(0.0f, 3.5f);
    ModeWith({edge, inside, outside});
    driver.Step();
    // The enemy at exactly 3 is included and the one at 3.5 is not. The result keeps the order of
    // registration, so edge comes before the nearer inside.
    EXPECT_EQ(levels->FindEnemiesByThresholdDistance(target, 3.0f), (std::vector<DamagableUnit*>{edge, inside}));
    EXPECT_TRUE(levels->FindEnemiesByThresholdDistance(nullptr, 3.0f).empty());

    const engine::Vector3 origin(0.0f, 0.0f, 0.0f);
    EXPECT_EQ(levels->FindClosestEnemy(origin, {}), inside);
    EXPECT_EQ(levels->FindClosestEnemy(origin, {inside}), edge);
    // This wall covers x from 0.5 to 2.5 and cuts the line to edge at 3. The line straight up
    // stays free, so the farther enemy at 3.5 is returned.
    WallAt(1.5f, 0.0f);
    driver.Step();
    EXPECT_EQ(levels->FindClosestEnemy(origin, {inside}), outside);
}

TEST_F(GameLevelManagerTest, BulletManagersAreReusedOnceFreedAndNoneComeWithoutATemplate) {
    TestUnit* shooter = MakeUnit();
    EXPECT_EQ(levels->CreateUnitBulletManager(shooter, nullptr), nullptr);
    levels->bulletManager = engine::SceneObject::Create("BulletTemplate")->AddComponent<BulletManager>();
    BulletManager* first = levels->CreateUnitBulletManager(shooter, nullptr);
    ASSERT_NE(first, nullptr);
    // The template itself is never handed out as a unit's manager; the caller gets another object.
    EXPECT_NE(first, levels->bulletManager.Get());
    EXPECT_EQ(first->Owner(), shooter);
    BulletManager* second = levels->CreateUnitBulletManager(MakeUnit(), nullptr);
    EXPECT_NE(second, first);
    // Flush frees the manager for the next unit. The third request then takes it over instead of
    // creating another, and the list stays at two entries in their old order.
    first->Flush();
    EXPECT_EQ(levels->CreateUnitBulletManager(MakeUnit(), nullptr), first);
    EXPECT_EQ(levels->BulletManagers(), (std::vector<BulletManager*>{first, second}));
}

TEST_F(GameLevelManagerTest, SettingThePlayerWritesTheTreesGlobalPlayer) {
    TestPlayer* player = Make<TestPlayer>();
    levels->SetPlayer(player);
    using PlayerRef = engine::Ref<engine::SceneObject>;
    EXPECT_EQ(platform::behaviour::GlobalVariables::Get<PlayerRef>("Player")->Value().Get(), player->GetSceneObject());
    // Clearing the player has to clear the global as well, or the trees would go on reading the
    // former character's object.
    levels->SetPlayer(nullptr);
    EXPECT_EQ(platform::behaviour::GlobalVariables::Get<PlayerRef>("Player")->Value().Get(), nullptr);
    EXPECT_EQ(levels->Player(), nullptr);
}

TEST_F(GameLevelManagerTest, TheRoomShareCountsOnlyThePlacedEnemiesLostHealth) {
    // With no level mode set there is no health to measure, and the share is 0.
    EXPECT_EQ(levels->CurrentRoomShare(), 0);
    auto placed = [&](float health, float maxHealth, SpawnType type) {
        Enemy* enemy = Make<Enemy>();
        enemy->SetSpawnType(type);
        enemy->SetMaxHealth(maxHealth);
        enemy->SetCurrentHealth(health);
        return enemy;
    };
    // The variant enemy has lost 500 of 600 and the divided one 250 of 400, so 750 of 1000 gives
    // 75. The unit-spawned enemy has lost all of its 5000; counting it would give 5750 of 6000, or
    // 95.
    ModeWith({placed(100.0f, 600.0f, SpawnType::VariantSpawned), placed(150.0f, 400.0f, SpawnType::Divided),
              placed(0.0f, 5000.0f, SpawnType::UnitSpawned)});
    EXPECT_EQ(levels->CurrentRoomShare(), 75);
    // All of the placed health is gone, which would be 100 percent, but the share stops at 99.
    ModeWith({placed(0.0f, 100.0f, SpawnType::VariantSpawned)});
    EXPECT_EQ(levels->CurrentRoomShare(), 99);
}

TEST_F(GameLevelManagerTest, OnlyTargetsInsideTheCamerasViewportWithItsTopMarginAreVisibleByIt) {
    engine::SceneObject* target = engine::SceneObject::Create("Target");
    target->GetTransform()->SetPosition(engine::Vector3(1000.0f, 1000.0f, 0.0f));
    EXPECT_TRUE(levels->IsVisibleByCamera(target)) << "without a camera";

    auto* camera = engine::SceneObject::Create("Camera")->AddComponent<engine::Camera>();
    camera->GetTransform()->SetPosition(engine::Vector3(0.0f, 0.0f, -10.0f));
    camera->SetOrthographic(true);
    camera->SetAspect(1.0f);
    auto* view = engine::SceneObject::Create("DungeonScreen")->AddComponent<GameViewController>();
    view->screenCamera = camera;
    levels->SetGameView(view);
    const struct {
        float x, y;
        // The left, right and bottom edges themselves still count as inside. Above the top edge,
        // 1.02 is visible and 1.05 is not, so the margin ends somewhere between them and applies
        // to the top alone.
        bool visible;
    } cases[] = {{0.5f, 0.5f, true},   {0.0f, 0.0f, true},    {1.0f, 1.02f, true},  {0.5f, 1.05f, false},
                 {1.05f, 0.5f, false}, {-0.05f, 0.5f, false}, {0.5f, -0.05f, false}};
    for (const auto& c : cases) {
        // The camera stands at z = -10, so a depth of 10 puts the target on the z = 0 plane.
        // Working back from viewport coordinates keeps the cases independent of the camera's size.
        target->GetTransform()->SetPosition(camera->ViewportToWorldPoint(engine::Vector3(c.x, c.y, 10.0f)));
        EXPECT_EQ(levels->IsVisibleByCamera(target), c.visible) << c.x << ", " << c.y;
    }
}

TEST_F(GameLevelManagerTest, AQueryFromAnEnemysOwnPositionSeesItAndSkipsItWhenIgnored) {
    Load();
    Enemy* hit = EnemyAt(2.0f, 0.0f);
    Enemy* next = EnemyAt(5.0f, 0.0f);
    ModeWith({hit, next});
    driver.Step();
    const engine::Vector3 at = hit->GetTransform()->Position();
    // Both ends are the same point, so the line has no length and starts inside the enemy's own
    // box. That must still count as seen.
    EXPECT_TRUE(levels->IsEnemyVisibleFromPoint(at, at));
    EXPECT_EQ(levels->FindClosestEnemy(at, {}), hit);
    // The query starts inside the ignored enemy's box, which covers x from 1.5 to 2.5. That box
    // must not block the view to the next enemy at 5.
    EXPECT_EQ(levels->FindClosestEnemy(at, {hit}), next);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
