/*
 * Checks the app-wide save object through a real storage: the field names in its JSON, the
 * defaults of a new save, and above all when each change reaches the file. A setter raises a dirty
 * flag, and that flag decides whether the write happens at once, at the end of the frame or when
 * the application pauses. Tests watch this through the number of writes to appdata.dat, through
 * the flag itself, or by loading the file into a second storage. The remaining tests cover loading
 * older or incomplete JSON and the call into the game modes service.
 */
#include "persistence/savedata/AppDataSO.h"
#include "persistence/savedata/IGameModeService.h"
#include "persistence/savedata/SaveData.h"
#include "persistence/storage/DirtyFlag.h"
#include "tests/persistence/savedata/FakeWorlds.h"

#include "tests/persistence/savedata/SaveDataTest.h"

#include "core/services/Services.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <set>
#include <string>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using Version = AppDataSO::Version;

class AppDataTest : public SaveDataTest {
protected:
    AppDataTest() {
        storage = std::make_unique<SaveDataStorage<AppDataSO>>("appdata", SaveData::KeyWordOf(SaveData::Slot::AppData));
        storage->Load(true);
        // Clearing the count after the load lets every test count its own writes from zero.
        ClearWrites();
    }
    // The object is asked from the storage on every call, so a test sees the data held now, also
    // after ExternalLoadData.
    AppDataSO& App() { return *storage->Data(); }
    nlohmann::json Json() { return nlohmann::json::parse(storage->ExternalSaveData(true)); }

    std::unique_ptr<SaveDataStorage<AppDataSO>> storage;
};

// The names are the format of the save file. Comparing the whole set finds a missing field as well
// as an added one, and a renamed field shows up as both. A new saved field therefore has to be
// added to this list.
TEST_F(AppDataTest, TheJsonHoldsExactlyTheFieldsUnderTheirGivenNames) {
    const std::set<std::string> expected{"_musicOn",
                                         "_soundOn",
                                         "PlayerName",
                                         "_playedVersions",
                                         "_isLegacyUser",
                                         "_appOpenCount",
                                         "_userMigrated",
                                         "_brokenUpdateDeletedTalentsUserFlag",
                                         "_ratedApp",
                                         "_rateWindowOfferedTimes",
                                         "_sessionRecordingEnabled",
                                         "OpenedScreens",
                                         "_tutorialCompleted",
                                         "TutFlags",
                                         "_lastRoomEntered",
                                         "_lastTutorialRoomEntered",
                                         "_videoAdsOff",
                                         "_numRewardedAdsWatched",
                                         "_currentDailyRewardIndex",
                                         "_dailyRewardOpenedTicks",
                                         "_dailyRewNotifEnabled",
                                         "_dailyPouchClaimedFirstTime",
                                         "_weeklyPouchClaimedFirstTime",
                                         "_largeSupplyDayCount",
                                         "_smallSupplyGiven",
                                         "_chapterPackPopupDeathCounter",
                                         "IAPCounter",
                                         "_subscriptionExpirations",
                                         "_boughtConditionalOfferTimeStamps",
                                         "_boughtSpecialOfferTimeStamps",
                                         "spec_count",
                                         "_shownSpecialOfferTimeStamps",
                                         "_startedSpecialOfferTimeStamps",
                                         "_lastShownSpecialOfferTime",
                                         "_lastStartedSpecialOfferTime",
                                         "TimedChestsOf",
                                         "timedChest_rewards",
                                         "_numTimedChestsDropped",
                                         "_registrationCompleted",
                                         "RegistrationDisplayed",
                                         "BackendClientID",
                                         "_currentSeasonId",
                                         "_purchasedSeasons",
                                         "_hasSeenLatestSeason",
                                         "_currentBattlePassTier",
                                         "_battlePassBonusBankBuffer",
                                         "_currentBattlePassKilledEnemies",
                                         "_battlePassTierStates"};
    const nlohmann::json json = Json();
    std::set<std::string> names;
    for (const auto& [name, value] : json.items()) names.insert(name);
    EXPECT_EQ(names, expected);
    EXPECT_EQ(json["PlayerName"], "");
    // An optional value that was never set is written as null, which a reader can tell from false.
    // The player name is an empty string instead, and the timed chests are an object from the
    // start.
    EXPECT_TRUE(json["_sessionRecordingEnabled"].is_null());
    EXPECT_TRUE(json["_lastShownSpecialOfferTime"].is_null());
    EXPECT_TRUE(json["_currentSeasonId"].is_null());
    EXPECT_TRUE(json["TimedChestsOf"].is_object());
}

TEST_F(AppDataTest, ANewSaveHasItsDefaults) {
    // The value -1 stands for no reward index yet, since 0 is already a valid position. The battle
    // pass tier starts the same way.
    EXPECT_EQ(App().CurrentDailyRewardIndex(), -1);
    EXPECT_TRUE(App().MusicOn());
    EXPECT_TRUE(App().SoundOn());
    EXPECT_TRUE(App().DailyRewNotifEnabled());
    // A new save holds no older battle pass data, so it counts as migrated from the beginning.
    EXPECT_TRUE(App().IsBattlePassMigrated());
    EXPECT_EQ(App().CurrentBattlePassTier(), -1);
    EXPECT_FALSE(App().SessionRecordingEnabled().has_value());
    EXPECT_EQ(App().TryGetScreensOpened("NeverOpened"), 0);
    // Creating and loading the save must not mark it, or each start would cause a write without
    // any change.
    EXPECT_FALSE(App().IsDirty());
}

TEST_F(AppDataTest, EachSetterRaisesTheFlagItsWriteTimeAsks) {
    // The expected counts run on through the whole test: 1 for this immediate write, 2 after the
    // pause, then 3 and 4 after one frame each.
    App().SetLastTutorialRoomEntered(3);
    EXPECT_EQ(Writes("appdata.dat"), 1) << "written at once";
    App().SetVideoAdsOff(true);
    App().SetNumRewardedAdsWatched(2);
    EXPECT_EQ(App().GetDirtyFlag(), DirtyFlag::OnApplicationPause);
    // Frames passing do not write a change that waits for the pause. Both changes made above then
    // go out together in a single write.
    driver.Run(3);
    EXPECT_EQ(Writes("appdata.dat"), 1);
    driver.Pause();
    EXPECT_EQ(Writes("appdata.dat"), 2);
    App().SetMusicOn(false);
    EXPECT_EQ(App().GetDirtyFlag(), DirtyFlag::OnEndOfFrame);
    driver.Step();
    EXPECT_EQ(Writes("appdata.dat"), 3);
    App().SetBackendClientID("C1");
    EXPECT_EQ(App().GetDirtyFlag(), DirtyFlag::OnEndOfFrame);
    driver.Step();
    EXPECT_EQ(Writes("appdata.dat"), 4);
}

TEST_F(AppDataTest, PurchasesAreWrittenAtOnceSoTheySurviveTheAppBeingKilled) {
    App().RegisterIAPBought("gems_small");
    EXPECT_EQ(Writes("appdata.dat"), 1);
    App().RegisterIAPBought("gems_small");
    App().RegisterSpecialOfferBought("starter");
    // Two purchases and one special offer give three writes. No frame was stepped and no pause was
    // raised, so each write happened inside its own call.
    EXPECT_EQ(Writes("appdata.dat"), 3);
    // A second storage with the same name and key word reads what is really in the file,
    // independently of the object in memory.
    SaveDataStorage<AppDataSO> reread("appdata", SaveData::KeyWordOf(SaveData::Slot::AppData));
    reread.Load(true);
    EXPECT_TRUE(reread.Data()->TryGetIAPBought("gems_small"));
    // Buying the same product again raises the count in its one entry.
    EXPECT_EQ(Json()["IAPCounter"]["gems_small"]["claimCount"], 2);
    EXPECT_EQ(reread.Data()->GetNumTimesSpecialOfferBought("starter"), 1);
    EXPECT_EQ(reread.Data()->GetTotalTimesSpecialOfferBought(), 1);
    EXPECT_FALSE(reread.Data()->TryGetIAPBought("other"));
}

TEST_F(AppDataTest, OperationsThatChangeNothingMarkNothing) {
    ASSERT_TRUE(App().TryRegisterPlayedVersion(Version(1, 3, 9)));
    // Saving clears the dirty flag. Without this, the mark left by the first registration would
    // hide whether the repeated one sets its own.
    storage->Save();
    EXPECT_FALSE(App().TryRegisterPlayedVersion(Version(1, 3, 9)));
    EXPECT_FALSE(App().IsDirty());
    App().UnRegisterChestOffer("unknown");
    EXPECT_FALSE(App().IsDirty());
    App().RegisterChestOffer("chest", "offer");
    EXPECT_EQ(App().NumTimedChestsDropped(), 1);
    ASSERT_NE(App().GetChestsOfferConfig("chest"), nullptr);
    // The save is needed again here, because registering the offer changed the data. The mark
    // checked below can then come just from the removal.
    storage->Save();
    App().UnRegisterChestOffer("chest");
    EXPECT_TRUE(App().IsDirty());
    EXPECT_EQ(App().GetChestsOfferConfig("chest"), nullptr);
}

TEST_F(AppDataTest, TutorialFlagsKeepOneEntryAndClearingAnAbsentFlagStillMarksDirty) {
    App().SetTutorialFlagCompleted("intro", true);
    App().SetTutorialFlagCompleted("intro", true);
    EXPECT_EQ(App().CompletedTutorialFlags(), std::vector<std::string>{"intro"});
    // The save removes the mark left by setting the flag, so the one found next comes from
    // clearing a flag that was not there. Unlike the removal of an unknown chest offer, this call
    // marks the save even though the list stays the same.
    storage->Save();
    App().SetTutorialFlagCompleted("absent", false);
    EXPECT_TRUE(App().IsDirty());
    App().SetTutorialFlagCompleted("intro", false);
    EXPECT_FALSE(App().IsTutorialFlagCompleted("intro"));
    // Once the last flag is removed the field is an empty array, not null.
    EXPECT_EQ(Json()["TutFlags"], nlohmann::json::array());
}

TEST_F(AppDataTest, PlayedVersionsCompareDownToTheAskedPart) {
    App().TryRegisterPlayedVersion(Version(1, 3, 9, 7));
    EXPECT_TRUE(App().HasPlayedVersion(Version(1, 3, 9, 7)));
    EXPECT_FALSE(App().HasPlayedVersion(Version(1, 3, 9, 0)));
    EXPECT_TRUE(App().HasPlayedVersion(Version(1, 3, 9, 0), Version::Category::Patch));
    EXPECT_FALSE(App().HasPlayedVersion(Version(1, 3, 8, 7), Version::Category::Patch));
    EXPECT_TRUE(App().HasPlayedVersionSatisfying([](const Version& v) { return v.Minor() == 3; }));
    EXPECT_FALSE(App().HasPlayedVersionSatisfying([](const Version& v) { return v.Major() > 1; }));
}

TEST_F(AppDataTest, ConditionalOffersGiveTheirLatestDate) {
    base::runtime::DateTime date;
    EXPECT_FALSE(App().TryGetConditionalOfferLastBoughtTimeStamp("pack", date));
    // The output is set to the minimum date when nothing is found, so it holds a defined value
    // also on failure.
    EXPECT_EQ(date, base::runtime::DateTime::MinValue);
    const auto earlier = base::runtime::DateTime(2026, 1, 2);
    const auto later = base::runtime::DateTime(2026, 3, 4);
    // The later date goes in first on purpose. Returning the entry added last would give 2
    // January, whereas the expected answer is 4 March.
    App().SetConditionalOfferBoughtTimeStamp("pack", later);
    App().SetConditionalOfferBoughtTimeStamp("pack", earlier);
    ASSERT_TRUE(App().TryGetConditionalOfferLastBoughtTimeStamp("pack", date));
    EXPECT_EQ(date, later);
}

TEST_F(AppDataTest, AnOpenCountAboveOneWithTheTutorialNotCompletedCompletesItThroughTheGameModes) {
    FakeGameModes gameModes;
    RegisterService<IGameModeService>(&gameModes);
    App().SetAppOpenCount(1);
    EXPECT_EQ(gameModes.calls, 0);
    // The fake counts the call but does not change the app save, so the tutorial still reads as
    // not completed here. The test has to set that itself before the count of 3 can show that no
    // further call is made.
    App().SetAppOpenCount(2);
    EXPECT_EQ(gameModes.calls, 1);
    App().SetTutorialCompleted(true);
    App().SetAppOpenCount(3);
    EXPECT_EQ(gameModes.calls, 1);
    // The service is a local object registered by its address, so it must be taken out before it
    // goes out of scope.
    UnregisterService<IGameModeService>(&gameModes);
}

// The chests are a separate object inside the save and have to pass their flag on to it. Loading
// brings in chests read from the file, so the link to their owner must be made for those too, or
// their changes would never be written.
TEST_F(AppDataTest, TheTimedChestsMarkTheAppSaveWithTheirOwnFlagAlsoAfterALoad) {
    App().TimedChests().SetDirty(DirtyFlag::Immediate);
    EXPECT_EQ(Writes("appdata.dat"), 1);
    SaveDataStorage<AppDataSO> reread("appdata", SaveData::KeyWordOf(SaveData::Slot::AppData));
    reread.Load(true);
    reread.Data()->TimedChests().SetDirty(DirtyFlag::OnEndOfFrame);
    EXPECT_EQ(reread.Data()->GetDirtyFlag(), DirtyFlag::OnEndOfFrame);
}

TEST_F(AppDataTest, AFileWithoutTimedChestsGetsFreshOnesThatStillMarkTheAppSave) {
    nlohmann::json json = Json();
    // A null in the file must not leave the save without chests, since the accessor hands out a
    // reference. The replacement also needs its link to the save.
    json["TimedChestsOf"] = nullptr;
    ASSERT_TRUE(storage->ExternalLoadData(json.dump(), true, true));
    App().TimedChests().SetDirty(DirtyFlag::OnEndOfFrame);
    EXPECT_EQ(App().GetDirtyFlag(), DirtyFlag::OnEndOfFrame);
}

TEST_F(AppDataTest, TheOlderBattlePassBonusBankIsKeptAsReadAndDroppedByTheMigration) {
    // The bank holds a reward type and a note that this test defines nowhere as types. Comparing
    // the JSON after a load and a save shows that the content passes through unchanged without
    // being understood.
    const std::string bank = R"({"rewards":[{"$type":"Gold","amount":5}],"note":"x"})";
    nlohmann::json json = Json();
    json["_battlePassBonusBankBuffer"] = nlohmann::json::parse(bank);
    json["_currentBattlePassTier"] = 4;
    json["_purchasedSeasons"] = {"s1"};
    json["_battlePassTierStates"] = nlohmann::json::array({nlohmann::json::object()});
    ASSERT_TRUE(storage->ExternalLoadData(json.dump(), true, true));
    ASSERT_EQ(App().BattlePassTierStates().size(), 1u);
    ASSERT_NE(App().BattlePassBonusBankBuffer(), nullptr);
    EXPECT_EQ(Json()["_battlePassBonusBankBuffer"], nlohmann::json::parse(bank));
    // Older battle pass data in the file makes the save count as not migrated, in contrast to a
    // new one. The migration then clears the bank, the seasons and the tier states together.
    EXPECT_FALSE(App().IsBattlePassMigrated());
    App().SetBattlePassDataMigrated();
    EXPECT_TRUE(App().IsBattlePassMigrated());
    EXPECT_TRUE(Json()["_battlePassBonusBankBuffer"].is_null());
    EXPECT_TRUE(App().PurchasedSeasons().empty());
    EXPECT_TRUE(App().BattlePassTierStates().empty());
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
