#pragma once
// Something that can be marked dirty. Called through this interface without a flag, SetDirty marks
// Manual; the save objects and storages give their own default (OnApplicationPause) when called
// through their own types: C++ takes a default argument from the static type of the call.

#include "persistence/storage/DirtyFlag.h"

namespace quarnis {

class IDirtyFlag {
public:
    virtual ~IDirtyFlag() = default;
    virtual void SetDirty(DirtyFlag flag = DirtyFlag::Manual) = 0;
    virtual void ClearDirty() = 0;
    virtual bool IsDirty() const = 0;
    virtual DirtyFlag GetDirtyFlag() const = 0;
};

} // namespace quarnis
