/*
 * Exercises the backup and migration path end to end: storages are cut into numbered pieces and
 * uploaded, another account's records are downloaded, and ProcessMigration either restores them or
 * keeps the current save. A test logs in first, then uploads or downloads, then processes, because
 * each stage works on what the one before it left in the account or in the migration manager.
 * Accounts are JSON files in a test folder, so a test can seed or read them directly. Checks cover
 * the callback's answer, the backend calls made, the storages in memory and what a reload finds on
 * disk.
 */
#include "persistence/backend/ABackendRequest.h"
#include "persistence/backend/EventMigrationResult.h"
#include "persistence/savedata/AppDataSO.h"
#include "persistence/savedata/PlayerProfileSO.h"
#include "persistence/savedata/RunDataSO.h"
#include "persistence/storage/IDataStorage.h"
#include "persistence/storage/JsonFileStorageDirty.h"
#include "persistence/storage/SavingManager.h"

#include "tests/persistence/backend/BackendTest.h"

#include "core/services/IGlobalEventAggregator.h"
#include "core/services/Services.h"

#include "base/runtime/Delegate.h"
#include "platform/sdk/backend/BackendClient.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace quarnis::test {
namespace {

using platform::sdk::backend::BackendClient;
using platform::sdk::backend::BackendError;
using platform::sdk::backend::FunctionCall;

// Keeps the order of the calls, so one comparison checks which functions ran, how often and in
// what sequence.
std::vector<std::string> Names(const std::vector<FunctionCall>& calls) {
    std::vector<std::string> names;
    for (const FunctionCall& call : calls) names.push_back(call.FunctionName);
    return names;
}

TEST(BackendMigrationPieces, ATextIsCutIntoPiecesOfTheLimitWithTheRestLast) {
    struct Case {
        std::size_t length;
        std::vector<std::size_t> pieces;
    };
    // An exact multiple leaves no empty piece at the end: 50000 gives two pieces, not three. One
    // character more, as in 25001, gives a piece of 1, and an empty text gives no piece.
    for (const Case& c : {Case{60000, {25000, 25000, 10000}}, Case{50000, {25000, 25000}}, Case{0, {}}, Case{1, {1}},
                          Case{25001, {25000, 1}}}) {
        std::string text(c.length, 'a');
        // The alphabet repeats every 26 characters and 25000 is not a multiple of 26, so the
        // second piece starts at 25000 % 26 = 14, the letter o. Swapped pieces would therefore not
        // join to the same text.
        for (std::size_t i = 0; i < text.size(); ++i) text[i] = static_cast<char>('a' + i % 26);
        const auto pieces = BackendMigrationManager::GetSubStreamBelowSizeLimit(text, 25000);
        std::vector<std::size_t> sizes;
        std::string joined;
        for (const std::string& piece : pieces) sizes.push_back(piece.size()), joined += piece;
        EXPECT_EQ(sizes, c.pieces) << c.length;
        EXPECT_EQ(joined, text);
    }
}

// Adds access to the account files and to the pieces of a backup. Seeded and uploaded records
// share one key format, the index, a star and the save id, as in 0*appdata.
class BackendMigrationTest : public BackendTest {
protected:
    // The backup's records of one save id, joined in index order.
    static std::string Joined(const std::vector<BackendMigrationManager::PieceRecords>& pieces, const std::string& id) {
        std::string text;
        // Counts upwards and stops at the first index that no piece holds, so pieces after a gap
        // are left out. Each index is looked up in all pieces, which makes their order irrelevant.
        for (int i = 0;; ++i) {
            bool found = false;
            for (const auto& piece : pieces) {
                if (const auto it = piece.find(std::to_string(i) + "*" + id); it != piece.end())
                    text += it->second, found = true;
            }
            if (!found) return text;
        }
    }
    // Writes a backend account holding these records, as another device's backup would have left them.
    void SeedAccount(const std::string& id, const std::map<std::string, std::string>& records) {
        // Same layout as Records reads back: the file is named after the account id and holds the
        // records as one object of texts.
        nlohmann::json json{{"AccountId", id}, {"Records", records}};
        std::ofstream(backendFolder / (id + ".json")) << json.dump();
    }
    // Reads the file itself, so it shows what the account holds now. Unreadable JSON or an absent
    // Records member throws, which fails the test.
    std::map<std::string, std::string> Records(const std::string& account) {
        std::ifstream in(backendFolder / (account + ".json"));
        const nlohmann::json json = nlohmann::json::parse(in);
        return json.at("Records").get<std::map<std::string, std::string>>();
    }
    std::string AppDataText() {
        return dynamic_cast<IDataStorage&>(*SaveData::AppDataDS()).ExternalSaveData(true, false);
    }
};

TEST_F(BackendMigrationTest, TheBackupCutsEachSyncedStorageInRegistrationOrderAndSkipsUnsyncedOnes) {
    // 60000 characters plus the other members come to more than two pieces of 25000 but fit in
    // three, hence the keys 0*, 1* and 2* for appdata before the first offers piece.
    SaveData::AppData()->SetPlayerName(std::string(60000, 'n'));
    // A storage that is not synced; its id must appear in no key.
    JsonFileStorageDirty<AppDataSO> localOnly("localonly", "abcdefgh", true, false);
    localOnly.Data()->SetPlayerName("never uploaded");
    const auto pieces = BackendMigrationManager::BackupPieces();
    ASSERT_GE(pieces.size(), 3u);
    std::vector<std::string> keys;
    for (const auto& piece : pieces) {
        // Each piece carries a single record, so begin() below is its only key.
        ASSERT_EQ(piece.size(), 1u);
        keys.push_back(piece.begin()->first);
    }
    EXPECT_EQ(std::vector<std::string>(keys.begin(), keys.begin() + 4),
              (std::vector<std::string>{"0*appdata", "1*appdata", "2*appdata", "0*offers"}));
    EXPECT_EQ(pieces[0].begin()->second.size(), 25000u);
    EXPECT_EQ(Joined(pieces, "appdata"), AppDataText());
    for (const std::string& key : keys) EXPECT_EQ(key.find("localonly"), std::string::npos) << key;
    // Every synced storage of the table is in the backup, in table order.
    std::vector<std::string> firstPieces;
    // Keeps the first piece of each storage and cuts the two characters of the prefix, so 0*offers
    // becomes offers. Later pieces are passed over, which leaves each save id once.
    for (const std::string& key : keys)
        if (key.rfind("0*", 0) == 0) firstPieces.push_back(key.substr(2));
    std::vector<std::string> table;
    for (const auto& item : SaveData::DataStorages())
        if (dynamic_cast<IDataStorageDirty*>(item.Storage)->ServerSync()) table.push_back(item.Storage->SaveID());
    EXPECT_EQ(firstPieces, table);
}

TEST_F(BackendMigrationTest, AnUploadSendsEveryPieceThenTheMetaData) {
    LogInAs("client-a");
    SaveData::PlayerProfile()->SetCurrentPlayerLevel(7);
    // Taken before the upload, with no storage changed in between, so these are the pieces that
    // must be sent.
    const auto pieces = BackendMigrationManager::BackupPieces();
    EXPECT_EQ(Run([&](auto cb) { return migration->UploadData(cb); }), true);
    const auto calls = BackendClient::FunctionCalls();
    // One call for each piece and one more for the metadata.
    ASSERT_EQ(calls.size(), pieces.size() + 1);
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        EXPECT_EQ(calls[i].FunctionName, "UploadUserData");
        // Compared as parsed JSON, so spacing and the order of members do not matter.
        EXPECT_EQ(nlohmann::json::parse(calls[i].FunctionParameter), nlohmann::json(pieces[i]));
    }
    EXPECT_EQ(calls.back().FunctionName, "DataUploaded");
    const auto parameter = nlohmann::json::parse(calls.back().FunctionParameter);
    ASSERT_EQ(parameter.size(), 1u);
    // The preview is a JSON text stored as a string inside the JSON parameter, so it is parsed a
    // second time.
    const auto preview = SaveDataPreviewSelection::FromJson(parameter["UserMetaData"].get<std::string>());
    ASSERT_TRUE(preview);
    EXPECT_EQ(preview->AccountLevel, 7);
}

TEST_F(BackendMigrationTest, AFailedPieceFailsTheBackupButTheOthersAreStillSentAndNoMetaData) {
    LogInAs("client-a");
    const std::size_t pieces = BackendMigrationManager::BackupPieces().size();
    BackendClient::ScriptError("ExecuteFunction:UploadUserData", BackendError::kConnectionError, "lost");
    EXPECT_EQ(Run([&](auto cb) { return migration->UploadData(cb); }), false);
    // The scripted error hits one upload, and that call is not listed. With 5 pieces, 4 names
    // would remain, and no DataUploaded may follow them.
    EXPECT_EQ(Names(BackendClient::FunctionCalls()), std::vector<std::string>(pieces - 1, "UploadUserData"));
}

TEST_F(BackendMigrationTest, AFailedMetaDataCallStillReportsTheBackupDone) {
    LogInAs("client-a");
    // All pieces have arrived by the time this call fails, so the answer stays true.
    BackendClient::ScriptError("ExecuteFunction:DataUploaded", BackendError::kConnectionError, "lost");
    EXPECT_EQ(Run([&](auto cb) { return migration->UploadData(cb); }), true);
}

class NoFunctionRequest : public ABackendRequest<int, int> {
public:
    // Hands the base no call to make, so SendRequest has to report the failure itself.
    NoFunctionRequest() : ABackendRequest({}, 0, {}, {}) {}
};

TEST_F(BackendMigrationTest, ARequestWithoutABoundCallFailsWithCodeOne) {
    NoFunctionRequest request;
    engine::Routine routine = request.SendRequest();
    // Steps the routine by hand without the frame driver; request is declared first because the
    // routine uses it until it ends.
    while (routine.MoveNext()) {
    }
    EXPECT_TRUE(request.Completed());
    EXPECT_FALSE(request.Success());
    ASSERT_TRUE(request.Error());
    EXPECT_EQ(request.Error()->Error, 1);
    EXPECT_EQ(request.Error()->ErrorMessage, "Request function not specified!");
}

TEST_F(BackendMigrationTest, AnotherAccountsBackupOverridesEveryStorageButKeepsThisDevicesClientId) {
    // Device A backs up.
    SaveData::AppData()->SetPlayerName("Alice");
    SaveData::AppData()->SetBackendClientID("client-a");
    SaveData::PlayerProfile()->SetCurrentPlayerLevel(9);
    const std::string accountA = LogInAs("client-a");
    ASSERT_EQ(Run([&](auto cb) { return migration->UploadData(cb); }), true);
    // Taken while A's values are still loaded; the restored profile is compared with this text
    // later.
    const std::string profileA = dynamic_cast<IDataStorage&>(*SaveData::PlayerProfileDS()).ExternalSaveData(true);

    // This device has its own save and account.
    SaveData::AppData()->SetPlayerName("Bob");
    SaveData::AppData()->SetBackendClientID("client-b");
    SaveData::PlayerProfile()->SetCurrentPlayerLevel(2);
    LogInAs("client-b");
    ASSERT_EQ(Run([&](auto cb) { return migration->DownloadDataFromOtherDevice(accountA, cb); }), true);
    ASSERT_TRUE(migration->MigrationMetaData);
    EXPECT_EQ(migration->MigrationMetaData->AccountLevel, 9);
    // The preview is taken out of the downloaded records, so only storage records are left to
    // restore.
    EXPECT_EQ(migration->DownloadedRecords().count("UserMetaData"), 0u);

    std::vector<MigrationOutput> outputs;
    const auto onResult = EventHandler<EventMigrationResult>::FromLambda(
        [&outputs](EventMigrationResult& e) { outputs.push_back(e.Output); });
    // Must be registered before ProcessMigration runs, because the event is raised during that
    // call.
    Service<IGlobalEventAggregator>()->Register(onResult);
    // A starting count, since the changes above may already have caused writes.
    const int writes = Writes("appdata.dat");
    EXPECT_EQ(Run([&](auto cb) { return migration->ProcessMigration(true, cb); }), true);

    EXPECT_EQ(SaveData::AppData()->PlayerName(), "Alice");
    // A's backup carries client-a, so the restore would replace the id. It has to be put back, or
    // the next silent login by custom id would enter A's account.
    EXPECT_EQ(SaveData::AppData()->BackendClientID(), "client-b");
    EXPECT_TRUE(SaveData::AppData()->UserMigrated());
    EXPECT_EQ(dynamic_cast<IDataStorage&>(*SaveData::PlayerProfileDS()).ExternalSaveData(true), profileA);
    EXPECT_GE(Writes("appdata.dat"), writes + 2) << "restored, then the client id and the flag written";
    EXPECT_EQ(outputs, std::vector<MigrationOutput>{MigrationOutput::Fetched});
    // Only the last name is compared, as the uploads of device A come earlier in the list.
    EXPECT_EQ(Names(BackendClient::FunctionCalls()).back(), "DataMigrated");

    // What is on disk is what the next start reads.
    SaveData::ForgetStorages();
    LoadAll();
    EXPECT_EQ(SaveData::AppData()->PlayerName(), "Alice");
    EXPECT_EQ(SaveData::AppData()->BackendClientID(), "client-b");
    EXPECT_TRUE(SaveData::AppData()->UserMigrated());
}

TEST_F(BackendMigrationTest, KeepingThisSaveStillReportsTheMigrationAndChangesNoStorage) {
    SaveData::AppData()->SetPlayerName("Bob");
    LogInAs("client-b");
    // A seeded backup has the save id as a record of its own beside the numbered pieces, and the
    // preview under UserMetaData.
    SeedAccount("OTHER", {{"appdata", "appdata"},
                          {"0*appdata", R"({"PlayerName":"Alice"})"},
                          {"UserMetaData", SaveDataPreviewSelection(1, 2, 3, 4, 5, 6).ToJson()}});
    ASSERT_EQ(Run([&](auto cb) { return migration->DownloadData("OTHER", cb); }), true);
    // Six different numbers, so two swapped members would be noticed.
    EXPECT_EQ(*migration->MigrationMetaData, SaveDataPreviewSelection(1, 2, 3, 4, 5, 6));
    std::vector<MigrationOutput> outputs;
    const auto onResult = EventHandler<EventMigrationResult>::FromLambda(
        [&outputs](EventMigrationResult& e) { outputs.push_back(e.Output); });
    Service<IGlobalEventAggregator>()->Register(onResult);

    // With false the downloaded records are ignored, but the migrated flag, the event and the
    // DataMigrated call still follow.
    EXPECT_EQ(Run([&](auto cb) { return migration->ProcessMigration(false, cb); }), true);
    EXPECT_EQ(SaveData::AppData()->PlayerName(), "Bob");
    EXPECT_EQ(outputs, std::vector<MigrationOutput>{MigrationOutput::Current});
    // The full list is compared, so nothing may be uploaded on this path.
    EXPECT_EQ(Names(BackendClient::FunctionCalls()), std::vector<std::string>{"DataMigrated"});
    SaveData::ForgetStorages();
    LoadAll();
    EXPECT_TRUE(SaveData::AppData()->UserMigrated()) << "the flag is on disk before any reboot";
    EXPECT_EQ(SaveData::AppData()->PlayerName(), "Bob");
}

TEST_F(BackendMigrationTest, AFailedDataMigratedCallFailsTheMigration) {
    LogInAs("client-b");
    BackendClient::ScriptError("ExecuteFunction:DataMigrated", BackendError::kConnectionError, "lost");
    // Unlike DataUploaded after a backup, a failed DataMigrated call turns the answer to false.
    EXPECT_EQ(Run([&](auto cb) { return migration->ProcessMigration(false, cb); }), false);
}

TEST_F(BackendMigrationTest, ABrokenBackupRestoresNothingAndReportsNoMigration) {
    struct Case {
        const char* name;
        std::map<std::string, std::string> records;
    };
    // Half an object: joined with b it is complete, alone it is cut off after the comma.
    const std::string a = R"({"PlayerName":"Alice",)";
    const std::string b = R"("_appOpenCount":4})";
    const std::string offers = R"({})";
    // The run data's save under the app data's id: a read would pass over every member.
    const std::string runData = dynamic_cast<IDataStorage&>(*SaveData::CurrentRunDataDS()).ExternalSaveData(true);
    // In the gap row piece 1 is absent, so b under index 2 cannot be joined. In the stale row the
    // three pieces join to a complete object with one brace too many. Three rows also hold a good
    // offers record, which must not be restored either, so everything has to be checked before the
    // first write.
    for (const Case& c : {
             Case{"another storage's save", {{"appdata", "appdata"}, {"0*appdata", runData}}},
             Case{"gap",
                  {{"appdata", "appdata"},
                   {"0*appdata", a},
                   {"2*appdata", b},
                   {"offers", "offers"},
                   {"0*offers", offers}}},
             Case{"stale piece",
                  {{"appdata", "appdata"},
                   {"0*appdata", a},
                   {"1*appdata", b},
                   {"2*appdata", "}"},
                   {"offers", "offers"},
                   {"0*offers", offers}}},
             Case{"truncated", {{"offers", "offers"}, {"0*offers", offers}, {"appdata", "appdata"}, {"0*appdata", a}}},
             Case{"not an object", {{"appdata", "appdata"}, {"0*appdata", "[1]"}}},
         }) {
        SCOPED_TRACE(c.name);
        SaveData::AppData()->SetPlayerName("Bob");
        // Lets a delayed write of the new name happen now, before ClearWrites, so that the writes
        // seen later belong to the migration.
        driver.Step();
        LogInAs("client-b");
        std::map<std::string, std::string> records = c.records;
        // A readable preview makes the download succeed, so the failure must come from
        // ProcessMigration.
        records["UserMetaData"] = SaveDataPreviewSelection().ToJson();
        SeedAccount("OTHER", records);
        ASSERT_EQ(Run([&](auto cb) { return migration->DownloadData("OTHER", cb); }), true);
        // A starting count, because the list is compared by size after the migration.
        const auto calls = BackendClient::FunctionCalls().size();
        ClearWrites();

        EXPECT_EQ(Run([&](auto cb) { return migration->ProcessMigration(true, cb); }), false);
        driver.Step();
        // The text after << is evaluated only when the check fails, and then the list is not
        // empty, so front() is valid.
        EXPECT_TRUE(WriteOrder().empty()) << WriteOrder().front();
        EXPECT_EQ(SaveData::AppData()->PlayerName(), "Bob");
        EXPECT_FALSE(SaveData::AppData()->UserMigrated());
        EXPECT_EQ(BackendClient::FunctionCalls().size(), calls) << "no DataMigrated";
    }
}

TEST_F(BackendMigrationTest, ADownloadWithoutAReadablePreviewFailsUnlessAnEarlierOneIsKept) {
    LogInAs("client-b");
    SeedAccount("BROKEN", {{"UserMetaData", "{not json"}});
    SeedAccount("NONE", {{"appdata", "appdata"}});
    SeedAccount("GOOD", {{"UserMetaData", SaveDataPreviewSelection(0, 0, 4, 0, 0, 0).ToJson()}});
    // The failing downloads have to come first: once GOOD has left a preview, NONE succeeds too.
    // BROKEN has an unreadable preview, NONE has none, and MISSING has no account file.
    EXPECT_EQ(Run([&](auto cb) { return migration->DownloadData("BROKEN", cb); }), false);
    EXPECT_EQ(Run([&](auto cb) { return migration->DownloadData("NONE", cb); }), false);
    EXPECT_EQ(Run([&](auto cb) { return migration->DownloadData("MISSING", cb); }), false);
    EXPECT_EQ(Run([&](auto cb) { return migration->DownloadData("GOOD", cb); }), true);
    EXPECT_EQ(Run([&](auto cb) { return migration->DownloadData("NONE", cb); }), true)
        << "the preview of the earlier download still counts";
    // The records are those of the latest download: appdata is in NONE and not in GOOD.
    EXPECT_EQ(migration->DownloadedRecords().count("appdata"), 1u);
}

TEST_F(BackendMigrationTest, AnotherDevicesBackupIsSentAgainUnderItsOwnKeysEndingWithAnEmptyUpload) {
    const std::string account = LogInAs("client-b");
    // Answers false before any backend call, as the empty call list below shows.
    EXPECT_EQ(Run([&](auto cb) { return migration->UploadDataFromAnotherDevice("OTHER", cb); }), false)
        << "nothing downloaded yet";
    EXPECT_TRUE(BackendClient::FunctionCalls().empty());

    // Exactly the piece limit of 25000, so this record still travels in one upload.
    const std::string first(25000, 'x');
    SeedAccount("OTHER", {{"appdata", "appdata"},
                          {"0*appdata", first},
                          {"1*appdata", "yz"},
                          {"UserMetaData", SaveDataPreviewSelection(0, 0, 5, 0, 0, 0).ToJson()}});
    ASSERT_EQ(Run([&](auto cb) { return migration->DownloadData("OTHER", cb); }), true);
    EXPECT_EQ(Run([&](auto cb) { return migration->UploadDataFromAnotherDevice("OTHER", cb); }), true);

    const auto calls = BackendClient::FunctionCalls();
    std::vector<nlohmann::json> parameters;
    for (const FunctionCall& call : calls) parameters.push_back(nlohmann::json::parse(call.FunctionParameter));
    // The three storage records go out one by one in key order, digits before letters: 0*appdata,
    // 1*appdata, appdata. A fourth upload with an empty object follows, and the closing call names
    // the source account and carries its preview.
    ASSERT_EQ(Names(calls), (std::vector<std::string>{"UploadUserData", "UploadUserData", "UploadUserData",
                                                      "UploadUserData", "DataUploadedFromOtherDevices"}));
    EXPECT_EQ(parameters[0], (nlohmann::json{{"0*appdata", first}}));
    EXPECT_EQ(parameters[1], (nlohmann::json{{"1*appdata", "yz"}}));
    EXPECT_EQ(parameters[2], (nlohmann::json{{"appdata", "appdata"}}));
    EXPECT_EQ(parameters[3], nlohmann::json::object());
    EXPECT_EQ(parameters[4]["BackendId"], "OTHER");
    EXPECT_EQ(parameters[4]["Metadata"]["UserMetaData"], SaveDataPreviewSelection(0, 0, 5, 0, 0, 0).ToJson());
    const auto records = Records(account);
    EXPECT_EQ(records.at("0*appdata"), first);
    EXPECT_EQ(records.at("1*appdata"), "yz");
    // The records already have piece keys. Cutting and numbering them again as for a local backup
    // would give 0*0*appdata, which a restore could not match to a save id.
    EXPECT_EQ(records.count("0*0*appdata"), 0u);
}

TEST_F(BackendMigrationTest, ARestoreAfterAnUploadFromAnotherDeviceGivesBackTheSameStorages) {
    // Device A backs up a save large enough to need several pieces.
    SaveData::AppData()->SetPlayerName(std::string(60000, 'a'));
    SaveData::PlayerProfile()->SetCurrentPlayerLevel(9);
    const std::string accountA = LogInAs("client-a");
    ASSERT_EQ(Run([&](auto cb) { return migration->UploadData(cb); }), true);
    // The text of each storage by save id, taken before this device's values are changed, as the
    // reference for the final comparison.
    std::map<std::string, std::string> saved;
    for (const auto& item : SaveData::DataStorages())
        saved[item.Storage->SaveID()] = dynamic_cast<IDataStorage&>(*item.Storage).ExternalSaveData(true, false);

    // Device B fetches that backup and uploads it under its own account.
    SaveData::AppData()->SetPlayerName("Bob");
    SaveData::PlayerProfile()->SetCurrentPlayerLevel(2);
    const std::string accountB = LogInAs("client-b");
    ASSERT_EQ(Run([&](auto cb) { return migration->DownloadDataFromOtherDevice(accountA, cb); }), true);
    // Sends the records held from the download of A, not the storages of B, into the account now
    // logged in.
    ASSERT_EQ(Run([&](auto cb) { return migration->UploadDataFromAnotherDevice(accountA, cb); }), true);

    // A restore from B's account gives back A's storages.
    ASSERT_EQ(Run([&](auto cb) { return migration->DownloadDataFromOtherDevice(accountB, cb); }), true);
    // The download just before has replaced the records of A's account with those of B's, so this
    // restores what went through the second upload.
    ASSERT_EQ(Run([&](auto cb) { return migration->ProcessMigration(true, cb); }), true);
    for (const auto& item : SaveData::DataStorages()) {
        if (item.Storage->SaveID() == "appdata") continue; // keeps this device's client id and the migrated flag
        EXPECT_EQ(dynamic_cast<IDataStorage&>(*item.Storage).ExternalSaveData(true, false),
                  saved.at(item.Storage->SaveID()))
            << item.Storage->SaveID();
    }
    // The loop skips appdata, so its name is checked here. It spans three pieces, and the equal
    // length shows that none was lost or joined twice.
    EXPECT_EQ(SaveData::AppData()->PlayerName(), std::string(60000, 'a'));
    EXPECT_EQ(SaveData::PlayerProfile()->CurrentPlayerLevel(), 9);
}

} // namespace
} // namespace quarnis::test
