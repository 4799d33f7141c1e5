/*
 * Checks the offer of a skill for a share of the player's health, from the drawing of the skill
 * and the shown price to the payment, the count of sacrifices and the closing of the window. The
 * fixture supplies a fake level, a run data service and a drop table whose contents each test
 * controls; what the window offers is drawn from that table when it opens or is re-rolled. The
 * price comes from the base maximum health in the run data, while the hit lands on the player the
 * level points to. One last test pays directly on a full Player, without a window, to cover bonus
 * health and invulnerability.
 */
#include "runs/ui/SacrificeWindowController.h"

#include "tests/combat/support/FakeGameLevelManager.h"
#include "tests/combat/support/PlayerFixture.h"
#include "tests/combat/support/UnitFixture.h"
#include "tests/runs/skills/SkillFixture.h"
#include "tests/runs/ui/RunWindowFixture.h"
#include "tests/runs/ui/WatchedVideos.h"

#include "runs/rundata/RunDataManager.h"
#include "runs/skills/SkillStaticDropTable.h"

#include "engine/assets/Resources.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

// Starts with fire as the one entry of the table and with no player, so the draw is certain and a
// test that needs someone to pay must call MakePlayer.
class SacrificeWindowControllerTest : public RunWindowFixtureOf<SkillFixture> {
protected:
    SacrificeWindowControllerTest() {
        Load();
        level.emplace();
        runData = engine::SceneObject::Create("RunData")->AddComponent<RunDataManager>();
        RegisterService<RunDataManager>(runData);
        table = engine::Resources::Load<SkillStaticDropTable>("skills/Tables/Sacrifice");
        fire = Skill("Fire");
        Fill({fire});
    }
    // Runs before the base fixtures are torn down, so the service is unregistered while the rest
    // of the world still stands.
    ~SacrificeWindowControllerTest() override { UnregisterService<RunDataManager>(runData); }

    // Changes the loaded table in place. An offer already on show keeps its skill; the new list
    // counts from the next draw, at an opening or a re-roll.
    void Fill(const std::vector<std::shared_ptr<SkillDefinition>>& list) {
        table->dropTable.skills.clear();
        for (const auto& skill : list) table->dropTable.skills.emplace_back(skill);
    }
    // Gives the player full health and makes it the level's current one. The level keeps a plain
    // pointer, so a test that destroys the player must also clear level->player.
    TestPlayer* MakePlayer(float health) {
        auto* player = engine::SceneObject::Create("Player")->AddComponent<TestPlayer>();
        player->SetMaxHealth(health);
        player->SetCurrentHealth(health);
        level->player = player;
        return player;
    }
    static void Accept(const SacrificeWindowController& window) { window.acceptButton.Get()->OnClick().Invoke(); }
    static std::string Shown(const SacrificeWindowController& window) { return window.healthText.Get()->GetText(); }

    WatchedVideos videos;
    // Empty until the constructor body fills it, which puts the fake level's creation after Load.
    std::optional<FakeGameLevelManager> level;
    RunDataManager* runData = nullptr;
    std::shared_ptr<SkillStaticDropTable> table;
    std::shared_ptr<SkillDefinition> fire;
};

TEST_F(SacrificeWindowControllerTest, AcceptingPaysTheShareOfTheBaseMaximumHealthForTheSkill) {
    struct Case {
        float baseMaxHealth;
        // Whole number of the cost with the fraction dropped: a fifth of 1234 is 246.8 and shows
        // as 246.
        std::string shown;
        // Damage actually dealt: 246.8 becomes 247, but a fifth of 1232.5 is 246.5, exactly
        // halfway, and goes to the even 246.
        float taken;
        // The same skill is accepted in each round and keeps its level between rounds, so the
        // order of the cases matters.
        std::string level;
    };
    // The text cuts the fraction off; the hit rounds it, halves to the even neighbour.
    const std::vector<Case> cases = {{500, "100", 100, "I"}, {1234, "246", 247, "II"}, {1232.5f, "246", 246, "III"}};
    int sacrifices = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.baseMaxHealth);
        runData->SetPlayerBaseMaxHealth(c.baseMaxHealth);
        // A maximum far from the base value shows which one sets the price: a fifth of 2000 would
        // be 400, not the 100 of the first case.
        TestPlayer* player = MakePlayer(2000);
        auto* window = Open<SacrificeWindowController>("Sacrifice");
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(Shown(*window), c.shown);
        EXPECT_EQ(window->skillDisplay.Get()->CurrentSkill(), fire);
        EXPECT_EQ(window->skillDisplay.Get()->level.Get()->GetText(), c.level) << "the level it would reach";

        // Both clicks come before a frame is run, so the second one reaches a window that has not
        // finished closing.
        Accept(*window);
        Accept(*window);
        driver.Run(3);
        EXPECT_FALSE(IsOpen());
        ASSERT_EQ(player->hits.size(), 1u) << "a second click pays nothing more";
        EXPECT_FLOAT_EQ(player->hits[0].Damage(), c.taken);
        EXPECT_FLOAT_EQ(player->CurrentHealth(), 2000 - c.taken);
        // The cost lowers the maximum as well as the current health, so the player ends at full
        // health under a smaller cap.
        EXPECT_FLOAT_EQ(player->MaxHealth(), 2000 - c.taken);
        EXPECT_EQ(runData->SacrificeTaken(), ++sacrifices);
        engine::Object::DestroyImmediate(player->GetSceneObject());
        level->player = nullptr;
    }
    EXPECT_EQ(fire->CurrentLevel(), 3);
    EXPECT_EQ(Popups().size(), 3u) << "each added with its notification";
}

TEST_F(SacrificeWindowControllerTest, TheMaximumHealthStopsAtOne) {
    struct Case {
        float maxHealth;
        float after;
    };
    runData->SetPlayerBaseMaxHealth(500); // a cost of 100
    // With the cost of 100, 150 falls to 50 and 101 to 1. The cases 100, 60 and 1 would reach 0,
    // -40 and -99 and are held at 1.
    for (const Case c : {Case{150, 50}, Case{101, 1}, Case{100, 1}, Case{60, 1}, Case{1, 1}}) {
        SCOPED_TRACE(c.maxHealth);
        TestPlayer* player = MakePlayer(c.maxHealth);
        auto* window = Open<SacrificeWindowController>("Sacrifice");
        ASSERT_NE(window, nullptr);
        Accept(*window);
        driver.Run(3);
        EXPECT_FLOAT_EQ(player->MaxHealth(), c.after);
        engine::Object::DestroyImmediate(player->GetSceneObject());
        level->player = nullptr;
    }
}

TEST_F(SacrificeWindowControllerTest, TheShareIsTheRunServicesSetting) {
    // Set before the window opens, since the price is read from the text right after opening: 300
    // * 0.5 = 150.
    level->sacrificeHealthMultiplierCost = 0.5f;
    runData->SetPlayerBaseMaxHealth(300);
    auto* window = Open<SacrificeWindowController>("Sacrifice");
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(Shown(*window), "150");
}

TEST_F(SacrificeWindowControllerTest, WithoutAPlayerCharacterTheSacrificeIsOnlyCounted) {
    runData->SetPlayerBaseMaxHealth(500);
    auto* window = Open<SacrificeWindowController>("Sacrifice");
    ASSERT_NE(window, nullptr);
    Accept(*window);
    driver.Run(3);
    EXPECT_FALSE(IsOpen());
    // The count goes up although nobody paid, while the skill is not granted: the active list
    // stays empty.
    EXPECT_EQ(runData->SacrificeTaken(), 1);
    EXPECT_TRUE(skills->ActiveSkills.empty());
}

TEST_F(SacrificeWindowControllerTest, AnOfferWithNoSkillShowsNoneAndTakingItCostsNothing) {
    runData->SetPlayerBaseMaxHealth(500);
    TestPlayer* player = MakePlayer(500);
    auto* window = Open<SacrificeWindowController>("Sacrifice");
    ASSERT_NE(window, nullptr);
    // The first opening offered fire, so the reused window has an old skill it could wrongly keep
    // when the next draw finds an empty table.
    window->CloseWindow();
    driver.Run(3);

    Fill({});
    ASSERT_EQ(Open<SacrificeWindowController>("Sacrifice"), window);
    EXPECT_EQ(window->CurrentSkill(), nullptr);
    EXPECT_FALSE(window->skillDisplay.Get()->GetSceneObject()->ActiveSelf()) << "no skill of the last opening shows";
    Accept(*window);
    driver.Run(3);
    EXPECT_FALSE(IsOpen());
    EXPECT_TRUE(player->hits.empty());
    EXPECT_FLOAT_EQ(player->MaxHealth(), 500);
    // Unlike the case without a player, an offer without a skill is not even counted.
    EXPECT_EQ(runData->SacrificeTaken(), 0);
    EXPECT_TRUE(skills->ActiveSkills.empty());
}

TEST_F(SacrificeWindowControllerTest, TheReRollVideoDrawsAnotherSkillOncePerOpening) {
    runData->SetPlayerBaseMaxHealth(500);
    auto* window = Open<SacrificeWindowController>("Sacrifice");
    ASSERT_NE(window, nullptr);
    const auto shown = [&] { return window->reRollButton.Get()->GetSceneObject()->ActiveSelf(); };
    EXPECT_TRUE(shown());
    const auto ice = Skill("Ice");
    // The table is swapped while fire is on offer, so seeing ice afterwards proves that the video
    // caused a fresh draw.
    Fill({ice});
    videos.Watch(window->reRollButton.Get());
    EXPECT_EQ(window->CurrentSkill(), ice);
    EXPECT_EQ(window->skillDisplay.Get()->CurrentSkill(), ice);
    EXPECT_FALSE(shown());

    window->CloseWindow();
    driver.Run(3);
    ASSERT_EQ(Open<SacrificeWindowController>("Sacrifice"), window);
    // The button hidden by the used re-roll is back, although the window object is the same one.
    EXPECT_TRUE(shown());
}

using SacrificeOnThePlayerTest = PlayerFixture;

TEST_F(SacrificeOnThePlayerTest, TheHitIsPaidDuringInvulnerabilityThroughTheRestOfTheIntake) {
    run.health = run.maxHealth = 500.0f;
    run.bonus = 30.0f;
    Player* player = MakePlayer();
    player->AddInvulnerabilityTime(5.0f, false);
    SacrificeWindowController::PayWithHealth(*player, 100.0f);
    // Of the 100, the bonus absorbs 30 and health the other 70, so 500 falls to 430 before the
    // lowered maximum cuts it to 400.
    EXPECT_FLOAT_EQ(run.bonus, 0.0f) << "bonus health takes the hit first";
    // The statistic holds the whole hit, including the 30 taken by the bonus.
    EXPECT_EQ(run.damageTaken, 100);
    EXPECT_FLOAT_EQ(player->MaxHealth(), 400.0f);
    EXPECT_FLOAT_EQ(player->CurrentHealth(), 400.0f) << "430 left, within the lowered maximum";
    EXPECT_FALSE(player->IsDead());
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
