#pragma once
// Holds at most one pending path request: starting a new one cancels the old, as does Cancel and
// the seeker's end.

#include "engine/math/Vector3.h"
#include "platform/pathfinding/PathCallback.h"
#include "platform/pathfinding/PathRequests.h"

namespace platform::pathfinding {

class Seeker {
public:
    Seeker() = default;
    Seeker(const Seeker&) = delete;
    Seeker& operator=(const Seeker&) = delete;
    ~Seeker() { Cancel(); }

    void StartPath(engine::Vector3 start, engine::Vector3 end, PathCallback callback);
    void StartRandomPath(engine::Vector3 start, int length, PathCallback callback);
    // Drops the pending request, if any.
    void Cancel();
    bool IsDone() const { return !PathRequests::IsPending(_pending); }

private:
    PathRequests::Id _pending = 0;
};

} // namespace platform::pathfinding
