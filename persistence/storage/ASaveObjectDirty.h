#pragma once
// The base of save objects that are written on their dirty flag: game code changes the object and
// raises the flag, and the object's storage hands the matching saving time to the saving manager.

#include "persistence/storage/ASaveObject.h"
#include "persistence/storage/DirtyFlag.h"
#include "persistence/storage/IDirtyFlag.h"
#include "persistence/storage/ISaveObjectDirty.h"

#include "base/runtime/CallbackList.h"

namespace quarnis {

class ASaveObjectDirty : public ASaveObject, public ISaveObjectDirty, public IDirtyFlag {
public:
    void AddDirtyFlagChangeListener(const DirtyFlagChangeListener& listener) override { _onDirtyChange.Add(listener); }
    void RemoveDirtyFlagChangeListener(const DirtyFlagChangeListener& listener) override {
        _onDirtyChange.Remove(listener);
    }

    // Raises the flag when it is higher than the current one and tells the listeners; an equal or lower
    // flag changes nothing. Called on the object without a flag it is OnApplicationPause.
    void SetDirty(DirtyFlag flag = DirtyFlag::OnApplicationPause) override;
    // Back to NoChange, telling the listeners, unless it is there already.
    void ClearDirty() override;
    bool IsDirty() const override { return GetDirtyFlag() != DirtyFlag::NoChange; }

    // The stored flag, set without telling anyone.
    DirtyFlag GetDirtyFlag() const override = 0;
    virtual void SetDirtyFlag(DirtyFlag flag) = 0;

private:
    base::runtime::CallbackList<void(ASaveObjectDirty*, DirtyFlag)> _onDirtyChange;
};

} // namespace quarnis
