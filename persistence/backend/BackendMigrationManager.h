#pragma once
// The cloud backup of the saves and their restore from another account: uploads every synced storage
// in chunk records ("<index>*<save id>", at most 25000 characters each), downloads another account's
// records with their preview, and moves them into the local storages.
//
// A restore is all or nothing: the downloaded records are checked whole before anything is written.
// It keeps this device's BackendClientID (the silent login's credential) and writes it, and
// UserMigrated, at once, so the reboot that follows loses neither.

#include "persistence/backend/MigrationOutput.h"
#include "persistence/backend/MigrationWindowContext.h"
#include "persistence/backend/SaveDataPreviewSelection.h"
#include "persistence/savedata/SaveData.h"

#include "core/services/AServiceManager.h"

#include "engine/routines/Routine.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quarnis {

class BackendMigrationManager : public AServiceManager<BackendMigrationManager> {
public:
    using Callback = std::function<void(bool)>;
    using PieceRecords = std::map<std::string, std::string>;
    static constexpr int kPieceSizeLimit = 25000;

    // The preview of the last downloaded backup.
    std::optional<SaveDataPreviewSelection> MigrationMetaData;
    // The figures of this device's save that later parts of the game own (currencies, worlds,
    // attributes); without it they are 0. The account level always comes from the player profile.
    std::function<SaveDataPreviewSelection()> previewSource;

    const UserDataRecords& DownloadedRecords() const { return _downloadedRecords; }

    // ---- Deferred routines; each ends by calling its callback (when given) ----
    engine::Routine UploadData(Callback callback);
    // Sends the downloaded backup again under this account: every record under its own key, then one
    // empty upload, then "DataUploadedFromOtherDevices".
    engine::Routine UploadDataFromAnotherDevice(std::string accountId, Callback callback);
    engine::Routine DownloadData(std::string accountId, Callback callback);
    engine::Routine DownloadDataFromOtherDevice(std::string accountId, Callback callback);
    engine::Routine ProcessMigration(bool canMigrate, Callback callback);
    engine::Routine SetUserMigrated(MigrationOutput output, Callback callback);

    // Through the backend windows of the view; false at once when the window cannot be shown (the
    // callback then gets false too). The migration window answers true after an override.
    bool DisplayMigrationWindow(const MigrationWindowContext& context, Callback closeCallback);
    bool DisplayFindDataWindow(Callback closeCallback);

    SaveDataPreviewSelection GetSaveDataPreview() const;
    // Consecutive pieces of at most limit characters; none for an empty text.
    static std::vector<std::string> GetSubStreamBelowSizeLimit(std::string_view text, int limit);
    // The one-record dictionaries of the backup: each synced storage of the saving manager, in its
    // registration order, cut into pieces.
    static std::vector<PieceRecords> BackupPieces();

protected:
    void Awake() override;

private:
    UserDataRecords _downloadedRecords;
};

} // namespace quarnis
