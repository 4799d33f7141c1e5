/*
 * Follows drops from the throw to their arrival at the player: the prices, the jump out of the
 * enemy, the wait, the flight, the camera, the sounds and the claim of the room's reward. PlayRoom
 * prepares a room and throws the drops, StartGathering starts the gain routine, and driver.Step
 * moves time on by 0.02 s a frame. The step counts are therefore picked against the delays: 45
 * steps are 0.9 s, just short of the second that a boss room waits. Changing the frame length, a
 * delay or a flight time means working these counts out again.
 */
#include "runs/loot/LootManager.h"

#include "runs/loot/LootResourceCurrency.h"
#include "runs/loot/LootResourceExperience.h"
#include "runs/loot/LootVisual.h"
#include "runs/ui/GameViewController.h"
#include "tests/runs/loot/LootFixture.h"

#include "tests/combat/support/UnitFixture.h"

#include "economy/records/IGlobalRewardClaimer.h"
#include "economy/records/MultiRewardInstance.h"

#include "persistence/audio/SoundModel.h"

#include "engine/audio/SoundMiddleware.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/routines/RoutineHandle.h"
#include "engine/routines/RoutineScheduler.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

// Keeps the experience it is given.
class GatheringPlayer : public TestPlayer {
public:
    float experience = 0.0f;
    float CurrentExperience() const override { return experience; }
    // Overwrites and does not add, so a caller that wants a sum has to read the current value
    // first. Four orbs of 234 can only end at 936 if each of them does that.
    void SetCurrentExperience(float value) override { experience = value; }
};

// Claims mark the whole tree claimed, as the real claimer's do; every call is counted.
class CountingClaimer : public IGlobalRewardClaimer {
public:
    // The object is the registered service for exactly as long as it lives, so a test declares it
    // before the code that is to find it. Copying is deleted because the registration holds this
    // object's address.
    CountingClaimer() { RegisterService<IGlobalRewardClaimer>(this); }
    ~CountingClaimer() override { UnregisterService<IGlobalRewardClaimer>(this); }
    CountingClaimer(const CountingClaimer&) = delete;
    CountingClaimer& operator=(const CountingClaimer&) = delete;

    // previews counts TryFakeClaim, and silentClaims counts both overloads of TryClaimSilently.
    // The other claiming methods go to Claim without being counted.
    int previews = 0, silentClaims = 0;

    // The six getters return references, so they need members to refer to. These members stay
    // null, and code under test must not call through them.
    const std::shared_ptr<quarnis::WalletRewardClaimer>& WalletRewardClaimer() const override { return _wallet; }
    const std::shared_ptr<quarnis::WalletRewardClaimer>& WalletSilentRewardClaimer() const override { return _wallet; }
    const std::shared_ptr<IItemRewardClaimer>& ItemRewardClaimer() const override { return _items; }
    const std::shared_ptr<IItemRewardClaimer>& ItemSilentRewardClaimer() const override { return _items; }
    const std::shared_ptr<MultiRewardClaimer>& RewardClaimer() const override { return _multi; }
    const std::shared_ptr<MultiRewardClaimer>& SilentRewardClaimer() const override { return _multi; }
    bool CanBeFullyClaimed(const std::shared_ptr<IRewardInstance>&) override { return true; }
    bool TryClaimSilently(const std::shared_ptr<IRewardInstance>& reward, bool) override {
        ++silentClaims;
        return Claim(reward);
    }
    bool TryClaimSilently(const std::shared_ptr<IRewardInstance>& reward, bool all,
                          std::shared_ptr<UpdatedCurrencyList>&, std::shared_ptr<UpdatedItemList>&) override {
        // Passes on to the shorter overload, so a call is counted once. The two lists of updates
        // are left untouched.
        return TryClaimSilently(reward, all);
    }
    bool TryClaim(const std::shared_ptr<IRewardInstance>& reward) override { return Claim(reward); }
    bool TryFakeClaim(const std::shared_ptr<IRewardInstance>& reward, bool) override {
        ++previews;
        return Claim(reward);
    }
    bool TryFakeClaimSilently(const std::shared_ptr<IRewardInstance>& reward, bool) override { return Claim(reward); }
    bool TryFakeClaimSilently(const std::shared_ptr<IRewardInstance>& reward, bool,
                              std::shared_ptr<UpdatedCurrencyList>&, std::shared_ptr<UpdatedItemList>&) override {
        return Claim(reward);
    }

private:
    // Returns false for a reward that is already claimed, so a second claim has no effect.
    // Otherwise it marks the direct children of a multi reward and then the reward itself, which
    // covers the flat rewards that PlayRoom makes. The reward must not be null.
    static bool Claim(const std::shared_ptr<IRewardInstance>& reward) {
        if (reward->IsClaimed()) return false;
        if (auto multi = std::dynamic_pointer_cast<MultiRewardInstance>(reward))
            for (const auto& child : *multi->Rewards()) child->SetIsClaimed(true);
        reward->SetIsClaimed(true);
        return true;
    }

    std::shared_ptr<quarnis::WalletRewardClaimer> _wallet;
    std::shared_ptr<IItemRewardClaimer> _items;
    std::shared_ptr<MultiRewardClaimer> _multi;
};

class LootGatheringTest : public LootFixture {
protected:
    LootGatheringTest() {
        // The last room is the boss room, so index 1 is an ordinary combat room and index 2 has
        // the longer wait.
        StartWorld({RoomType::CombatRoom, RoomType::CombatRoom, RoomType::BossRoom}).combatRoomCountToMaxLevel = 20;
        // Without health drops the count is fixed: each enemy throws three coins and two orbs,
        // five drops in all.
        levels->enemyHealthDropChance = 0.0f;
        player = engine::SceneObject::Create("Hero")->AddComponent<GatheringPlayer>();
        // The hero stands away from the enemies, so a drop has to travel to reach him.
        player->GetTransform()->SetPosition({3.0f, 4.0f, 0.0f});
        levels->SetPlayer(player);
        view = engine::SceneObject::Create("DungeonScreen")->AddComponent<GameViewController>();
        camera = engine::SceneObject::Create("Camera")->AddComponent<engine::Camera>();
        camera->SetOrthographic(true);
        // The camera tests measure against this 8: the push of 0.4 leads to 7.6 and back.
        camera->SetOrthographicSize(8.0f);
        view->screenCamera = camera;
        levels->SetGameView(view);
        loot->InitializeExpScaling();
    }

    // Prepares room `room` with its reward and lets `dying` enemies throw their drops.
    void PlayRoom(int room, int goldReward, int dying) {
        // The reward has to be in the run data before GenerateLoot, and GenerateLoot has to run
        // before the enemies throw.
        EnterRoom(room, Reward(goldReward, 0));
        std::vector<Enemy*> enemies;
        for (int i = 0; i < dying; ++i) enemies.push_back(MakeEnemy());
        const RoomInfo info = Room(flow->GetLevelDefinition(room), enemies);
        loot->GenerateLoot(&info);
        for (Enemy* enemy : enemies) loot->PutSomeLootOnGround(enemy);
    }

    // The part of the routine before its first wait runs at once within StartRoutine, so the
    // prices can be checked before any Step.
    engine::RoutineHandle StartGathering() { return levels->StartRoutine(loot->GainLoot()); }

    // Frames until the routine ends; -1 when it still runs after `limit`.
    int FramesUntilDone(const engine::RoutineHandle& handle, int limit = 300) {
        // The check comes before the step, so a routine that has already ended gives 0 and time
        // does not move. The default limit of 300 frames is 6 s.
        for (int frame = 0; frame < limit; ++frame) {
            if (!engine::RoutineScheduler::IsRunning(handle)) return frame;
            driver.Step();
        }
        return -1;
    }

    GatheringPlayer* player = nullptr;
    GameViewController* view = nullptr;
    engine::Camera* camera = nullptr;
};

TEST_F(LootGatheringTest, CoinsAndOrbsArePricedFromTheRoomsShare) {
    // The expected coin values fit the share raised by the stat in percent, divided by the count
    // and cut to a whole number. 100 with 50 % over 3 coins is 50, and 70 with 50 % over 2 is
    // 52.5, which gives 52. A count of 0 gives 0 and must not divide.
    const struct {
        float stat;
        int share, count, each;
    } coins[] = {{0.0f, 100, 6, 16}, {25.0f, 100, 6, 20}, {50.0f, 100, 3, 50}, {50.0f, 70, 2, 52}, {50.0f, 70, 0, 0}};
    for (const auto& c : coins)
        EXPECT_EQ(LootManager::GoldPerCoin(c.stat, c.share, c.count), c.each) << c.share << "/" << c.count;
    // The orbs are divided before the bonus: 855 / 4 is cut to 213, and 213 * 1.1 = 234.3 gives
    // 234. Applying the bonus first would give 235.
    EXPECT_EQ(LootManager::ExperiencePerOrb(10.0f, 855, 4), 234);
    EXPECT_EQ(LootManager::ExperiencePerOrb(10.0f, 855, 0), 0);
}

TEST_F(LootGatheringTest, GatheringPricesFliesEveryDropInAndAppliesTheOrbs) {
    SetStat(stats->xpGain, 10.0f);
    PlayRoom(1, 100, 2); // 6 coins, 4 orbs
    ASSERT_EQ(loot->LootVisuals().size(), 10u);
    // The pool holds 50 objects, and the ten drops are out of it.
    EXPECT_EQ(WaitingInPool(), 40);

    const engine::RoutineHandle gathering = StartGathering();
    for (const auto& drop : loot->RoomDroppedLootResources()) {
        if (const auto* coin = dynamic_cast<const LootResourceCurrency*>(drop.get())) {
            // 100 gold over 6 coins is 16 each with a coin stat of 0, and the remaining 4 are not
            // handed out through the coins.
            EXPECT_EQ(coin->Value, 16);
        } else if (const auto* orb = dynamic_cast<const LootResourceExperience*>(drop.get())) {
            EXPECT_EQ(orb->ExperienceAmount, 234);
        }
    }
    // 0.1 s outside a boss room before the drops fly.
    driver.Step();
    EXPECT_EQ(loot->LootVisuals().size(), 10u);
    EXPECT_EQ(loot->FlyInCounter(), 0);
    // Six steps make 0.12 s, which is past the wait of 0.1 s but before the shortest flight of 0.2
    // s can end. All ten drops are thus in the air: gone from LootVisuals and counted by
    // FlyInCounter.
    for (int i = 0; i < 5; ++i) driver.Step();
    EXPECT_TRUE(loot->LootVisuals().empty());
    EXPECT_EQ(loot->FlyInCounter(), 10);
    EXPECT_TRUE(levels->IsLootCameraRunning());

    EXPECT_GE(FramesUntilDone(gathering), 0);
    EXPECT_EQ(loot->FlyInCounter(), 0);
    EXPECT_FLOAT_EQ(player->experience, 4 * 234.0f);
    EXPECT_EQ(WaitingInPool(), 50);
    // The camera went in by 0.4 and is back.
    for (int i = 0; i < 40; ++i) driver.Step();
    EXPECT_FALSE(levels->IsLootCameraRunning());
    EXPECT_NEAR(camera->OrthographicSize(), 8.0f, 1e-4f);
}

TEST_F(LootGatheringTest, TheCameraPushesInWhileTheDropsFly) {
    PlayRoom(1, 100, 1);
    StartGathering();
    // The smallest size is tracked over 0.8 s because the camera also moves back out, so its size
    // at the end would not show how far it went in. The tolerance allows for the size being read
    // only once a frame.
    float smallest = camera->OrthographicSize();
    for (int i = 0; i < 40; ++i) {
        driver.Step();
        smallest = std::fmin(smallest, camera->OrthographicSize());
    }
    // In-back easing overshoots backwards first, then reaches 8 - 0.4 at the end of its 0.4 s.
    EXPECT_NEAR(smallest, 7.6f, 0.05f);
}

TEST_F(LootGatheringTest, ABossRoomWaitsASecondBeforeTheDropsFly) {
    PlayRoom(2, 100, 1);
    StartGathering();
    // Still within the boss room's second. The ten steps after the check bring the total to 1.1 s,
    // and an ordinary room would have let its drops go after 0.1 s.
    for (int i = 0; i < 45; ++i) driver.Step(); // 0.9 s
    EXPECT_FALSE(loot->LootVisuals().empty());
    for (int i = 0; i < 10; ++i) driver.Step();
    EXPECT_TRUE(loot->LootVisuals().empty());
}

TEST_F(LootGatheringTest, ClearingTheRoomDuringTheFlightEndsTheGathering) {
    PlayRoom(1, 100, 2);
    const engine::RoutineHandle gathering = StartGathering();
    // 0.14 s is just after the start of the flights, so no drop can have arrived yet.
    for (int i = 0; i < 7; ++i) driver.Step();
    ASSERT_GT(loot->FlyInCounter(), 0);

    loot->ClearLootLists();
    // Drops in flight are no longer in LootVisuals, so the whole pool is despawned here to take
    // them back as well.
    LootPool()->DespawnAll();
    EXPECT_EQ(loot->FlyInCounter(), 0);
    EXPECT_FALSE(loot->HasCurrentRoomAnyDrop());
    EXPECT_GE(FramesUntilDone(gathering, 10), 0);
    // Another 0.8 s outlasts the longest flight of 0.5 s, so an arrival that was still pending
    // would show up in the checks below.
    for (int i = 0; i < 40; ++i) driver.Step();
    // The drops taken back never arrive: nothing counts below zero, nothing is applied.
    EXPECT_EQ(loot->FlyInCounter(), 0);
    EXPECT_FLOAT_EQ(player->experience, 0.0f);
    EXPECT_EQ(WaitingInPool(), 50);
}

TEST_F(LootGatheringTest, DropsLeaveOneAfterAnotherAndRareOnesJumpLonger) {
    EnterRoom(1);
    Enemy* enemy = MakeEnemy();
    // GenerateLoot is not called, so the list holds this one entry. The throw adds the five common
    // drops behind it, which makes six.
    enemy->LootList().push_back(std::make_shared<LootResourceCurrency>(CurrencyAmountInt(gems, 3),
                                                                       std::shared_ptr<engine::Sprite>(), 1.8f, true));
    loot->PutSomeLootOnGround(enemy);
    // Placed from the last entry: the rare material (index 0) is the last object on the ground.
    const std::vector<LootVisual*> visuals = loot->LootVisuals();
    ASSERT_EQ(visuals.size(), 6u);
    LootVisual* rare = visuals.back();
    LootVisual* lastOrb = visuals.front(); // index 5: leaves after 0.15 s
    // The drops leave 0.03 s apart by index: index 0 goes at once and index 5 after 5 * 0.03 =
    // 0.15 s. After one step of 0.02 s only the first of these two has left.
    driver.Step();
    EXPECT_TRUE(rare->IsJumping());
    EXPECT_FALSE(lastOrb->IsJumping());
    for (int i = 0; i < 8; ++i) driver.Step(); // 0.18 s
    EXPECT_TRUE(lastOrb->IsJumping());
    for (int i = 0; i < 22; ++i) driver.Step(); // 0.62 s: every common jump (0.4 s) is over
    EXPECT_FALSE(lastOrb->IsJumping());
    EXPECT_TRUE(rare->IsJumping());
    for (int i = 0; i < 12; ++i) driver.Step(); // 0.86 s
    EXPECT_FALSE(rare->IsJumping());
    // Each landed within the radius around the fly-out point, on the ground plane of the drops.
    for (const LootVisual* visual : visuals) {
        const engine::Vector3 at = visual->GetTransform()->Position();
        EXPECT_LE(std::fabs(at.x), LootManager::DropRadius + 1e-4f);
        EXPECT_LE(std::fabs(at.y), LootManager::DropRadius + 1e-4f);
    }
}

TEST_F(LootGatheringTest, ADropPickedUpWhileJumpingLandsAtOnceAndEndsOnTheMovingPlayer) {
    EnterRoom(1);
    loot->PutSomeLootOnGround(MakeEnemy());
    LootVisual* visual = loot->LootVisuals().back(); // index 0: leaves at once
    driver.Step();
    ASSERT_TRUE(visual->IsJumping());

    visual->InitGrab();
    EXPECT_FALSE(visual->IsJumping());
    EXPECT_TRUE(visual->IsFlying());
    // The grab has to clear the offset that the jump gave to ItemRoot, or the drop would fly in
    // beside its own position.
    EXPECT_EQ(visual->ItemRoot->GetTransform()->LocalPosition(), engine::Vector3::Zero());
    // The player character walks away during the flight (0.2 to 0.5 s).
    for (int frame = 0; frame < 30 && visual->IsFlying(); ++frame) {
        player->GetTransform()->SetPosition(player->GetTransform()->Position() + engine::Vector3(0.1f, 0.0f, 0.0f));
        driver.Step();
    }
    EXPECT_FALSE(visual->IsFlying());
    const engine::Vector3 arrived = visual->GetTransform()->Position();
    const engine::Vector3 hero = player->GetTransform()->Position();
    EXPECT_NEAR(arrived.x, hero.x, 1e-3f);
    EXPECT_NEAR(arrived.y, hero.y, 1e-3f);
    EXPECT_FALSE(visual->GetSceneObject()->ActiveSelf());
}

TEST_F(LootGatheringTest, ADropPickedUpBeforeItsTurnToLeaveStillArrives) {
    EnterRoom(1);
    loot->PutSomeLootOnGround(MakeEnemy());
    LootVisual* waiting = loot->LootVisuals().front(); // index 4: leaves after 0.12 s
    driver.Step();
    ASSERT_FALSE(waiting->IsJumping());

    waiting->InitGrab();
    // When the flight ends, the 0.12 s are over in any case, so a jump that was still due and had
    // not been called off would have begun by then.
    for (int frame = 0; frame < 40 && waiting->IsFlying(); ++frame) driver.Step();
    EXPECT_FALSE(waiting->IsFlying());
    EXPECT_FALSE(waiting->IsJumping());
    EXPECT_FALSE(waiting->GetSceneObject()->ActiveSelf());
}

TEST_F(LootGatheringTest, ThePreviewClaimLeavesTheRoomsRewardForTheSilentClaimAtTheExit) {
    // Declared before the room is played, so that the gathering and the exit both find it, and
    // destroyed at the end of the test, which unregisters it.
    CountingClaimer claimer;
    PlayRoom(1, 100, 1);
    const std::shared_ptr<IRewardInstance> reward = runData->CurrentRoomReward();
    ASSERT_NE(reward, nullptr);
    EXPECT_GE(FramesUntilDone(StartGathering()), 0);
    EXPECT_EQ(claimer.previews, 1);
    // The claimer marks whatever it is given, so a room reward that is still unclaimed shows that
    // the preview left no mark on it. Otherwise the claim at the exit would be refused.
    EXPECT_FALSE(reward->IsClaimed());

    levels->LevelUnloaded().Dispatch();
    EXPECT_EQ(claimer.silentClaims, 1);
    EXPECT_TRUE(reward->IsClaimed());
}

TEST_F(LootGatheringTest, EachDropSoundsAsItJumpsAndAgainAsItArrives) {
    auto* sounds = engine::SceneObject::Create("Sounds")->AddComponent<SoundModel>();
    sounds->EnemyDropCoins = "Drop";
    sounds->CollectCoins = "Collect";
    EnterRoom(1);
    Enemy* enemy = MakeEnemy();
    enemy->LootList().push_back(std::make_shared<LootResourceCurrency>(CurrencyAmountInt(gems, 3),
                                                                       std::shared_ptr<engine::Sprite>(), 1.8f, true));
    // The list of played sounds is shared and only read here, so counting starts at a given index
    // to leave out earlier sounds.
    const auto played = [](const std::string& group, std::size_t from) {
        const auto& all = engine::SoundMiddleware::PlayedSounds();
        int count = 0;
        for (std::size_t i = from; i < all.size(); ++i) count += all[i].group == group ? 1 : 0;
        return count;
    };
    const std::size_t start = engine::SoundMiddleware::PlayedSounds().size();
    loot->PutSomeLootOnGround(enemy);
    // A copy, because LootVisuals empties while the drops are being collected and the loop below
    // still needs all six.
    const std::vector<LootVisual*> visuals = loot->LootVisuals();
    ASSERT_EQ(visuals.size(), 6u);
    for (int i = 0; i < 60; ++i) driver.Step(); // every jump is over
    EXPECT_EQ(played("Drop", start), 6);
    EXPECT_EQ(played("Collect", start), 0);

    // Each drop is grabbed directly, without the gain routine, so the sound of an arrival is shown
    // to belong to the drop itself. The 1.2 s that follow cover the longest flight.
    for (LootVisual* visual : visuals) visual->InitGrab();
    for (int i = 0; i < 60; ++i) driver.Step();
    EXPECT_EQ(played("Collect", start), 6);
}

TEST_F(LootGatheringTest, ClearingTheLootListsSendsTheDropsOnTheGroundBackToThePoolAndForgetsThem) {
    EnterRoom(1);
    // Taken before the throw, so the last check does not depend on the size of the pool.
    const int waiting = WaitingInPool();
    loot->PutSomeLootOnGround(MakeEnemy());
    // This copy outlives the clearing of the list. The pointers stay usable because a despawned
    // object is only switched off and kept by the pool.
    const std::vector<LootVisual*> visuals = loot->LootVisuals();
    ASSERT_FALSE(visuals.empty());
    ASSERT_TRUE(loot->HasCurrentRoomAnyDrop());
    loot->ClearLootLists();
    EXPECT_FALSE(loot->HasCurrentRoomAnyDrop());
    EXPECT_TRUE(loot->RoomDroppedLootResources().empty());
    EXPECT_TRUE(loot->LootVisuals().empty());
    for (const LootVisual* visual : visuals) EXPECT_FALSE(visual->GetSceneObject()->ActiveSelf());
    EXPECT_EQ(WaitingInPool(), waiting);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
