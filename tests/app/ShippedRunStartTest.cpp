// The shipped game booted headless, its tutorial done, and booted again: the play screen's start button
// takes the player into the first room of the first world, where the bow fires from a preloaded pool.
#include "menus/play/StartRunButton.h"

#include "economy/currencies/ICurrencyManager.h"

#include "runs/levels/LevelSelector.h"
#include "runs/run/GameLevelManager.h"
#include "runs/rundata/RunDataManager.h"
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

#include "combat/attack/PoolUtils.h"

#include "persistence/savedata/AppDataSO.h"
#include "persistence/savedata/SaveData.h"
#include "persistence/startup/Game.h"
#include "persistence/startup/LoaderSettings.h"
#include "tests/app/ShippedGameTest.h"

#include "core/services/Services.h"

#include "engine/assets/Resources.h"
#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Material.h"
#include "engine/scenes/SceneManager.h"
#include "engine/templates/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "platform/spawnpool/SpawnPool.h"
#include "platform/spawnpool/SpawnPools.h"
#include "platform/spawnpool/TemplatePool.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

class ShippedRunStart : public ShippedGameTest {
protected:
    // The tutorial done and saved, the game is opened again and the start button pressed; the run
    // service once its first room has loaded, else null (the failure recorded).
    GameLevelManager* StartFirstRun() {
        StartRunButton* start = ReachPlayScreen();
        auto* run = Service<GameLevelManager>();
        if (start == nullptr || run == nullptr) {
            ADD_FAILURE() << "no start button or no run service";
            return nullptr;
        }
        run->LevelLoadCompleted().AddListener(base::signals::Signal<>::Callback::FromLambda([this] { ++loaded; }));
        start->Button()->OnClick().Invoke();
        for (int frame = 0; frame < 600 && loaded == 0; ++frame) driver.Step();
        if (loaded != 1) {
            ADD_FAILURE() << "the first room loaded " << loaded << " times";
            return nullptr;
        }
        return run;
    }

    // The play screen's one start button after the tutorial and a reboot, else null (the failure recorded).
    StartRunButton* ReachPlayScreen() {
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
        if (buttons.size() != 1) {
            ADD_FAILURE() << "the play screen has " << buttons.size() << " start buttons";
            return nullptr;
        }
        return buttons[0];
    }

    int loaded = 0;
    std::vector<int> hitLayers;
};

TEST_F(ShippedRunStart, AfterTheTutorialTheStartButtonLoadsTheFirstRoomOfMagicForest) {
    GameLevelManager* run = StartFirstRun();
    ASSERT_NE(run, nullptr);

    EXPECT_TRUE(ScreenShown("DungeonScreen"));
    // The run was paid for: a normal run costs 5 of the 20 energy a new player has.
    const auto energy = ABaseCurrencyDefinition::FromSaveID("EnergyRegen");
    ASSERT_NE(energy, nullptr);
    EXPECT_EQ(Service<ICurrencyManager>()->GetGlobalWallet()->GetCurrencyPocket<int>(energy)->Value(), 15);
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

TEST_F(ShippedRunStart, ThePlayScreensStartButtonShinesWithALightThatCrossesIt) {
    StartRunButton* start = ReachPlayScreen();
    ASSERT_NE(start, nullptr);
    auto* image = start->GetSceneObject()->GetComponent<engine::Image>();
    ASSERT_NE(image, nullptr);
    std::vector<float> distortions;
    for (int frame = 0; frame < 150; ++frame) {
        driver.Step();
        const auto material = image->GetMaterial();
        if (material && material->IsKeywordEnabled("SHINY")) distortions.push_back(material->GetFloat("_Distortion"));
    }
    // A sweep of 0.9 s and a pause of 1.6 s: lit for a good part of the three seconds, light moving.
    ASSERT_GE(distortions.size(), 20u);
    EXPECT_GT(*std::max_element(distortions.begin(), distortions.end()) -
                  *std::min_element(distortions.begin(), distortions.end()),
              0.5f);
    EXPECT_LT(distortions.size(), 150u);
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

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
