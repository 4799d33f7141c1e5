#pragma once
// The base of every save object of the game: the dirty flag is a plain field and never saved (a save
// object's JsonMembers list only what is written).

#include "persistence/storage/ASaveObjectDirty.h"
#include "persistence/storage/DirtyFlag.h"

namespace quarnis {

class AJsonSaveObjectDirty : public ASaveObjectDirty {
public:
    DirtyFlag GetDirtyFlag() const override { return _dirtyFlag; }
    void SetDirtyFlag(DirtyFlag flag) override { _dirtyFlag = flag; }

private:
    DirtyFlag _dirtyFlag = DirtyFlag::NoChange;
};

} // namespace quarnis
