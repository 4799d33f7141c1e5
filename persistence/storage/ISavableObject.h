#pragma once
// Something that can be written, at once or on a worker thread.

#include "base/runtime/Delegate.h"

namespace quarnis {

class ISavableObject {
public:
    // Told when an asynchronous operation has ended, on the worker thread, with the object it saved or
    // loaded.
    using Callback = base::runtime::Delegate<void(ISavableObject* saved)>;

    virtual ~ISavableObject() = default;
    virtual bool Save() = 0;
    virtual bool SaveAsync(const Callback& callback) = 0;
};

} // namespace quarnis
