/*
 * Drives the whole save-data life cycle on a stepped frame driver: the storage table, the
 * frame-by-frame load, the callbacks waiting for it, fix-ups after it, restoring from external
 * records, and a reboot in the middle. StartLoader loads the first storage at once, ten further
 * frames load the rest, and the eleventh frame completes the load, which is why the tests count
 * frames so exactly. SaveData's state is shared and static, so a new DefaultGame object is what
 * starts it over. Some tests seed a file through a separate storage before loading, and others
 * count file writes to prove that something was or was not saved.
 */
#include "meta/records/OfferDataSO.h"
#include "persistence/globaldata/GlobalData.h"
#include "persistence/savedata/AppDataSO.h"
#include "persistence/savedata/SaveData.h"
#include "persistence/savedata/SaveDataLoader.h"
#include "persistence/savedata/StaticTemplates.h"
#include "persistence/savedata/WaitForSaveData.h"
#include "persistence/storage/AJsonFileStorage.h"
#include "services/records/TimeTrackerSO.h"

#include "tests/persistence/savedata/SaveDataTest.h"

#include "core/services/DefaultGame.h"

#include "base/runtime/Delegate.h"
#include "engine/assets/Asset.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "platform/localisation/LanguageTerms.h"
#include "platform/localisation/Localisation.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace quarnis::test {
namespace {

using Slot = SaveData::Slot;

TEST_F(SaveDataTest, TheTableHoldsTheElevenIdsInLoadOrderWithKeyWordsOfTheirLengths) {
    const std::vector<std::pair<std::string, std::size_t>> expected{
        {"appdata", 9},       {"offers", 7},      {"rundata", 11},    {"playerdata", 16},
        {"worldprogress", 9}, {"timereward", 14}, {"eventsdata", 6},  {"talents", 7},
        {"equipment", 8},     {"battlepass", 9},  {"timetracker", 7},
    };
    const auto& items = SaveData::DataStorages();
    ASSERT_EQ(items.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(expected[i].first);
        EXPECT_EQ(items[i].Storage->SaveID(), expected[i].first);
        EXPECT_EQ(items[i].LoadWeight, 1.0f);
        EXPECT_TRUE(items[i].Storage->Locked());
        // The row index is cast straight to a Slot, so the order of the expected list, of the
        // table and of the Slot values must agree. Moving one of them alone makes this test fail.
        const std::string_view word = SaveData::KeyWordOf(static_cast<Slot>(i));
        EXPECT_EQ(word.size(), expected[i].second);
        for (char c : word) EXPECT_TRUE(c >= 'a' && c <= 'z');
    }
}

TEST_F(SaveDataTest, AFreshInstallLoadsOneStoragePerFrameWritesAllElevenFilesAndThenFiresThePromise) {
    int fired = 0;
    const auto onLoaded = SaveData::Action::FromLambda([&fired] { ++fired; });
    SaveData::DoWhenLoaded(onLoaded);
    SaveDataLoader* loader = StartLoader();
    engine::Ref<SaveDataLoader> ref(loader);
    // One storage is loaded inside StartLoader, so progress is 1/11 before a frame has passed, and
    // (k + 1)/11 after k frames.
    EXPECT_FLOAT_EQ(SaveData::LoadingProgress(), 1.0f / 11.0f);
    for (int k = 1; k <= 10; ++k) {
        driver.Step();
        EXPECT_FLOAT_EQ(SaveData::LoadingProgress(), static_cast<float>(k + 1) / 11.0f) << k;
        // At k = 10 the progress already reads 11/11, yet the load is not reported complete and
        // the promise has not fired. Code that needs the data must therefore ask IsLoaded and not
        // compare the progress with 1.
        EXPECT_FALSE(SaveData::IsLoaded());
        EXPECT_EQ(fired, 0);
    }
    driver.Step();
    EXPECT_EQ(SaveData::LoadingProgress(), 1.0f);
    EXPECT_TRUE(SaveData::IsLoaded());
    EXPECT_EQ(fired, 1);
    for (const auto& item : SaveData::DataStorages())
        EXPECT_TRUE(Exists(item.Storage->SaveID() + ".dat")) << item.Storage->SaveID();
    // Completion and the removal of the loader are one frame apart, and the Ref turns false once
    // its object is gone.
    driver.Step();
    EXPECT_FALSE(ref) << "the loader destroys its own object";
}

TEST_F(SaveDataTest, CallbacksQueuedBeforeTheLoadRunByPriorityAndOnesGivenAfterItRunAtOnce) {
    std::vector<std::string> order;
    const auto late = SaveData::Action::FromLambda([&order] { order.push_back("late"); });
    const auto early = SaveData::Action::FromLambda([&order] { order.push_back("early"); });
    // The later callback is queued first on purpose: the lower priority number runs first,
    // whatever the order of queuing.
    SaveData::DoWhenLoaded(late, 5);
    SaveData::DoWhenLoaded(early, -5);
    LoadAll();
    EXPECT_EQ(order, (std::vector<std::string>{"early", "late"}));
    const auto after = SaveData::Action::FromLambda([&order] { order.push_back("after"); });
    // With the load complete, the callback runs inside this call; no frame is stepped before the
    // check.
    SaveData::DoWhenLoaded(after);
    EXPECT_EQ(order, (std::vector<std::string>{"early", "late", "after"}));
}

class CallCounter : public engine::ScriptBehaviour {
public:
    void Hit() { ++hits; }
    // A static counter can still be read after the component is destroyed. It also outlives the
    // test, so it is reset before use.
    static inline int hits = 0;
};

TEST_F(SaveDataTest, ACallbackOfADestroyedObjectIsNotRunAfterTheLoad) {
    LoadAll();
    CallCounter::hits = 0;
    auto* counter = engine::SceneObject::Create("Counter")->AddComponent<CallCounter>();
    const auto hit = SaveData::Action::Bind(counter, &CallCounter::Hit);
    SaveData::DoWhenLoaded(hit);
    EXPECT_EQ(CallCounter::hits, 1);
    engine::Object::DestroyImmediate(counter->GetSceneObject());
    // The delegate is bound to the component, which no longer exists, so the same call that
    // counted a hit before is now skipped.
    SaveData::DoWhenLoaded(hit);
    EXPECT_EQ(CallCounter::hits, 1);
}

TEST_F(SaveDataTest, AStorageIsNeverWrittenBeforeItsFirstLoad) {
    engine::LogCapture capture;
    AppDataSO* appData = SaveData::AppData();
    appData->SetPlayerName("Defaults");
    EXPECT_FALSE(SaveData::AppDataDS()->Save());
    // The refused save leaves no dirty mark behind, so the name change is not waiting for a later
    // frame.
    EXPECT_FALSE(appData->IsDirty());
    appData->SetLastTutorialRoomEntered(4); // an immediate write
    driver.Step();
    EXPECT_FALSE(Exists("appdata.dat"));
    EXPECT_TRUE(capture.Contains("'appdata' was asked to save before it was loaded"));
}

TEST_F(SaveDataTest, AStorageWhoseLoadThrowsIsLoggedWithItsIdAndSkippedAndTheLoadStillCompletes) {
    std::filesystem::create_directories(folder / "offers.dat"); // reading it fails
    engine::LogCapture capture;
    LoadAll();
    EXPECT_TRUE(SaveData::IsLoaded());
    EXPECT_TRUE(capture.Contains("Loading 'offers' failed"));
    EXPECT_TRUE(std::filesystem::is_directory(folder / "offers.dat"));
    // The run data comes after the offers in the load order, so its file shows that the load went
    // on past the failure.
    EXPECT_TRUE(Exists("rundata.dat"));
    EXPECT_FALSE(SaveData::OfferDataDS()->Save()) << "never loaded, so never written";
}

TEST_F(SaveDataTest, ABootRetiresTheStoragesWithoutWritingAndStartsTheLoadStateOver) {
    LoadAll();
    AppDataSO* old = SaveData::AppData();
    ASSERT_TRUE(SaveData::IsLoaded());
    // The first load has already created the file, so its existence would prove nothing; the
    // number of writes has to stay the same.
    const int writesBefore = Writes("appdata.dat");
    engine::SceneObject::Create("Game2")->AddComponent<DefaultGame>(); // the reboot's new global object
    EXPECT_FALSE(SaveData::IsLoaded());
    EXPECT_EQ(SaveData::LoadingProgress(), 0.0f);
    int fired = 0;
    const auto onLoaded = SaveData::Action::FromLambda([&fired] { ++fired; });
    SaveData::DoWhenLoaded(onLoaded);
    EXPECT_EQ(fired, 0) << "waits for the new load";
    old->SetPlayerName("Stale"); // a held reference still works and reaches no file
    old->SetLastTutorialRoomEntered(9);
    driver.Step();
    EXPECT_EQ(Writes("appdata.dat"), writesBefore);
    // The reboot put a fresh object in the slot, so code that cached the old pointer must fetch it
    // again to have its changes saved.
    EXPECT_NE(SaveData::AppData(), old);
    LoadAll();
    EXPECT_EQ(fired, 1);
    EXPECT_NE(SaveData::AppData()->PlayerName(), "Stale");
}

TEST_F(SaveDataTest, ALoadRunningAcrossABootStopsAndTheNextLoadCompletes) {
    StartLoader();
    // Four of the eleven storages are loaded by now, one at the start and three in these frames.
    // The twelve frames after the reboot would be more than enough for the old routine to finish
    // if it were still running.
    driver.Run(3);
    engine::SceneObject::Create("Game2")->AddComponent<DefaultGame>();
    driver.Run(12);
    EXPECT_FALSE(SaveData::IsLoaded()) << "the stopped load never reports the fresh storages loaded";
    LoadAll();
    EXPECT_TRUE(SaveData::IsLoaded());
}

// The restored flag stands for one expected extra write of the app save, and playerName is the
// name expected afterwards, whether or not the records were applied.
struct RestoreCase {
    const char* name;
    UserDataRecords records;
    bool restored;
    const char* playerName;
};

class SaveDataRestore : public SaveDataTest, public ::testing::WithParamInterface<RestoreCase> {};

TEST_P(SaveDataRestore, RecordsKeyedByTheBareIdRestoreFromTheJoinedChunks) {
    LoadAll();
    SaveData::AppData()->SetPlayerName("Local");
    // This frame writes the pending local name, so that write is already in the count taken next
    // and is not mistaken for the restore's own.
    driver.Step();
    const int writes = Writes("appdata.dat");
    // The result is true even for records that restore nothing, so it does not tell whether data
    // was applied; the write count and the name do.
    EXPECT_TRUE(SaveData::LoadExternalData(GetParam().records));
    EXPECT_EQ(Writes("appdata.dat"), writes + (GetParam().restored ? 1 : 0));
    EXPECT_EQ(SaveData::AppData()->PlayerName(), GetParam().playerName);
}

// Neither half is a whole JSON object. Joined in order they give
// {"PlayerName":"Cloud","_appOpenCount":4}.
const std::string kA = R"({"PlayerName":"Cloud",)";
const std::string kB = R"("_appOpenCount":4})";

// A record under the bare id is what selects a storage, and the text comes from the numbered
// chunks. A chunk without its bare id is ignored, and so is an id that belongs to no storage.
INSTANTIATE_TEST_SUITE_P(
    Cases, SaveDataRestore,
    ::testing::Values(RestoreCase{"BareIdAndTwoChunks",
                                  {{"appdata", {"x"}}, {"0*appdata", {kA}}, {"1*appdata", {kB}}},
                                  true,
                                  "Cloud"},
                      RestoreCase{"ChunkAlone", {{"0*appdata", {kA + "}"}}}, false, "Local"},
                      RestoreCase{"UnknownKey", {{"nothing", {"x"}}, {"0*nothing", {kA + "}"}}}, false, "Local"}),
    [](const ::testing::TestParamInfo<RestoreCase>& info) { return std::string(info.param.name); });

TEST_F(SaveDataTest, TheRestoredAppSaveHoldsEveryMemberOfTheJoinedText) {
    LoadAll();
    ASSERT_TRUE(SaveData::LoadExternalData({{"appdata", {""}}, {"0*appdata", {kA}}, {"1*appdata", {kB}}}));
    // The open count is in the second chunk, so 4 shows that joining went past the first one.
    EXPECT_EQ(SaveData::AppData()->AppOpenCount(), 4);
}

TEST(SaveDataChunks, ChunksAreJoinedInIndexOrderUpToTheFirstGapAndAtMostNinetyNine) {
    // Index 1 is missing, so joining ends after A and C is dropped. Without index 0, as in the
    // next check, the result is empty.
    EXPECT_EQ(SaveData::ReconstructOriginalFileStreams("appdata", {{"0*appdata", {"A"}}, {"2*appdata", {"C"}}}), "A");
    EXPECT_EQ(SaveData::ReconstructOriginalFileStreams("appdata", {{"1*appdata", {"B"}}}), "");
    UserDataRecords many;
    // Of these 120 one-letter chunks, the ones numbered 0 to 98 are joined, which gives 99
    // letters.
    for (int i = 0; i < 120; ++i) many[std::to_string(i) + "*offers"] = {"x"};
    EXPECT_EQ(SaveData::ReconstructOriginalFileStreams("offers", many).size(), 99u);
}

// An install counts as legacy when it has been opened and holds no played version: 3 opens without
// a version do, while 0 opens, or 3 opens with a version, do not.
struct FixUpCase {
    int openCount;
    bool withVersion;
    bool legacy;
};

class SaveDataLegacyFixUp : public SaveDataTest, public ::testing::WithParamInterface<FixUpCase> {};

TEST_P(SaveDataLegacyFixUp, AnOpenedInstallWithoutPlayedVersionsIsALegacyUser) {
    {
        // The seed uses the same id and key word as the real app storage, so the load below can
        // read the file it writes.
        SaveDataStorage<AppDataSO> seed("appdata", SaveData::KeyWordOf(Slot::AppData));
        // A storage refuses to write until it has been loaded once, so this has to come before the
        // save even though there is no file yet.
        seed.Load(true);
        seed.Data()->SetAppOpenCount(GetParam().openCount);
        if (GetParam().withVersion) seed.Data()->TryRegisterPlayedVersion(AppDataSO::Version(1, 2, 3));
        seed.Data()->SetPlayerName("Kept");
        ASSERT_TRUE(seed.Save());
    }
    LoadAll();
    EXPECT_EQ(SaveData::AppData()->IsLegacyUser(), GetParam().legacy);
    EXPECT_EQ(SaveData::AppData()->PlayerName(), "Kept");
}

INSTANTIATE_TEST_SUITE_P(Cases, SaveDataLegacyFixUp,
                         ::testing::Values(FixUpCase{3, false, true}, FixUpCase{0, false, false},
                                           FixUpCase{3, true, false}));

// Registers StaticTemplates with the default name term, translated as "Hero".
void RegisterDefaultPlayerName() {
    auto english = engine::Asset::CreateInstance<platform::localisation::LanguageTerms>();
    english->SetLanguage("English (United States)", "en-US", false);
    english->SetTerm("Player/DefaultName", "Hero");
    platform::localisation::Localisation::AddLanguage(english);
    // A failed ASSERT returns from this helper alone: the templates would stay unregistered and
    // the calling test would still go on.
    ASSERT_TRUE(platform::localisation::Localisation::SetCurrentLanguage("English (United States)"));
    auto templates = engine::Asset::CreateInstance<StaticTemplates>();
    templates->DefaultPlayerName.Term = "Player/DefaultName";
    GlobalData::RegisterData<StaticTemplates>(templates);
}

TEST_F(SaveDataTest, ABlankPlayerNameBecomesTheTranslatedDefaultNameWrittenAtThatFramesEnd) {
    RegisterDefaultPlayerName();
    {
        SaveDataStorage<AppDataSO> seed("appdata", SaveData::KeyWordOf(Slot::AppData));
        seed.Load(true);
        // Spaces alone count as a blank name, just as an empty one does.
        seed.Data()->SetPlayerName("   ");
        ASSERT_TRUE(seed.Save());
    }
    // Forgets the seed's own write, so that the counts below belong to the load and its fix-up.
    ClearWrites();
    StartLoader();
    driver.Run(10);
    EXPECT_EQ(Writes("appdata.dat"), 0);
    driver.Step(); // the load ends, the fix-up runs and the app save is written at the frame's end
    EXPECT_EQ(SaveData::AppData()->PlayerName(), "Hero");
    EXPECT_EQ(Writes("appdata.dat"), 1);
    EXPECT_FALSE(SaveData::AppData()->IsDirty());
}

TEST_F(SaveDataTest, AFreshInstallIsNamedByTheStaticTemplatesTermAndWithoutThemStaysUnnamedWithAnError) {
    {
        engine::LogCapture log;
        LoadAll();
        EXPECT_EQ(SaveData::AppData()->PlayerName(), "");
        EXPECT_TRUE(log.Contains("no StaticTemplates in the global data"));
    }
    RegisterDefaultPlayerName();
    EXPECT_EQ(SaveDataLoader::DefaultPlayerName(), "Hero");
    // The load is over and will not run the fix-ups again, so they are called directly; the name
    // is still empty and gets filled now.
    SaveDataLoader::ApplyFixUps();
    EXPECT_EQ(SaveData::AppData()->PlayerName(), "Hero");
}

TEST_F(SaveDataTest, TheEngagementRecordIsKeptInTheTimeTrackerSaveAndSettingItDoesNotMarkItDirty) {
    LoadAll();
    EngagementTimeSO& record = SaveData::TimeTracker()->GetEngagementTimeSO();
    EXPECT_EQ(record.RecordedTimeSeconds(), 0);
    EXPECT_EQ(record.TrackingStartTimestamp(), 0);
    EngagementTimeSO stopped;
    stopped.SetRecordedTimeSeconds(4'000'000'000LL); // beyond 32 bits
    stopped.SetTrackingStartTimestamp(-1);
    SaveData::TimeTracker()->SetEngagementTimeSO(stopped);
    EXPECT_FALSE(SaveData::TimeTracker()->IsDirty());
    EXPECT_EQ(SaveData::TimeTrackerDS()->ExternalSaveData(true), R"({"EngagementTimeSO":{"rec":4000000000,"s":-1}})");

    SaveDataStorage<TimeTrackerSO> reread("timetracker", SaveData::KeyWordOf(Slot::TimeTracker));
    // Setting the record raised no dirty flag, so the save is asked for by hand. It must come
    // before the second storage loads, since both use the same file.
    ASSERT_TRUE(SaveData::TimeTrackerDS()->Save());
    reread.Load(true);
    EXPECT_EQ(reread.Data()->GetEngagementTimeSO().RecordedTimeSeconds(), 4'000'000'000LL);
    EXPECT_EQ(reread.Data()->GetEngagementTimeSO().TrackingStartTimestamp(), -1);
}

TEST_F(SaveDataTest, ASlotWhoseSaveObjectIsNotLinkedLeavesAnExistingFileAlone) {
    WriteBytes("worldprogress.dat", "not ours to read");
    LoadAll();
    // A dirty mark, a direct save and a pause are tried in turn, and the file must keep its bytes
    // through all three.
    SaveData::StorageAt(Slot::WorldProgress).Storage().SetAsDirty();
    EXPECT_FALSE(SaveData::StorageAt(Slot::WorldProgress).Storage().Save());
    driver.Pause();
    EXPECT_EQ(ReadBytes("worldprogress.dat"), "not ours to read");
    EXPECT_TRUE(SaveData::StorageAt(Slot::WorldProgress).IsPlaceholder());
}

TEST_F(SaveDataTest, WaitForSaveDataHoldsUntilTheLoadHasCompleted) {
    WaitForSaveData wait;
    EXPECT_TRUE(wait.KeepWaiting());
    StartLoader();
    driver.Run(10);
    // All eleven storages have been read by this frame, but the wait follows the completed load
    // and so holds for one frame more.
    EXPECT_TRUE(wait.KeepWaiting());
    driver.Step();
    EXPECT_FALSE(wait.KeepWaiting());
}

} // namespace
} // namespace quarnis::test
