#include "core/services/EOFCallbacks.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <exception>
#include <utility>

namespace quarnis {

bool AGame::EOFCallbacks::Holds(const std::vector<Callback>& list, const Callback& action) {
    return std::any_of(list.begin(), list.end(),
                       [&action](const Callback& c) { return c == action && c.IsTargetAlive(); });
}

void AGame::EOFCallbacks::Add(const Callback& action) {
    if (_invokingCallbacks) {
        if (!action || !action.IsTargetAlive()) return;
        if (Holds(_ranThisPass, action)) {
            if (!Holds(_nextPass, action)) _nextPass.push_back(action);
            return;
        }
        _ranThisPass.push_back(action);
        action();
        return;
    }
    if (Holds(_eofActions, action)) return;
    _eofActions.push_back(action);
    SetEndOfFrameCallbackEnabled(true);
}

bool AGame::EOFCallbacks::Remove(const Callback& action) {
    if (_invokingCallbacks) return false;
    auto it = std::find_if(_eofActions.begin(), _eofActions.end(),
                           [&action](const Callback& c) { return c == action && c.IsTargetAlive(); });
    if (it == _eofActions.end()) return false;
    _eofActions.erase(it);
    CheckForEmptyLists();
    return true;
}

bool AGame::EOFCallbacks::Contains(const Callback& action) const { return Holds(_eofActions, action); }

void AGame::EOFCallbacks::CheckForEmptyLists() {
    if (_eofActions.empty()) SetEndOfFrameCallbackEnabled(false);
}

void AGame::EOFCallbacks::OnEndOfFrame() {
    if (_invokingCallbacks) return;
    // A callback may boot a new global object, which drops this queue; it stays alive until the pass ends.
    const std::shared_ptr<EOFCallbacks> self = shared_from_this();
    _invokingCallbacks = true;
    for (std::size_t i = 0; i < _eofActions.size(); ++i) {
        const Callback action = _eofActions[i];
        if (!action || !action.IsTargetAlive()) continue;
        if (!Holds(_ranThisPass, action)) _ranThisPass.push_back(action);
        // One failing callback must not drop the others, nor leave the queue marked as running.
        try {
            action();
        } catch (...) {
            engine::Log::Exception(std::current_exception(), Owner());
        }
    }
    // The lists keep their buffers, so that a steady frame's queue allocates nothing.
    _eofActions.clear();
    if (!_nextPass.empty()) _eofActions.swap(_nextPass);
    _ranThisPass.clear();
    _invokingCallbacks = false;
    CheckForEmptyLists();
}

} // namespace quarnis
