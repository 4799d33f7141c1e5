/*
 * Swaps one queued path request for another and remembers its id, with 0 for none.
 */
#include "platform/pathfinding/Seeker.h"

namespace platform::pathfinding {

void Seeker::StartPath(engine::Vector3 start, engine::Vector3 end, PathCallback callback) {
    const PathRequests::Id next = PathRequests::RequestPath(start, end, callback);
    // Comes after the new request is accepted: if RequestPath throws on a NaN point, the old one
    // stays pending.
    Cancel();
    _pending = next;
}

void Seeker::StartRandomPath(engine::Vector3 start, int length, PathCallback callback) {
    const PathRequests::Id next = PathRequests::RequestRandomPath(start, length, callback);
    Cancel();
    _pending = next;
}

void Seeker::Cancel() {
    if (_pending) PathRequests::Cancel(_pending);
    _pending = 0;
}

} // namespace platform::pathfinding
