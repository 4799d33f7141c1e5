#pragma once
// SDK events may arrive on any thread. A unit hands each one to the main thread before it touches its
// state: at once when already there, else through the global game object's main-thread queue, holding
// a handle so that an event after the unit is gone does nothing.

#include "core/services/AGame.h"

#include "engine/core/MainThread.h"
#include "engine/core/Ref.h"

#include <utility>

namespace quarnis {

template <class Unit, class Handle>
void OnMainThread(Unit* unit, Handle handle) {
    if (engine::IsMainThread()) {
        handle(*unit);
        return;
    }
    const engine::Ref<Unit> self(unit);
    AGame::CallOnMainThread(AGame::Callback::FromLambda([self, handle = std::move(handle)] {
        if (Unit* alive = self.Get()) handle(*alive);
    }));
}

} // namespace quarnis
