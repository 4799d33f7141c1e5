#pragma once
// The JSON storage of a dirty save object: every change of the object's dirty flag becomes a saving
// time (None, ApplicationPaused, OneSecond, EndOfFrame; Manual keeps the current one, Immediate saves
// at once), which the saving manager acts on. Every successful save, whoever asked for it, clears the
// object's flag and so returns the storage to None.
//
// Constructed: loaded (autoLoad) or given its defaults, OnInitialized, then registered with the saving
// manager. Raising the flag before that (from the object's WriteDefaults, OnLoaded or OnInitialized)
// is an std::logic_error.
//
// The flag and the saving manager's lists belong to the main thread. An asynchronous save writes the
// file on its worker and clears the flag afterwards on the main thread, unless the flag was raised
// again after the save was asked for (that change may not be in the file).

#include "persistence/storage/ASaveObjectDirty.h"
#include "persistence/storage/DirtyFlag.h"
#include "persistence/storage/IDataStorageDirty.h"
#include "persistence/storage/IDirtyFlag.h"
#include "persistence/storage/JsonFileStorage.h"
#include "persistence/storage/SavingManager.h"
#include "persistence/storage/SavingTime.h"

#include "base/runtime/CallbackList.h"

#include "engine/core/MainThread.h"

#include <atomic>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

namespace quarnis {

template <class T>
class JsonFileStorageDirty : public JsonFileStorage<T>, public IDataStorageDirty, public IDirtyFlag {
    static_assert(std::is_base_of_v<ASaveObjectDirty, T>, "a dirty storage holds a dirty save object");
    using Base = JsonFileStorage<T>;

public:
    JsonFileStorageDirty(std::string uniqueSaveID, std::string_view keyWord, bool autoLoad = true,
                         bool serverSync = false, std::string extension = "dat")
        : JsonFileStorageDirty(std::move(uniqueSaveID), keyWord, autoLoad, serverSync, std::move(extension), nullptr,
                               nullptr) {}
    JsonFileStorageDirty(std::string uniqueSaveID, std::string_view keyWord,
                         std::shared_ptr<AssetDictionary> customDictionary, bool autoLoad = true,
                         bool serverSync = false, std::string extension = "dat")
        : JsonFileStorageDirty(std::move(uniqueSaveID), keyWord, autoLoad, serverSync, std::move(extension), nullptr,
                               std::move(customDictionary)) {}
    JsonFileStorageDirty(std::string uniqueSaveID, std::string_view keyWord,
                         std::shared_ptr<base::json::JsonSerializer> serializer, bool autoLoad = true,
                         bool serverSync = false, std::string extension = "dat")
        : JsonFileStorageDirty(std::move(uniqueSaveID), keyWord, autoLoad, serverSync, std::move(extension),
                               std::move(serializer), nullptr) {}
    ~JsonFileStorageDirty() override {
        if (!this->IsDisposed()) JsonFileStorageDirty::DisposeStorage(true);
    }

    // ---- IDataStorageDirty ----
    void AddSavingTimeChangeListener(const SavingTimeChangeListener& listener) override {
        _onSavingTimeChange.Add(listener);
    }
    void RemoveSavingTimeChangeListener(const SavingTimeChangeListener& listener) override {
        _onSavingTimeChange.Remove(listener);
    }
    void SaveEventHandle(SavingTime) override { this->Save(); }
    SavingTime CurrentSavingTime() const override { return _currentSavingTime; }
    const std::string& SaveID() const override { return ADataStorage::SaveID(); }
    ASaveObject* BaseSaveObject() const override { return AJsonFileStorage::BaseSaveObject(); }
    bool ServerSync() const override { return _serverSync; }

    // ---- IDirtyFlag, forwarded to the save object ----
    void SetDirty(DirtyFlag flag = DirtyFlag::OnApplicationPause) override { DirtyObject()->SetDirty(flag); }
    void ClearDirty() override { DirtyObject()->ClearDirty(); }
    bool IsDirty() const override { return DirtyObject()->IsDirty(); }
    DirtyFlag GetDirtyFlag() const override { return DirtyObject()->GetDirtyFlag(); }
    void SetAsDirty() override { SetDirty(DirtyFlag::OnApplicationPause); }

    bool SaveAsync(const ISavableObject::Callback& callback) override {
        if (this->IsAsyncOperationRunning()) return false;
        _raisedAtAsyncSave = _raised.load();
        return Base::SaveAsync(callback);
    }
    bool Save() override {
        if (engine::IsMainThread()) return Base::Save();
        const unsigned raised = _raisedAtAsyncSave.load();
        if (!Base::Save()) return false;
        std::weak_ptr<int> alive = _alive;
        SavingManager::CallOnMainThread([this, alive, raised] {
            if (alive.expired() || this->IsDisposed() || _raised.load() != raised) return;
            DirtyObject()->ClearDirty();
        });
        return true;
    }

protected:
    void OnSaveObjectCreated(ASaveObject* saveObject) override {
        Base::OnSaveObjectCreated(saveObject);
        static_cast<ASaveObjectDirty*>(saveObject)->AddDirtyFlagChangeListener(FlagListener());
    }
    void OnSaveObjectDisposed(ASaveObject* saveObject) override {
        Base::OnSaveObjectDisposed(saveObject);
        static_cast<ASaveObjectDirty*>(saveObject)->RemoveDirtyFlagChangeListener(FlagListener());
    }
    void SaveData(std::string_view data) override {
        Base::SaveData(data);
        if (engine::IsMainThread()) DirtyObject()->ClearDirty();
    }
    void DisposeStorage(bool disposing) override {
        if (this->IsDisposed()) return;
        if (disposing) SavingManager::RemoveDataStorage(this);
        Base::DisposeStorage(disposing);
    }

private:
    JsonFileStorageDirty(std::string uniqueSaveID, std::string_view keyWord, bool autoLoad, bool serverSync,
                         std::string extension, std::shared_ptr<base::json::JsonSerializer> serializer,
                         std::shared_ptr<AssetDictionary> customDictionary)
        : Base(typename Base::DeferInitialization{}, std::move(uniqueSaveID), keyWord, std::move(extension),
               std::move(serializer), std::move(customDictionary)),
          _serverSync(serverSync) {
        // Initialised here, not in the base, so that the save object made on the way is watched.
        this->Initialize(autoLoad);
        SavingManager::AddDataStorage(this);
        _initialized = true;
    }

    ASaveObjectDirty* DirtyObject() const { return static_cast<ASaveObjectDirty*>(AJsonFileStorage::BaseSaveObject()); }

    ISaveObjectDirty::DirtyFlagChangeListener FlagListener() {
        return ISaveObjectDirty::DirtyFlagChangeListener::Bind(this, &JsonFileStorageDirty::OnDirtyFlagChanged);
    }

    void OnDirtyFlagChanged(ASaveObjectDirty* saveObject, DirtyFlag) {
        if (!_initialized) {
            throw std::logic_error(
                "[JsonFileStorageDirty] Setting dirty flag before data storage is fully initialized. Perhaps "
                "SetDirty was called in WriteDefaults() of the SaveObject?");
        }
        const DirtyFlag flag = saveObject->GetDirtyFlag();
        if (flag != DirtyFlag::NoChange) ++_raised;
        if (flag == DirtyFlag::Immediate) {
            this->Save();
            return;
        }
        const SavingTime previous = _currentSavingTime;
        _currentSavingTime = SavingTimeFor(flag, previous);
        if (_currentSavingTime != previous) _onSavingTimeChange.Invoke(this, previous);
    }

    bool _initialized = false;
    bool _serverSync = false;
    base::runtime::CallbackList<void(IDataStorageDirty*, SavingTime)> _onSavingTimeChange;
    SavingTime _currentSavingTime = SavingTime::None;
    // Raisings of the flag so far, read by a worker's save to tell whether its file is still current.
    std::atomic<unsigned> _raised = 0;
    std::atomic<unsigned> _raisedAtAsyncSave = 0;
    // Gone with the storage, so that a clearing queued by a worker finds the storage gone.
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

} // namespace quarnis
