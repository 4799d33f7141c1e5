#pragma once
// A room object that keeps the room's exit closed until the player character has used it. It adds
// itself to the run service's blockers when created and removes itself once used; the run service
// activates every registered blocker that is not active yet when it tries the room's blockers.

namespace quarnis {

class IExitBlocker {
public:
    virtual ~IExitBlocker() = default;

    virtual bool IsBlockerActive() const = 0;
    virtual void RegisterBlocker() = 0;
    virtual void RemoveBlocker() = 0;
    virtual void ActivateBlocker() = 0;
};

} // namespace quarnis
