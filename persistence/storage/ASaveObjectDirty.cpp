#include "persistence/storage/ASaveObjectDirty.h"

namespace quarnis {

void ASaveObjectDirty::SetDirty(DirtyFlag flag) {
    const DirtyFlag previous = GetDirtyFlag();
    if (static_cast<int>(previous) >= static_cast<int>(flag)) return;
    SetDirtyFlag(flag);
    _onDirtyChange.Invoke(this, previous);
}

void ASaveObjectDirty::ClearDirty() {
    const DirtyFlag previous = GetDirtyFlag();
    if (previous == DirtyFlag::NoChange) return;
    SetDirtyFlag(DirtyFlag::NoChange);
    _onDirtyChange.Invoke(this, previous);
}

} // namespace quarnis
