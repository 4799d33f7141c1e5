// The shipped game booted headless, its tutorial done, and booted again: the play screen's start button
// takes the player into the first room of the first world, where the bow fires from a preloaded pool,
// and every room layout holds the character that the joystick drags against its walls.
#include "menus/play/StartRunButton.h"

#include "runs/levels/LevelMap.h"
#include "runs/levels/LevelSelector.h"
#include "runs/levels/LevelVariantSO.h"
#include "runs/run/GameLevelManager.h"
#include "runs/rundata/RunDataManager.h"
#include "runs/ui/GameViewController.h"
#include "runs/worlds/GameModeManager.h"
#include "runs/worlds/GameWorld.h"

#include "view/screens/ScreenDetail.h"
#include "view/screens/ScreenManager.h"
#include "view/windows/WindowManager.h"

#include "combat/attack/AProjectile.h"
#include "combat/attack/BulletManager.h"
#include "combat/attack/RangedWeapon.h"
#include "combat/records/Pools.h"
#include "combat/units/APlayer.h"
#include "combat/units/IGameLevelManager.h"
#include "combat/units/Joystick.h"

#include "combat/attack/PoolUtils.h"

#include "persistence/savedata/AppDataSO.h"
#include "persistence/savedata/SaveData.h"
#include "persistence/startup/Game.h"
#include "persistence/startup/LoaderSettings.h"
#include "tests/persistence/StorageTest.h"

#include "core/services/Services.h"

#include "engine/assets/Resources.h"
#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/Touch.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/scenes/SceneManager.h"
#include "engine/templates/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "platform/spawnpool/SpawnPool.h"
#include "platform/spawnpool/SpawnPools.h"
#include "platform/spawnpool/TemplatePool.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

class ShippedRunStart : public StorageTest {
protected:
    ShippedRunStart() {
        engine::Resources::SetAssetsRoot(std::string(QUARNIS_TEST_FIXTURES) + "/../../assets");
        engine::Application::SetIsPlaying(true);
    }
    ~ShippedRunStart() override { engine::Application::SetIsPlaying(false); }

    static bool ScreenShown(const std::string& name) {
        const ScreenManager* screens = Service<ScreenManager>();
        return screens != nullptr && !screens->IsChanging() && screens->ActiveScreen() != nullptr &&
               screens->ActiveScreen()->ScreenName == name;
    }
    bool StepUntil(const std::string& screen, int frames) {
        for (int frame = 0; frame < frames && !ScreenShown(screen); ++frame) driver.Step();
        return ScreenShown(screen);
    }

    // The tutorial done and saved, the game is opened again and the start button pressed; the run
    // service once its first room has loaded, else null (the failure recorded).
    GameLevelManager* StartFirstRun() {
        engine::SceneManager::LoadScene(LoaderSettings::MasterScene(), engine::LoadSceneMode::Single);
        driver.Run(120);
        if (Service<GameModeManager>() == nullptr) {
            ADD_FAILURE() << "the first boot brought no worlds service";
            return nullptr;
        }
        Service<GameModeManager>()->SetTutorialCompleted();
        driver.Run(120);
        Game::RebootGame();
        driver.Run(2);
        if (!StepUntil("PlayScreen", 600)) {
            ADD_FAILURE() << "the reboot did not reach the play screen";
            return nullptr;
        }
        EXPECT_TRUE(SaveData::AppData()->TutorialCompleted());
        const std::vector<StartRunButton*> buttons = engine::SceneObject::FindObjectsOfType<StartRunButton>();
        auto* run = Service<GameLevelManager>();
        if (buttons.size() != 1 || run == nullptr) {
            ADD_FAILURE() << "the play screen has " << buttons.size() << " start buttons and "
                          << (run != nullptr ? "a" : "no") << " run service";
            return nullptr;
        }
        run->LevelLoadCompleted().AddListener(base::signals::Signal<>::Callback::FromLambda([this] { ++loaded; }));
        buttons[0]->Button()->OnClick().Invoke();
        for (int frame = 0; frame < 600 && loaded == 0; ++frame) driver.Step();
        if (loaded != 1) {
            ADD_FAILURE() << "the first room loaded " << loaded << " times";
            return nullptr;
        }
        return run;
    }

    int loaded = 0;
    std::vector<int> hitLayers;
};

TEST_F(ShippedRunStart, AfterTheTutorialTheStartButtonLoadsTheFirstRoomOfMagicForest) {
    GameLevelManager* run = StartFirstRun();
    ASSERT_NE(run, nullptr);

    EXPECT_TRUE(ScreenShown("DungeonScreen"));
    ASSERT_NE(Service<GameModeManager>()->GetCurrentWorld(), nullptr);
    EXPECT_EQ(Service<GameModeManager>()->GetCurrentWorld()->WorldSaveID(), "Magic Forest");
    EXPECT_EQ(Service<RunDataManager>()->CurrentRoomNumber(), 0);
    ASSERT_NE(run->GameView(), nullptr);
    const auto& variant = run->GameView()->LevelSelector()->CurrentVariantDefinition();
    ASSERT_NE(variant, nullptr);
    EXPECT_EQ(variant->Name(), "MagicForest_Start");
    // The room's units were placed: their hits and projectiles live in the pools service.
    EXPECT_NE(Service<Pools>(), nullptr);
    EXPECT_NE(run->Player(), nullptr);
    // The player character's weapon got its bullet manager from the run, so it fires.
    EXPECT_FALSE(run->BulletManagers().empty());
}

// The bow's arrows come from the pool filled when the run started, and each shot at a wall of the room
// ends there; the arrows may hit the room's enemies and the enemies' shots the player character.
TEST_F(ShippedRunStart, ThePlayerCharactersArrowsArePreloadedAndEndAtTheRoomsWalls) {
    GameLevelManager* run = StartFirstRun();
    ASSERT_NE(run, nullptr);
    APlayer* player = run->Player();
    ASSERT_NE(player, nullptr);
    auto* bow = dynamic_cast<RangedWeapon*>(player->MainWeapon());
    ASSERT_NE(bow, nullptr);
    ASSERT_NE(bow->Projectile(), nullptr);
    BulletManager* manager = bow->BulletManager();
    ASSERT_NE(manager, nullptr);
    platform::spawnpool::SpawnPool* arrows = platform::spawnpool::SpawnPools::Get(Pools::PlayerProjectilesPoolID);
    ASSERT_NE(arrows, nullptr);
    const platform::spawnpool::TemplatePool* pool = arrows->GetTemplatePool(bow->Projectile()->GetTransform());
    ASSERT_NE(pool, nullptr) << "the bow's arrow has no preloaded pool";
    const std::size_t made = pool->TotalCount();
    EXPECT_GE(made, static_cast<std::size_t>(PoolUtils::kPlayerProjectilesPreload));

    // The first room offers the initial skill in a window that stops the game's clock; it is put away.
    auto* windows = Service<WindowManager>();
    ASSERT_NE(windows, nullptr);
    for (int frame = 0; frame < 120 && windows->OpenedWindows().empty(); ++frame) driver.Step();
    windows->CloseAllWindowsImmediately();
    for (int frame = 0; frame < 120 && engine::Time::TimeScale() == 0.0f; ++frame) driver.Step();
    ASSERT_GT(engine::Time::TimeScale(), 0.0f);

    // Left, down and right: the exit, open in the first room, is up.
    const engine::Vector3 from = player->GetTransform()->Position();
    for (const float angle : {90.0f, 180.0f, 270.0f})
        bow->SpawnProjectile(from, engine::Quaternion::Euler(0.0f, 0.0f, angle), bow->Projectile());
    ASSERT_EQ(manager->ActiveProjectileCount(), 3u);
    manager->ProjectileOnHit.AddListener(base::signals::Signal<AProjectile*, engine::Collider2D*>::Callback::FromLambda(
        [this](AProjectile*, engine::Collider2D* hit) { hitLayers.push_back(hit->GetSceneObject()->Layer()); }));
    for (int frame = 0; frame < 180 && manager->AnyProjectilesActive(); ++frame) driver.Step();
    EXPECT_EQ(manager->ActiveProjectileCount(), 0u);
    ASSERT_EQ(hitLayers.size(), 3u) << "an arrow flew through a wall";
    for (const int layer : hitLayers) EXPECT_TRUE(run->WallMask().Contains(layer)) << "layer " << layer;
    EXPECT_EQ(pool->TotalCount(), made) << "a shot made a new arrow";

    const auto chaser = engine::Resources::Load<engine::Template>("Units/MeleeChaser");
    ASSERT_NE(chaser, nullptr);
    const int enemyLayer = chaser->Prototype()->Layer();
    ASSERT_NE(run->bulletManager.Get(), nullptr);
    const BulletManager& shipped = *run->bulletManager.Get();
    EXPECT_TRUE(shipped.playerBulletModifier.Mask().Contains(enemyLayer));
    EXPECT_FALSE(shipped.playerBulletModifier.Mask().Contains(player->GetSceneObject()->Layer()));
    EXPECT_TRUE(shipped.enemyBulletModifier.Mask().Contains(player->GetSceneObject()->Layer()));
    EXPECT_FALSE(shipped.enemyBulletModifier.Mask().Contains(enemyLayer));
}

// The joystick held at its rim for five seconds drives the character into each wall and corner of the
// room being played; each time it is still on the room's floor. Upwards it is dragged at the walls
// beside the door, which may be open.
void DragAgainstEveryWall(engine::HeadlessDriver& driver, IGameLevelManager& run, const std::string& variantPath) {
    const auto variant = engine::Resources::Load<LevelVariantSO>(variantPath);
    ASSERT_NE(variant, nullptr);
    const engine::Vector2Int size = variant->variantType->Dimensions;
    ASSERT_NE(run.GameView(), nullptr);
    const LevelMap* map = run.GameView()->LevelSelector()->CurrentLevelType();
    ASSERT_NE(map, nullptr);
    const engine::Vector3 centre = map->GetTransform()->Position();
    const Joystick* joystick = run.PlayersJoystick();
    ASSERT_NE(joystick, nullptr);
    ASSERT_NE(joystick->background.Get(), nullptr);
    const engine::Canvas* canvas = engine::Canvas::NearestOf(joystick->GetSceneObject());
    ASSERT_NE(canvas, nullptr);
    const engine::Camera* camera =
        canvas->RenderMode() == engine::RenderMode::ScreenSpaceCamera ? canvas->WorldCamera() : nullptr;
    const engine::Vector2 press =
        engine::RectTransformUtility::WorldToScreenPoint(camera, joystick->background->Position());
    const float rim = joystick->background->SizeDelta().x / 2.0f * canvas->ScaleFactor() * 0.95f;
    struct Drag {
        engine::Vector2 direction;
        float startX; // from the room's centre
    };
    const std::vector<Drag> drags{{{-1, 0}, 0},
                                  {{1, 0}, 0},
                                  {{0, -1}, 0},
                                  {{0, 1}, -2.5f},
                                  {{0, 1}, 2.5f},
                                  {{-0.7071f, 0.7071f}, 0},
                                  {{0.7071f, 0.7071f}, 0},
                                  {{-0.7071f, -0.7071f}, 0},
                                  {{0.7071f, -0.7071f}, 0}};
    for (const Drag& drag : drags) {
        APlayer* player = run.Player();
        ASSERT_NE(player, nullptr);
        auto* body = player->GetSceneObject()->GetComponent<engine::Rigidbody2D>();
        ASSERT_NE(body, nullptr);
        const engine::Vector2 start(centre.x + drag.startX, centre.y - 1.0f);
        body->SetPosition(start);
        player->GetTransform()->SetPosition(engine::Vector3(start.x, start.y, 0.0f));
        driver.Step();
        engine::Input::InjectTouch(0, engine::TouchPhase::Began, press);
        driver.Step();
        for (int step = 1; step <= 4; ++step) {
            engine::Input::InjectTouch(0, engine::TouchPhase::Moved,
                                       press + drag.direction * (rim * static_cast<float>(step) / 4.0f));
            driver.Step();
        }
        for (int frame = 0; frame < 300; ++frame) {
            player->SetCurrentHealth(player->MaxHealth()); // the room's enemies do not end the drag
            driver.Step();
        }
        const engine::Vector3 at = player->GetTransform()->Position();
        engine::Input::InjectTouch(0, engine::TouchPhase::Ended, press + drag.direction * rim);
        driver.Step();
        const std::string where = "dragged (" + std::to_string(drag.direction.x) + ", " +
                                  std::to_string(drag.direction.y) + ") to (" + std::to_string(at.x) + ", " +
                                  std::to_string(at.y) + ")";
        EXPECT_LE(std::abs(at.x - centre.x), static_cast<float>(size.x) / 2.0f) << where;
        EXPECT_LE(std::abs(at.y - centre.y), static_cast<float>(size.y) / 2.0f) << where;
    }
}

TEST_F(ShippedRunStart, TheJoystickNeverDragsTheCharacterOutOfTheFirstRoomOfMagicForest) {
    GameLevelManager* run = StartFirstRun();
    ASSERT_NE(run, nullptr);
    auto* windows = Service<WindowManager>();
    ASSERT_NE(windows, nullptr);
    for (int frame = 0; frame < 120 && windows->OpenedWindows().empty(); ++frame) driver.Step();
    windows->CloseAllWindowsImmediately();
    for (int frame = 0; frame < 120 && engine::Time::TimeScale() == 0.0f; ++frame) driver.Step();
    ASSERT_GT(engine::Time::TimeScale(), 0.0f);
    DragAgainstEveryWall(driver, *run, "Worlds/MagicForest/Variants/MagicForest_Start");
    EXPECT_EQ(loaded, 1) << "the character left the room";
}

TEST_F(ShippedRunStart, TheJoystickNeverDragsTheCharacterOutOfTheTutorialsRoom) {
    engine::SceneManager::LoadScene(LoaderSettings::MasterScene(), engine::LoadSceneMode::Single);
    const auto ready = [] {
        IGameLevelManager* level = Service<IGameLevelManager>();
        return level != nullptr && level->IsLevelPlaying() && level->Player() != nullptr &&
               level->PlayersJoystick() != nullptr && level->PlayersJoystick()->background.Get() != nullptr;
    };
    for (int frame = 0; frame < 1800 && !ready(); ++frame) driver.Step();
    ASSERT_TRUE(ready()) << "no room of the tutorial plays after 30 s";
    driver.Run(30);
    DragAgainstEveryWall(driver, *Service<IGameLevelManager>(), "Worlds/Tutorial/Variants/Tutorial_Walk");
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
