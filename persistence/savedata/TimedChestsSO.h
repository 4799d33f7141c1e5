#pragma once
// The timed-chest state kept inside the app save. It marks the app save dirty through the callback it
// was made with, with the flag it chooses; its members come with the timed chests.

#include "persistence/storage/DirtyFlag.h"

#include "platform/runtime/Delegate.h"

#include <utility>

namespace quarnis {

class TimedChestsSO {
public:
    using DirtyCallback = platform::runtime::Delegate<void(DirtyFlag)>;

    TimedChestsSO() = default;
    explicit TimedChestsSO(DirtyCallback setDirty) : _setDirty(std::move(setDirty)) {}

    // The callback of a state read from a file is given afterwards by its owner.
    void SetDirtyCallback(DirtyCallback setDirty) { _setDirty = std::move(setDirty); }

    void SetDirty(DirtyFlag flag) {
        if (_setDirty) _setDirty(flag);
    }

    template <class V>
    void JsonMembers(V&) {}

private:
    DirtyCallback _setDirty;
};

} // namespace quarnis
