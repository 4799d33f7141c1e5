#pragma once
// The queue of path requests. A request is never answered inside the call that makes it: the queue
// is worked once per frame, in the BeforeUpdate phase (engine/core/FrameLoop.h), up to a budget of
// searches per frame, oldest first; each callback runs there, on the main thread. The search runs on
// the active graph (GridGraph::Active()) between the nearest nodes of the request's points; with no
// graph, or no node near, the callback gets a path marked as an error.
//
// The queue holds one claim on the path during the callback and releases it after; a callback that
// keeps the path claims it. A cancelled request is dropped: its callback never runs.

#include "engine/math/Vector3.h"
#include "platform/pathfinding/PathCallback.h"

#include <cstdint>

namespace platform::pathfinding {

class PathRequests {
public:
    using Id = std::uint64_t;

    // A path between two points.
    static Id RequestPath(engine::Vector3 start, engine::Vector3 end, PathCallback callback);
    // A random path from a point with a search length in cost units (1000 per unit). Throws
    // std::invalid_argument for a negative length or a NaN point.
    static Id RequestRandomPath(engine::Vector3 start, int length, PathCallback callback);
    // False when the request was answered or cancelled already.
    static bool Cancel(Id id);
    static bool IsPending(Id id);
    static int PendingCount();

    // Searches per frame (default 4); at least 1.
    static int Budget();
    static void SetBudget(int searches);

    // Works the queue now (the frame loop does it once per frame).
    static void Process();
};

} // namespace platform::pathfinding
