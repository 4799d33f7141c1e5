#pragma once
// A save object that tells its listeners when its dirty flag changes, with the flag it had before.

#include "persistence/storage/DirtyFlag.h"

#include "base/runtime/Delegate.h"

namespace quarnis {

class ASaveObjectDirty;

class ISaveObjectDirty {
public:
    using DirtyFlagChangeListener = base::runtime::Delegate<void(ASaveObjectDirty* saveObject, DirtyFlag previous)>;

    virtual ~ISaveObjectDirty() = default;
    virtual void AddDirtyFlagChangeListener(const DirtyFlagChangeListener& listener) = 0;
    virtual void RemoveDirtyFlagChangeListener(const DirtyFlagChangeListener& listener) = 0;
};

} // namespace quarnis
