#pragma once
// The end-of-frame queue: callbacks deferred to the end of the current frame, each equal callback once.
// It is an end-of-frame handler of the global object that it was first attached to: enabled while it
// holds callbacks, disabled (out of the active list) once it has run them.
//
// A callback added while the queue runs is run at once, inside the running pass, also when an equal one
// still waits in the queue for its turn (which then comes as well). Only a callback that has already run,
// or is running, in this pass waits for the next end of frame instead, so that a callback that queues
// itself again (a signal dispatched again from its own end-of-frame delivery) cannot recurse forever.
// A callback whose target is gone is not run, nor found by Contains or Remove; the pass drops it.

#include "core/services/AEndOfFrameHandler.h"
#include "core/services/AGame.h"

#include "engine/core/Ref.h"

#include <memory>
#include <vector>

namespace quarnis {

class AGame::EOFCallbacks final : public AEndOfFrameHandler, public std::enable_shared_from_this<EOFCallbacks> {
public:
    explicit EOFCallbacks(AGame* owner) : _owner(owner) {}

    void Add(const Callback& action);
    bool Remove(const Callback& action);
    bool Contains(const Callback& action) const;
    void OnEndOfFrame() override;
    // Disables the queue when it holds no callback.
    void CheckForEmptyLists();

    AGame* Owner() const { return _owner.Get(); }

private:
    static bool Holds(const std::vector<Callback>& list, const Callback& action);

    engine::Ref<AGame> _owner;
    std::vector<Callback> _eofActions;
    std::vector<Callback> _ranThisPass;
    std::vector<Callback> _nextPass;
    bool _invokingCallbacks = false;
};

} // namespace quarnis
