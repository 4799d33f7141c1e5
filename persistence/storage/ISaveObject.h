#pragma once
// A save object as its storage sees it: save listeners to attach and the defaults to write.

#include "persistence/storage/ISavableObject.h"

#include "base/runtime/Delegate.h"

namespace quarnis {

class ISaveObject {
public:
    using SaveListener = base::runtime::Delegate<void()>;
    using AsyncSaveListener = base::runtime::Delegate<void(const ISavableObject::Callback& callback)>;

    virtual ~ISaveObject() = default;
    virtual void AddSaveListener(const SaveListener& listener) = 0;
    virtual void RemoveSaveListener(const SaveListener& listener) = 0;
    virtual void AddAsyncSaveListener(const AsyncSaveListener& listener) = 0;
    virtual void RemoveAsyncSaveListener(const AsyncSaveListener& listener) = 0;
    virtual void WriteDefaults() = 0;
};

} // namespace quarnis
