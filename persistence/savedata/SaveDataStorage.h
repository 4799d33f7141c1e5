#pragma once
// A storage of the save data registry: a dirty JSON storage that is never written before its first
// load. Until the registry has loaded it, it holds defaults, and a write would put those over the
// player's file; such a save writes nothing, logs a warning and clears the flag.
//
// A storage of a slot whose save object is not linked into the program (a placeholder) writes its
// defaults only when no file existed, and never over an existing file.

#include "persistence/savedata/IRegistryStorage.h"
#include "persistence/storage/JsonFileStorageDirty.h"

#include "engine/core/Log.h"

#include <memory>
#include <string>
#include <string_view>

namespace quarnis {

template <class T>
class SaveDataStorage : public JsonFileStorageDirty<T>, public IRegistryStorage {
public:
    SaveDataStorage(std::string uniqueSaveID, std::string_view keyWord, bool placeholder = false)
        : JsonFileStorageDirty<T>(std::move(uniqueSaveID), keyWord, false, true, "dat"), _placeholder(placeholder) {}
    ~SaveDataStorage() override {
        if (!this->IsDisposed()) this->Dispose();
    }

    bool HasLoaded() const override { return _loaded; }
    bool IsPlaceholder() const override { return _placeholder; }
    AJsonFileStorage& Storage() override { return *this; }
    std::shared_ptr<ASaveObject> SharedSaveObject() const override { return this->SaveObjectShared(); }

    // Restored data is the player's own: it may be written even before a load.
    bool ExternalLoadData(std::string_view data, bool overrideExisting = true,
                          bool disableEncryption = false) override {
        const bool ok = JsonFileStorageDirty<T>::ExternalLoadData(data, overrideExisting, disableEncryption);
        if (!_placeholder) _loaded = true;
        return ok;
    }

    bool Save() override {
        if (this->IsDisposed()) return false;
        if (!_loaded || (_placeholder && _fileExistedAtLoad)) {
            engine::Log::Warning("[SaveData] '" + this->SaveID() +
                                 (_loaded ? "' is kept as found: its save object is not part of this program"
                                          : "' was asked to save before it was loaded; nothing is written"));
            this->ClearDirty();
            return false;
        }
        return JsonFileStorageDirty<T>::Save();
    }

protected:
    void OnLoaded() override {
        _loaded = true;
        _fileExistedAtLoad = this->SaveFileExists();
        JsonFileStorageDirty<T>::OnLoaded();
    }
    bool ParseData(std::string_view data, bool overrideExisting) override {
        // A placeholder knows none of the file's members; the file stays as it is.
        if (_placeholder) return true;
        return JsonFileStorageDirty<T>::ParseData(data, overrideExisting);
    }

private:
    bool _placeholder = false;
    bool _loaded = false;
    bool _fileExistedAtLoad = false;
};

} // namespace quarnis
