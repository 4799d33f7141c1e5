#pragma once
// The currency service's store. Text read into it from outside (a cloud import, or the save data's
// restore of its records) goes through the service, which keeps its live pockets on the imported
// balances; without an import hook the store reads as any dirty storage does.
//
// A saved pocket whose "$type" the store's serializer cannot build (a currency type of a later version,
// or another type) is not loaded: it is named in one warning and kept as it was read, and every later
// write of the store (the file and the cloud backup) carries it again in its wallet's list.

#include "economy/currencies/CurrencySO.h"

#include "persistence/storage/AtomicFileWriter.h"
#include "persistence/storage/DataStorageUtils.h"
#include "persistence/storage/JsonFileStorageDirty.h"

#include "engine/core/Log.h"

#include "base/runtime/Delegate.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quarnis {

class CurrencyStore : public JsonFileStorageDirty<CurrencySO> {
public:
    using ImportHook = base::runtime::Delegate<bool(std::string_view, bool, bool)>;

    using JsonFileStorageDirty<CurrencySO>::JsonFileStorageDirty;

    void SetImportHook(ImportHook hook) { _importHook = std::move(hook); }

    bool ExternalLoadData(std::string_view data, bool overrideExisting = true,
                          bool disableEncryption = false) override {
        if (_importHook && _importHook.IsTargetAlive()) return _importHook(data, overrideExisting, disableEncryption);
        return ReadExternalData(data, overrideExisting, disableEncryption);
    }
    // An empty store file is damage (an encrypted store never writes nothing), not a wallet of zeros:
    // it is kept as the backup and warned about as a store that does not decrypt. True when it was.
    bool KeepEmptyFile() {
        const std::optional<std::string> bytes = DataStorageUtils::ReadAllBytes(FilePath());
        if (!bytes || !DataStorageUtils::WithoutByteOrderMark(*bytes).empty()) return false;
        const std::string backup = BackupPath(FilePath());
        AtomicFileWriter::CreateNew(backup, *bytes);
        engine::Log::Warning("[ADataStorage] The file of '" + SaveID() +
                             "' is empty; it starts from its defaults, the file is kept as " +
                             std::filesystem::path(backup).filename().string());
        return true;
    }

    // The plain read of the storage, without the hook.
    bool ReadExternalData(std::string_view data, bool overrideExisting, bool disableEncryption) {
        return JsonFileStorageDirty<CurrencySO>::ExternalLoadData(data, overrideExisting, disableEncryption);
    }
    std::string ExternalSaveData(bool disableEncryption = false, bool indented = false) override;

    // A saved pocket kept unread: its wallet (empty for the global one) and its compact JSON.
    struct KeptEntry {
        std::string WalletID;
        std::string Json;
    };
    const std::vector<KeptEntry>& KeptEntries() const { return _kept; }

protected:
    bool ParseData(std::string_view data, bool overrideExisting) override;
    void SaveData(std::string_view data) override;

private:
    // The text with the kept entries appended to their wallets' lists.
    std::string WithKeptEntries(std::string_view text) const;

    ImportHook _importHook;
    std::vector<KeptEntry> _kept;
};

} // namespace quarnis
