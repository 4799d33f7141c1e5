#pragma once
// A storage written by the saving manager: when its save object's dirty flag asks for a saving time,
// it tells its listeners, with the saving time it had before.

#include "persistence/storage/SavingTime.h"

#include "base/runtime/Delegate.h"

#include <string>

namespace quarnis {

class ASaveObject;

class IDataStorageDirty {
public:
    using SavingTimeChangeListener = base::runtime::Delegate<void(IDataStorageDirty* storage, SavingTime previous)>;

    virtual ~IDataStorageDirty() = default;
    virtual void AddSavingTimeChangeListener(const SavingTimeChangeListener& listener) = 0;
    virtual void RemoveSavingTimeChangeListener(const SavingTimeChangeListener& listener) = 0;
    // Saves, whatever the saving time.
    virtual void SaveEventHandle(SavingTime savingTime) = 0;
    virtual SavingTime CurrentSavingTime() const = 0;
    virtual const std::string& SaveID() const = 0;
    virtual ASaveObject* BaseSaveObject() const = 0;
    // Whether the cloud backup uploads this storage.
    virtual bool ServerSync() const = 0;
};

} // namespace quarnis
