#pragma once
// Wanders for `wanderTime` seconds along random paths of `wanderDistance` units from the unit's nearest
// node, starting a new one each time the agent arrives; then sends the agent to its own nearest node
// and succeeds. Fails while the last destination is unreachable. One path request at a time: an
// arrived agent waiting for its path asks no more, so that fifty wanderers do not flood the shared
// queue and delay every enemy's paths.

#include "combat/enemies/PathAgentMovement.h"

#include "platform/pathfinding/PathRequests.h"

namespace platform::pathfinding {
class Path;
}

namespace quarnis {

class CustomWander : public PathAgentMovement {
public:
    CustomWander() = default;
    ~CustomWander() override;
    CustomWander(const CustomWander&) = delete;
    CustomWander& operator=(const CustomWander&) = delete;

    platform::behaviour::SharedInt wanderDistance{5};
    platform::behaviour::SharedFloat wanderTime{2.0f};

    void OnStart() override;
    platform::behaviour::TaskStatus OnUpdate() override;
    void OnEnd() override;

    // Whether a path request is open (for tests).
    bool IsWaitingForPath() const { return _pending != 0; }

    template <class V>
    void Fields(V& v) {
        PathAgentMovement::Fields(v);
        v("wanderDistance", wanderDistance);
        v("wanderTime", wanderTime);
    }

private:
    void Wander();
    void CancelRequest();
    static void OnPath(void* context, platform::pathfinding::Path& path);

    double endTime = 0.0;
    platform::pathfinding::PathRequests::Id _pending = 0;
};

} // namespace quarnis
