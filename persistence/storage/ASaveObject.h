#pragma once
// The base of every save object: the data of one storage. It saves itself by raising its save events,
// to which its storage listens, and has its own lock, held while its storage writes or reads it on a
// worker thread. A derived save object lists its saved members with JsonMembers (base/runtime/Members.h).

#include "persistence/storage/ISavableObject.h"
#include "persistence/storage/ISaveObject.h"

#include "base/runtime/CallbackList.h"

#include <mutex>

namespace quarnis {

class ASaveObject : public ISaveObject, public ISavableObject {
public:
    ASaveObject() = default;
    ASaveObject(const ASaveObject&) = delete;
    ASaveObject& operator=(const ASaveObject&) = delete;

    void AddSaveListener(const SaveListener& listener) override { _onSave.Add(listener); }
    void RemoveSaveListener(const SaveListener& listener) override { _onSave.Remove(listener); }
    void AddAsyncSaveListener(const AsyncSaveListener& listener) override { _onSaveAsync.Add(listener); }
    void RemoveAsyncSaveListener(const AsyncSaveListener& listener) override { _onSaveAsync.Remove(listener); }

    // False when no save listener is attached; otherwise raises the save event and returns true.
    bool Save() override;
    // False when no asynchronous save listener is attached; otherwise raises that event with the callback.
    bool SaveAsync(const Callback& callback) override;

    virtual void OnInitialized() {}
    virtual void OnLoaded() {}

    // Held while the object is written or read by its storage.
    std::mutex& SyncRoot() const { return _syncRoot; }

private:
    base::runtime::CallbackList<void()> _onSave;
    base::runtime::CallbackList<void(const ISavableObject::Callback&)> _onSaveAsync;
    mutable std::mutex _syncRoot;
};

} // namespace quarnis
