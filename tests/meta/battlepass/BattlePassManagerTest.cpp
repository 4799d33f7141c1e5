/*
 * Checks the battle pass from finding the running season to crediting kills, claiming rewards and
 * paying out the bonus bank. Most tests call Load to create the manager over the save, remote
 * values and clock of the shared world, then act on it and compare its getters with the save, the
 * signals and the tracked events. The season comes from a list of dated definitions or from the
 * universal rotation, and is looked up once the remote list has answered. Several tests hold that
 * answer back or change the remote values first, so the order of Init, FinishWithoutFetch and Load
 * matters.
 */
#include "meta/battlepass/BattlePassPurchaseResolver.h"

#include "tests/meta/battlepass/BattlePassWorld.h"

#include "persistence/savedata/AppDataSO.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <stdexcept>
#include <string>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using BattlePassManagerTest = BattlePassWorld;

// The index is the number of whole 14-day seasons since the start, rounded down, plus the offset.
// 31 days after the start is 31 / 14 = 2, and with an offset of 5 that gives index 7, beginning on
// day 28. One tick before the start must give -1, where cutting off the fraction would give 0. The
// start belongs to its season and the end to the next one.
TEST_F(BattlePassManagerTest, TheUniversalRotationFollowsTheClock) {
    const DateTime start = At(2026, 3, 1);
    const TimeSpan d = TimeSpan::FromDays(14);
    struct Case {
        DateTime now;
        int offset;
        int index;
        DateTime from;
    };
    const std::vector<Case> cases = {
        {start, 0, 0, start},
        {start, 5, 5, start},
        {start + d - TimeSpan(1), 0, 0, start},
        {start + d, 0, 1, start + d},
        {start + d + d + TimeSpan::FromDays(3), 5, 7, start + d + d},
        {start - TimeSpan(1), 0, -1, start - d},
    };
    for (const Case& c : cases) {
        // One definition object serves every case, and the last case goes back in time, so each
        // result must follow from the given time and offset and not from the previous update.
        universal->definition.indexOffset = c.offset;
        ASSERT_TRUE(universal->UpdateState(c.now));
        EXPECT_EQ(universal->SeasonIndex(), c.index);
        EXPECT_EQ(universal->SeasonId(), "UniversalSeason" + std::to_string(c.index));
        EXPECT_EQ(universal->StartDate(), c.from);
        EXPECT_EQ(universal->ExpirationDate(), c.from + d);
        EXPECT_EQ(universal->MaxTier(), 3);
    }
}

TEST_F(BattlePassManagerTest, AUniversalSeasonWithoutLengthIsAnErrorAndNoSeason) {
    // Elapsed time cannot be divided into seasons of no length, so the update has to report
    // failure instead of computing an index.
    universal->definition.duration.timeSpan = TimeSpan::Zero;
    EXPECT_FALSE(universal->UpdateState(At(2026, 3, 2)));
    universal->definition.duration.timeSpan = TimeSpan::FromDays(-1);
    EXPECT_FALSE(universal->UpdateState(At(2026, 3, 2)));
    // The length is still minus one day here. The manager must come up without a season, with no
    // tiers and without announcing a change.
    Load();
    EXPECT_FALSE(manager->SeasonAvailable());
    EXPECT_EQ(manager->MaxTier(), 0);
    EXPECT_EQ(seasonChanges, 0);
}

TEST_F(BattlePassManagerTest, TheSeasonResolvesOnlyWhenTheListAnswers) {
    // With false the list is left unanswered, which holds the manager in the state before any
    // season is known.
    Load([](BattlePassManager&) {}, false);
    EXPECT_FALSE(manager->SeasonAvailable());
    EXPECT_EQ(manager->CurrentSeasonID(), "");
    // The bank amount has a value even while there is no season to take it from.
    EXPECT_EQ(manager->BonusBankTotalMatAmount(), 50);
    EXPECT_EQ(manager->CurrentTier(), 1) << "a tier below 1 is raised at load";
    RemoteConfigFetcher::FinishWithoutFetch();
    EXPECT_TRUE(manager->SeasonAvailable());
    EXPECT_EQ(manager->CurrentSeasonID(), "UniversalSeason0");
    EXPECT_EQ(seasonChanges, 1);
    // The clock stands at 2 March, one day into the season that began on 1 March, so 14 - 1 = 13
    // days remain.
    EXPECT_NEAR(SeasonTimerSeconds(), TimeSpan::FromDays(13).TotalSeconds(), 1);
}

TEST_F(BattlePassManagerTest, TheRemoteListIsSortedAndTheFirstRunningSeasonWins) {
    // Both later seasons run now; the earlier start wins although it is listed second.
    remote->DefaultValues = {{"bp_seasons", R"([
        {"seasonId":"late","seasonIndex":3,"startDate":{"_dateTime":"2026-03-01T12:00:00"},
         "expirationDate":{"_dateTime":"2026-04-01T00:00:00"},"tiers":[{"tier":1,"reqKills":10}]},
        {"seasonId":"early","seasonIndex":2,"startDate":{"_dateTime":"2026-02-20T00:00:00"},
         "expirationDate":{"_dateTime":"2026-03-10T00:00:00"},"tiers":[{"tier":1,"reqKills":10},{"tier":2,"reqKills":20}]},
        {"seasonId":"past","seasonIndex":1,"startDate":{"_dateTime":"2026-01-01T00:00:00"},
         "expirationDate":{"_dateTime":"2026-02-01T00:00:00"}}])"}};
    // The built-in season also covers the current date. It has to vanish, because a readable
    // remote list replaces the built-in one instead of adding to it; hence three definitions below
    // and not four.
    Load([&](BattlePassManager& m) { m.seasonDefinitions = {Listed("builtin", At(2026, 1, 1), At(2027, 1, 1))}; });
    EXPECT_EQ(manager->CurrentSeasonID(), "early");
    EXPECT_EQ(manager->CurrentSeasonIndex(), 2);
    EXPECT_EQ(manager->MaxTier(), 2);
    ASSERT_EQ(manager->seasonDefinitions.size(), 3u);
    EXPECT_EQ(manager->seasonDefinitions[0].seasonId, "past");
    // From 2 March to the end of "early" on 10 March.
    EXPECT_NEAR(SeasonTimerSeconds(), TimeSpan::FromDays(8).TotalSeconds(), 1);
    // Its expiry moves to the one still running.
    clock->Advance(TimeSpan::FromDays(8));
    // The clock now stands exactly at the end of "early", which counts as over. "late" runs until
    // 1 April and takes its place once the frames have been stepped.
    driver.Step();
    driver.Step();
    EXPECT_EQ(manager->CurrentSeasonID(), "late");
    EXPECT_EQ(seasonChanges, 2);
}

TEST_F(BattlePassManagerTest, AMissingOrUnreadableListKeepsTheBuiltInOne) {
    // The second text is valid JSON but names a type that is no reward. One bad entry must reject
    // the whole list, leaving no half-read seasons behind.
    for (const char* text :
         {"", R"([{"seasonId":"x","tiers":[{"freeRew":{"$type":"Quarnis.BattlePassManager"}}]}])", "not json"}) {
        remote->DefaultValues.clear();
        if (*text) remote->DefaultValues = {{"bp_seasons", text}};
        // The defaults were just changed, so the remote values are initialised again before the
        // manager of this round is created.
        remote->Init(nullptr);
        Load([&](BattlePassManager& m) { m.seasonDefinitions = {Listed("builtin", At(2026, 1, 1), At(2027, 1, 1))}; });
        EXPECT_EQ(manager->CurrentSeasonID(), "builtin") << text;
        // Each round creates its own manager, so the old one has to go at once. Otherwise two of
        // them would listen to the same signals in the next round.
        engine::Object::DestroyImmediate(manager->GetSceneObject());
    }
}

TEST_F(BattlePassManagerTest, ANewSeasonResetsProgressButKeepsTheBoughtSeasonsAndTheBank) {
    Load();
    ASSERT_TRUE(manager->TryPurchaseCurrentSeason());
    manager->SetCurrentTier(3);
    manager->SetTierRewardClaimed(2, PremiumRewardType::Free, true);
    manager->SetHasSeenLatestSeason(true);
    // Written straight into the save, since this test is about keeping the bank and not about
    // earning it.
    Save().SetBonusBankBuffer(150);
    Room(40);
    // The load's resolution and the seen flag's change.
    const int changes = seasonChanges;
    EXPECT_EQ(changes, 2);
    // The same season again (a timer change, a restart) keeps everything and the timer.
    const double timer = SeasonTimerSeconds();
    clock->Advance(TimeSpan::FromDays(1));
    // Resolving again finds the same season ID, so progress stays, no change is announced and the
    // timer keeps counting down, from 13 days to 12, instead of starting afresh.
    manager->TryResolveCurrentSeason();
    EXPECT_EQ(manager->CurrentTier(), 3);
    EXPECT_EQ(manager->CurrentKilledEnemies(), 40);
    EXPECT_TRUE(manager->HasSeenLatestSeason());
    EXPECT_EQ(seasonChanges, changes);
    EXPECT_NEAR(SeasonTimerSeconds(), timer - TimeSpan::FromDays(1).TotalSeconds(), 1);

    // One day has passed already, so 2 March plus 13 days is 15 March, exactly the start of the
    // next 14-day season.
    clock->Advance(TimeSpan::FromDays(12));
    driver.Step();
    driver.Step();
    EXPECT_EQ(manager->CurrentSeasonID(), "UniversalSeason1");
    EXPECT_EQ(seasonChanges, changes + 1);
    EXPECT_EQ(manager->CurrentTier(), 1);
    EXPECT_EQ(manager->CurrentKilledEnemies(), 0);
    EXPECT_FALSE(manager->GetTierRewardClaimed(2, PremiumRewardType::Free));
    EXPECT_FALSE(manager->HasSeenLatestSeason());
    // The purchase list still holds UniversalSeason0, but the unlock is checked against the
    // current season's ID, so the new season has to be bought again.
    EXPECT_FALSE(manager->PassUnlocked());
    EXPECT_EQ(*manager->PurchasedSeasons(), std::vector<std::string>{"UniversalSeason0"});
    // What was earned for the bank stays claimable after the season that filled it has ended.
    EXPECT_EQ(manager->BonusBankBuffer(), 150);
    EXPECT_NEAR(SeasonTimerSeconds(), TimeSpan::FromDays(14).TotalSeconds(), 1);
}

TEST_F(BattlePassManagerTest, TheOldAppSaveFieldsAreMovedOnce) {
    nlohmann::json json;
    json["_currentSeasonId"] = "UniversalSeason0";
    json["_currentBattlePassTier"] = 2;
    json["_currentBattlePassKilledEnemies"] = 70;
    json["_hasSeenLatestSeason"] = true;
    json["_purchasedSeasons"] = {"UniversalSeason0"};
    // The outer braces make this an array with one object in it. The position gives the tier, so
    // the entry belongs to tier 1.
    json["_battlePassTierStates"] = {{{"FreeRewardClaimed", true}, {"PassRewardClaimed", false}}};
    ASSERT_TRUE(SaveData::AppDataDS()->ExternalLoadData(json.dump(), true, true));
    ASSERT_FALSE(SaveData::AppData()->IsBattlePassMigrated());
    // Counted before the manager loads, so that a higher number afterwards can be put down to the
    // move.
    const int writes = Writes("appdata.dat");
    Load();
    driver.Step();
    EXPECT_TRUE(SaveData::AppData()->IsBattlePassMigrated());
    EXPECT_GT(Writes("appdata.dat"), writes) << "the move is written";
    EXPECT_EQ(manager->CurrentSeasonID(), "UniversalSeason0");
    // The moved season ID equals the one the clock gives, so the manager sees no new season. If
    // the season were resolved before the move, the progress would be reset.
    EXPECT_EQ(seasonChanges, 0) << "the moved season goes on";
    EXPECT_EQ(manager->CurrentTier(), 2);
    EXPECT_EQ(manager->CurrentKilledEnemies(), 70);
    EXPECT_TRUE(manager->HasSeenLatestSeason());
    EXPECT_TRUE(manager->PassUnlocked());
    EXPECT_TRUE(manager->GetTierRewardClaimed(1, PremiumRewardType::Free));
    EXPECT_FALSE(manager->GetTierRewardClaimed(1, PremiumRewardType::Pass));

    // A moved save is not copied again.
    manager->SetCurrentTier(3);
    // Destroying the manager and loading again stands for a restart. The old fields said tier 2,
    // so reading 3 afterwards shows that they were not copied over the newer progress.
    engine::Object::DestroyImmediate(manager->GetSceneObject());
    Load();
    EXPECT_EQ(manager->CurrentTier(), 3);
}

TEST_F(BattlePassManagerTest, KillsAreCreditedOncePerRoomOneTierAtATime) {
    Load();
    int tierChanges = 0;
    manager->CurrentTierChanged.AddListener(
        base::signals::Signal<int>::Callback::FromLambda([&](int) { ++tierChanges; }));
    // Clears the flag left by loading, so that a change made by the kills would be visible.
    Save().SetDirtyFlag(DirtyFlag::NoChange);
    // Each death raises a count in memory, and the first one queues the credit for the end of the
    // room. The save still reads 0 until that credit runs.
    for (int i = 0; i < 1200; ++i) levels.enemyPreparedToDie.Dispatch(nullptr);
    EXPECT_EQ(endOfRoom.queued.size(), 1u) << "one credit per room";
    EXPECT_EQ(manager->CurrentKilledEnemies(), 1200) << "counted in memory";
    EXPECT_EQ(Save().CurrentKilledEnemies(), 0);
    EXPECT_EQ(Save().GetDirtyFlag(), DirtyFlag::NoChange) << "no write per kill";
    endOfRoom.RunAll();
    EXPECT_EQ(manager->CurrentTier(), 2);
    // The first tier takes 200 kills: 1200 - 200 = 1000 remain. They would pay for the next tier
    // as well, but one credit raises one tier.
    EXPECT_EQ(manager->CurrentKilledEnemies(), 1000);
    EXPECT_EQ(tierChanges, 1);
    // A room without a death queues nothing; later credits take the surplus one tier at a time.
    Room(0);
    EXPECT_TRUE(endOfRoom.queued.empty());
    EXPECT_EQ(manager->CurrentTier(), 2);
    // Calls the credit directly, without a room. The second tier takes 300 kills, so 1000 - 300 =
    // 700 remain at tier 3, the last one.
    manager->SaveKilledEnemies();
    EXPECT_EQ(manager->CurrentTier(), 3);
    EXPECT_EQ(manager->CurrentKilledEnemies(), 700);
    EXPECT_EQ(manager->CurrentTargetKilledEnemies(), 0) << "a non-holder at the last tier has no target";
}

TEST_F(BattlePassManagerTest, PastTheLastTierOnlyAHolderFillsTheBankUpToItsTiers) {
    Load();
    manager->SetCurrentTier(3);
    // Kills go on being counted for a player without the pass, but at the last tier they are
    // neither spent nor turned into bank rewards.
    Room(1600);
    EXPECT_EQ(manager->CurrentTier(), 3);
    EXPECT_EQ(manager->BonusBankBuffer(), 0);
    EXPECT_EQ(manager->CurrentKilledEnemies(), 1600);
    manager->SkipTier();
    EXPECT_EQ(manager->CurrentTier(), 3) << "a skip has the same limits";

    ASSERT_TRUE(manager->TryPurchaseCurrentSeason());
    // Buying the pass opens the bonus tiers, and the kills collected earlier now count towards
    // them at 500 each.
    EXPECT_EQ(manager->CurrentTargetKilledEnemies(), 500);
    Room(0);
    // The room without deaths credited nothing, so this call does it: 1600 - 500 = 1100 kills
    // remain and 50 goes into the bank.
    manager->SaveKilledEnemies();
    EXPECT_EQ(manager->CurrentBonusBankTier(), 1);
    EXPECT_EQ(manager->BonusBankBuffer(), 50);
    EXPECT_EQ(manager->CurrentKilledEnemies(), 1100);
    // A skip adds a bonus tier and its 50 like a credit does, but uses up no kills, so 1100 are
    // still there at the end.
    manager->SkipTier();
    EXPECT_EQ(manager->CurrentBonusBankTier(), 2);
    EXPECT_EQ(manager->BonusBankBuffer(), 100);
    // All bonus tiers reached: nothing more this season.
    manager->SaveKilledEnemies();
    // 1100 kills would pay for two more bonus tiers of 500, so it is the limit of two tiers that
    // stops both calls here and not a lack of kills.
    manager->SkipTier();
    EXPECT_EQ(manager->CurrentBonusBankTier(), 2);
    EXPECT_EQ(manager->BonusBankBuffer(), 100);
    EXPECT_EQ(manager->CurrentKilledEnemies(), 1100);
}

TEST_F(BattlePassManagerTest, ASkipIsTrackedWithTheTierBeforeItAndThePrice) {
    Load();
    manager->SkipTier();
    EXPECT_EQ(manager->CurrentTier(), 2);
    ASSERT_EQ(tracked.size(), 1u);
    EXPECT_EQ(tracked[0].EType, EventBattlePass::EventType::Skip);
    // The event names the tier that was left, although the manager already stands at tier 2 when
    // it is read.
    EXPECT_EQ(tracked[0].Tier, "1");
    EXPECT_EQ(tracked[0].SeasonID, "UniversalSeason0");
    EXPECT_EQ(tracked[0].BpType, PremiumRewardType::Free);
    EXPECT_EQ(tracked[0].RewardAmount, nullptr);
    ASSERT_NE(tracked[0].CurrencySpent, nullptr);
    EXPECT_EQ(tracked[0].CurrencySpent->CurrencyDefinition(), gems);
    EXPECT_EQ(tracked[0].CurrencySpent->Value(), 30);
}

TEST_F(BattlePassManagerTest, AFreePriceIsReportedAsNoDiamonds) {
    Load();
    // The amount passed in has no currency. The event must still carry an amount object with a
    // currency, so that whoever reads it need not handle null.
    manager->TrackBattlePassInfo(nullptr, 4, PremiumRewardType::Pass, EventBattlePass::EventType::Claim,
                                 CurrencyAmountInt());
    ASSERT_EQ(tracked.size(), 1u);
    ASSERT_NE(tracked[0].CurrencySpent, nullptr);
    EXPECT_EQ(tracked[0].CurrencySpent->Value(), 0);
    ASSERT_NE(tracked[0].CurrencySpent->CurrencyDefinition(), nullptr);
    EXPECT_EQ(tracked[0].CurrencySpent->CurrencyDefinition()->SaveID(), "Diamond");
}

TEST_F(BattlePassManagerTest, ThePurchaseUnlocksTheSeasonOnceThroughTheResolver) {
    Load([](BattlePassManager&) {}, false);
    auto resolver = engine::Asset::CreateInstance<BattlePassPurchaseResolver>();
    // A completed purchase cannot be credited without a season, so the resolver reports false and
    // the purchase is not taken as delivered.
    EXPECT_FALSE(resolver->OnPurchaseComplete(nullptr)) << "no season yet";
    RemoteConfigFetcher::FinishWithoutFetch();
    std::vector<const IBattlePassSeasonDefinition*> bought;
    manager->SeasonPurchased.AddListener(
        base::signals::Signal<const IBattlePassSeasonDefinition*>::Callback::FromLambda(
            [&](const IBattlePassSeasonDefinition* season) { bought.push_back(season); }));
    manager->SetCurrentTier(2);
    EXPECT_FALSE(manager->HasAnyUnclaimedRewards() && manager->PassUnlocked());
    EXPECT_TRUE(resolver->OnPurchaseComplete(nullptr));
    // Buying the season again succeeds too and dispatches SeasonPurchased a second time, while the
    // save lists the ID once. Listeners must therefore cope with a repeated signal for the same
    // season.
    EXPECT_TRUE(manager->TryPurchaseCurrentSeason());
    EXPECT_TRUE(manager->PassUnlocked());
    EXPECT_EQ(*manager->PurchasedSeasons(), std::vector<std::string>{"UniversalSeason0"});
    ASSERT_EQ(bought.size(), 2u);
    EXPECT_EQ(bought[0], universal.get());
    // Every reached tier's pass reward is now to claim.
    for (int tier = 1; tier <= 2; ++tier) manager->SetTierRewardClaimed(tier, PremiumRewardType::Free, true);
    // Both free rewards are claimed by now, so what is still open can come from the pass track
    // alone.
    EXPECT_TRUE(manager->HasAnyUnclaimedRewards());
    for (int tier = 1; tier <= 2; ++tier) manager->SetTierRewardClaimed(tier, PremiumRewardType::Pass, true);
    EXPECT_FALSE(manager->HasAnyUnclaimedRewards());
}

TEST_F(BattlePassManagerTest, ClaimFlagsAreKeptPerTierAndTrack) {
    Load();
    // Tier 5 lies above the season's three tiers. The list grows to five entries, and tiers 1 to 4
    // are filled with default states.
    manager->SetTierRewardClaimed(5, PremiumRewardType::Pass, true);
    ASSERT_EQ(Save().TierStates().size(), 5u);
    for (int tier = 1; tier <= 4; ++tier) EXPECT_EQ(Save().GetDataForTier(tier), BattlePassTierData{}) << tier;
    EXPECT_TRUE(manager->GetTierRewardClaimed(5, PremiumRewardType::Pass));
    EXPECT_FALSE(manager->GetTierRewardClaimed(5, PremiumRewardType::Free));
    manager->SetTierRewardClaimed(5, PremiumRewardType::Free, true);
    EXPECT_TRUE(manager->GetTierRewardClaimed(5, PremiumRewardType::Pass)) << "the other flag is kept";
    // Tiers count from 1. Writing to 0 or a negative tier is ignored, and reading tier 9 gives
    // false without making the list longer.
    manager->SetTierRewardClaimed(0, PremiumRewardType::Free, true);
    manager->SetTierRewardClaimed(-2, PremiumRewardType::Free, true);
    EXPECT_EQ(Save().TierStates().size(), 5u);
    EXPECT_FALSE(manager->GetTierRewardClaimed(0, PremiumRewardType::Free));
    EXPECT_FALSE(manager->GetTierRewardClaimed(9, PremiumRewardType::Free));
    // A value that is neither Free nor Pass. Both the setter and the getter must throw on it
    // instead of treating it as one of the two tracks.
    const auto other = static_cast<PremiumRewardType>(2);
    // Written as a try block because the message is checked too, which EXPECT_THROW does not
    // allow.
    try {
        manager->SetTierRewardClaimed(1, other, true);
        ADD_FAILURE() << "no error";
    } catch (const std::out_of_range& error) {
        EXPECT_NE(std::string(error.what()).find("type"), std::string::npos);
    }
    EXPECT_THROW(manager->GetTierRewardClaimed(1, other), std::out_of_range);
    EXPECT_EQ(Save().TierStates().size(), 5u);
}

TEST_F(BattlePassManagerTest, TheBankIsPaidOutOnlyWhenTheClaimIsGranted) {
    Load();
    EXPECT_FALSE(manager->TryClaimBonusBank()) << "an empty bank";
    EXPECT_TRUE(windows.opened.empty());
    Save().SetBonusBankBuffer(120);
    // Two ways to fail follow: first the claimer refuses, then the claim itself fails silently.
    // After either one the 120 must still be in the bank, with no window opened and no event
    // tracked.
    claimer.refuse = true;
    EXPECT_FALSE(manager->TryClaimBonusBank());
    EXPECT_EQ(manager->BonusBankBuffer(), 120);
    claimer.refuse = false;
    claimer.failSilently = true;
    EXPECT_FALSE(manager->TryClaimBonusBank());
    EXPECT_EQ(manager->BonusBankBuffer(), 120) << "a failed silent claim keeps the bank";
    EXPECT_TRUE(windows.opened.empty());
    EXPECT_TRUE(tracked.empty());
    claimer.failSilently = false;
    EXPECT_TRUE(manager->TryClaimBonusBank());
    // The bank is emptied by the granted claim. Emptying it earlier would lose the reward in the
    // two failures above.
    EXPECT_EQ(manager->BonusBankBuffer(), 0);
    ASSERT_EQ(claimer.claimed.size(), 1u);
    EXPECT_EQ(claimer.claimed[0], "Gems 120");
    ASSERT_EQ(windows.opened.size(), 1u);
    EXPECT_EQ(windows.opened[0].definition, claimWindow);
    ASSERT_EQ(tracked.size(), 1u);
    EXPECT_EQ(tracked[0].EType, EventBattlePass::EventType::Claim);
    // The payout is reported on the pass track, although this test buys no season.
    EXPECT_EQ(tracked[0].BpType, PremiumRewardType::Pass);
}

// An unusable remote price is dropped as a whole and the built-in 30 gems stay. The entry with the
// unknown currency must not leave its amount of 10 behind, nor may -5 turn a skip into a gain.
TEST_F(BattlePassManagerTest, ARemoteSkipPriceNeedsACurrencyAndNoNegativeAmount) {
    struct Case {
        const char* text;
        int price;
    };
    const std::vector<Case> cases = {
        {R"({"skipTierPrice":{"UID":"Gems","V":45}})", 45},
        {R"({"skipTierPrice":{"UID":"Gems","V":-5}})", 30},
        {R"({"skipTierPrice":{"UID":"Nothing","V":10}})", 30},
        {"", 30},
    };
    for (const Case& c : cases) {
        remote->DefaultValues.clear();
        if (*c.text) remote->DefaultValues = {{"bp_data", c.text}};
        remote->Init(nullptr);
        Load();
        EXPECT_EQ(manager->SkipTierPrice().Value(), c.price) << c.text;
        EXPECT_EQ(manager->SkipTierPrice().CurrencyDefinition(), gems) << c.text;
        engine::Object::DestroyImmediate(manager->GetSceneObject());
    }
}

TEST_F(BattlePassManagerTest, ARemoteUniversalLayoutReplacesTheDesignerOneOnlyWhenRead) {
    universal->remoteDefinition.RemoteId = "bp_universal";
    remote->DefaultValues = {{"bp_universal", R"({"tiers":[{"tier":1,"reqKills":5}],"matRew":9,"indexOffset":4,
        "start":{"_dateTime":"2026-03-01T00:00:00"},"duration":{"_timeSpan":"7.00:00:00"}})"}};
    RemoteConfigFetcher::FinishWithoutFetch();
    // Called by hand because this test works on the definition alone and loads no manager.
    universal->OnRemoteUpdate();
    EXPECT_EQ(universal->MaxTier(), 1);
    EXPECT_EQ(universal->BonusBankRewardMaterialAmount(), 9);
    // 9 March is 8 days after the start. With the remote length of 7 days that is 8 / 7 = 1, plus
    // the remote offset of 4 gives season 5.
    ASSERT_TRUE(universal->UpdateState(At(2026, 3, 9)));
    EXPECT_EQ(universal->SeasonId(), "UniversalSeason5");
    remote->DefaultValues = {{"bp_universal", R"({"tiers":[{"freeRew":{"$type":"Quarnis.BattlePassManager"}}]})"}};
    remote->Init(nullptr);
    universal->OnRemoteUpdate();
    EXPECT_EQ(universal->MaxTier(), 1) << "an unreadable value keeps the layout";
    // The unreadable text lists one tier as well, so the kept amount of 9 is the clearer sign that
    // the earlier remote layout is still in use.
    EXPECT_EQ(universal->BonusBankRewardMaterialAmount(), 9);
}

// Before the save is loaded every value that reads it falls back.
class BattlePassBeforeLoadTest : public SaveDataTest {};

// Built on SaveDataTest and not on the battle pass world, so the manager exists while no save is
// loaded. The tier reads 0 here, whereas a loaded save has at least 1.
TEST_F(BattlePassBeforeLoadTest, EveryValueFallsBackBeforeTheSaveLoads) {
    auto* manager = engine::SceneObject::Create("BattlePass")->AddComponent<BattlePassManager>();
    ASSERT_FALSE(SaveData::IsLoaded());
    EXPECT_EQ(manager->CurrentTier(), 0);
    EXPECT_EQ(manager->BonusBankBuffer(), 0);
    EXPECT_FALSE(manager->HasAnyRewardInBonusBank());
    EXPECT_EQ(manager->CurrentKilledEnemies(), 0);
    // Null and not an empty list, so callers have to check the pointer before they read the
    // seasons.
    EXPECT_EQ(manager->PurchasedSeasons(), nullptr);
    EXPECT_FALSE(manager->PassUnlocked());
    EXPECT_FALSE(manager->HasSeenLatestSeason());
    EXPECT_FALSE(manager->HasAnyUnclaimedRewards());
    EXPECT_FALSE(manager->GetTierRewardClaimed(1, PremiumRewardType::Free));
    // The two actions are refused as well, since there is no loaded save that could record a
    // payout or a purchase.
    EXPECT_FALSE(manager->TryClaimBonusBank());
    EXPECT_FALSE(manager->TryPurchaseCurrentSeason());
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
