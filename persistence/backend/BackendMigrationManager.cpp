#include "persistence/backend/BackendMigrationManager.h"

#include "persistence/backend/BackendExecuteCloudscriptRequest.h"
#include "persistence/backend/BackendGetUserReadOnlyDataRequest.h"
#include "persistence/backend/EventMigrationResult.h"
#include "persistence/backend/IBackendWindows.h"
#include "persistence/savedata/AppDataSO.h"
#include "persistence/savedata/PlayerProfileSO.h"
#include "persistence/storage/IDataStorage.h"
#include "persistence/storage/IDataStorageDirty.h"
#include "persistence/storage/SavingManager.h"

#include "core/services/IGlobalEventAggregator.h"
#include "core/services/Services.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

#include <utility>

namespace quarnis {

ENGINE_REGISTER_TYPE(BackendMigrationManager, "Quarnis.BackendMigrationManager", "Quarnis", engine::ScriptBehaviour);

namespace {

using platform::sdk::backend::ExecuteFunctionRequest;
using platform::sdk::backend::GetUserDataRequest;

BackendExecuteCloudscriptRequest ServerFunction(std::string name, std::string parameter) {
    ExecuteFunctionRequest request;
    request.FunctionName = std::move(name);
    request.FunctionParameter = std::move(parameter);
    request.GeneratePlayStreamEvent = true;
    request.LatestRevision = true;
    return BackendExecuteCloudscriptRequest(std::move(request));
}

std::string ToJson(const BackendMigrationManager::PieceRecords& records) {
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    for (const auto& [key, value] : records) json[key] = value;
    return json.dump();
}

} // namespace

void BackendMigrationManager::Awake() {
    MigrationMetaData.reset();
    AServiceManager<BackendMigrationManager>::Awake();
}

bool BackendMigrationManager::DisplayMigrationWindow(const MigrationWindowContext& context, Callback closeCallback) {
    auto* windows = Service<IBackendWindows>();
    if (windows != nullptr && windows->DisplayMigrationWindow(context, closeCallback)) return true;
    if (closeCallback) closeCallback(false);
    return false;
}

bool BackendMigrationManager::DisplayFindDataWindow(Callback closeCallback) {
    auto* windows = Service<IBackendWindows>();
    if (windows != nullptr && windows->DisplayFindDataWindow(closeCallback)) return true;
    if (closeCallback) closeCallback(false);
    return false;
}

std::vector<std::string> BackendMigrationManager::GetSubStreamBelowSizeLimit(std::string_view text, int limit) {
    std::vector<std::string> pieces;
    if (limit <= 0) return pieces;
    const auto size = static_cast<std::size_t>(limit);
    for (std::size_t start = 0; start < text.size(); start += size) pieces.emplace_back(text.substr(start, size));
    return pieces;
}

std::vector<BackendMigrationManager::PieceRecords> BackendMigrationManager::BackupPieces() {
    std::vector<PieceRecords> pieces;
    SavingManager* saving = SavingManager::Instance();
    if (saving == nullptr) return pieces;
    for (IDataStorageDirty* storage : saving->DataStorages()) {
        if (storage == nullptr || !storage->ServerSync()) continue;
        auto* data = dynamic_cast<IDataStorage*>(storage);
        if (data == nullptr) continue;
        const std::vector<std::string> parts =
            GetSubStreamBelowSizeLimit(data->ExternalSaveData(true, false), kPieceSizeLimit);
        for (std::size_t i = 0; i < parts.size(); ++i)
            pieces.push_back(PieceRecords{{std::to_string(i) + "*" + storage->SaveID(), parts[i]}});
    }
    return pieces;
}

engine::Routine BackendMigrationManager::UploadData(Callback callback) {
    bool result = true;
    for (const PieceRecords& piece : BackupPieces()) {
        BackendExecuteCloudscriptRequest request = ServerFunction("UploadUserData", ToJson(piece));
        engine::Routine sent = request.SendRequest();
        co_await std::move(sent);
        result = result && request.Success();
    }
    if (result) {
        BackendExecuteCloudscriptRequest request =
            ServerFunction("DataUploaded", ToJson({{"UserMetaData", GetSaveDataPreview().ToJson()}}));
        engine::Routine sent = request.SendRequest();
        co_await std::move(sent);
    }
    if (callback) callback(result);
}

engine::Routine BackendMigrationManager::UploadDataFromAnotherDevice(std::string accountId, Callback callback) {
    if (!MigrationMetaData) {
        if (callback) callback(false);
        co_return;
    }
    // The downloaded records are pieces of a backup already, each within the limit: they go up under
    // their own keys, so that a restore from this account finds them. Key order sends piece 0 of a
    // save id before its other pieces.
    std::vector<PieceRecords> pieces;
    for (const auto& [key, record] : _downloadedRecords) pieces.push_back(PieceRecords{{key, record.Value}});
    pieces.emplace_back();
    bool result = true;
    for (const PieceRecords& piece : pieces) {
        BackendExecuteCloudscriptRequest request = ServerFunction("UploadUserData", ToJson(piece));
        engine::Routine sent = request.SendRequest();
        co_await std::move(sent);
        result = result && request.Success();
    }
    if (result) {
        nlohmann::ordered_json parameter{{"Metadata", {{"UserMetaData", MigrationMetaData->ToJson()}}},
                                         {"BackendId", accountId}};
        BackendExecuteCloudscriptRequest request = ServerFunction("DataUploadedFromOtherDevices", parameter.dump());
        engine::Routine sent = request.SendRequest();
        co_await std::move(sent);
    }
    if (callback) callback(result);
}

engine::Routine BackendMigrationManager::DownloadData(std::string accountId, Callback callback) {
    BackendGetUserReadOnlyDataRequest request(GetUserDataRequest{std::nullopt, accountId});
    engine::Routine sent = request.SendRequest();
    co_await std::move(sent);
    if (request.Result()) {
        _downloadedRecords.clear();
        for (const auto& [key, record] : request.Result()->Data) _downloadedRecords[key] = UserDataRecord{record.Value};
    }
    if (request.Success()) {
        if (const auto it = _downloadedRecords.find("UserMetaData"); it != _downloadedRecords.end()) {
            MigrationMetaData = SaveDataPreviewSelection::FromJson(it->second.Value);
            if (MigrationMetaData) _downloadedRecords.erase(it);
        }
    }
    if (callback) callback(request.Success() && MigrationMetaData.has_value());
}

engine::Routine BackendMigrationManager::DownloadDataFromOtherDevice(std::string accountId, Callback callback) {
    engine::Routine download = DownloadData(std::move(accountId), std::move(callback));
    co_await std::move(download);
}

engine::Routine BackendMigrationManager::ProcessMigration(bool canMigrate, Callback callback) {
    bool result = true;
    if (canMigrate) {
        if (const std::optional<std::string> reason = SaveData::CheckExternalData(_downloadedRecords)) {
            engine::Log::Error(*reason);
            if (callback) callback(false);
            co_return;
        }
        // The other account's client id would log this device in to that account from now on.
        const std::string ownClientId = SaveData::AppData()->BackendClientID();
        result = SaveData::LoadExternalData(_downloadedRecords);
        SaveData::AppData()->SetBackendClientID(ownClientId);
        SaveData::AppDataDS()->SaveOverClosedWrites();
    }
    engine::Routine migrated = SetUserMigrated(canMigrate ? MigrationOutput::Fetched : MigrationOutput::Current,
                                               [&result](bool ok) { result = result && ok; });
    co_await std::move(migrated);
    if (callback) callback(result);
}

engine::Routine BackendMigrationManager::SetUserMigrated(MigrationOutput output, Callback callback) {
    BackendExecuteCloudscriptRequest request = ServerFunction("DataMigrated", "");
    engine::Routine sent = request.SendRequest();
    co_await std::move(sent);
    SaveData::AppData()->SetUserMigrated(true);
    // Written at once, even over a restore's closed writes: a reboot follows a migration and would
    // drop an unsaved flag.
    SaveData::AppDataDS()->SaveOverClosedWrites();
    if (auto* events = Service<IGlobalEventAggregator>()) events->Trigger(EventMigrationResult(output));
    if (callback) callback(request.Success());
}

SaveDataPreviewSelection BackendMigrationManager::GetSaveDataPreview() const {
    SaveDataPreviewSelection preview = previewSource ? previewSource() : SaveDataPreviewSelection{};
    preview.AccountLevel = SaveData::PlayerProfile()->CurrentPlayerLevel();
    return preview;
}

} // namespace quarnis
