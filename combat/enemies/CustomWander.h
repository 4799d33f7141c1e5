#pragma once
// Wanders for `wanderTime` seconds along random paths of `wanderDistance` units from the unit's nearest
// node, starting a new one each time the agent arrives; then sends the agent to its own nearest node
// and succeeds. Fails while the last destination is unreachable.

#include "combat/enemies/PathAgentMovement.h"

#include "platform/pathfinding/PathRequests.h"

#include <vector>

namespace platform::pathfinding {
class Path;
}

namespace quarnis {

class CustomWander : public PathAgentMovement {
public:
    // Path requests one wander keeps open at most; an older one is dropped for a newer.
    static constexpr std::size_t kMaxPending = 8;

    CustomWander();
    ~CustomWander() override;
    CustomWander(const CustomWander&) = delete;
    CustomWander& operator=(const CustomWander&) = delete;

    platform::behaviour::SharedInt wanderDistance{5};
    platform::behaviour::SharedFloat wanderTime{2.0f};

    void OnStart() override;
    platform::behaviour::TaskStatus OnUpdate() override;
    void OnEnd() override;

    // Open path requests (for tests).
    std::size_t PendingRequests() const { return _pending.size(); }

    template <class V>
    void Fields(V& v) {
        PathAgentMovement::Fields(v);
        v("wanderDistance", wanderDistance);
        v("wanderTime", wanderTime);
    }

private:
    void Wander();
    void CancelRequests();
    static void OnPath(void* context, platform::pathfinding::Path& path);

    double endTime = 0.0;
    std::vector<platform::pathfinding::PathRequests::Id> _pending;
};

} // namespace quarnis
