#pragma once
// The base of the tree tasks that move a unit with its path agent. Its start step sets the agent's
// maximum speed to `speed` and, with `TryOverrideSpeed` on an enemy's agent, overrides the enemy's
// speed rule with it for the task's run. Its destination step sends the agent to a point and sets
// `IsReachable` to whether a path joins the agent's nearest node and the point's. With
// `stopOnTaskEnd` the agent stops when the task ends.

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "platform/behaviour/Action.h"
#include "platform/behaviour/SharedTypes.h"

namespace platform::pathfinding {
class PathAgent;
}

namespace quarnis {

class PathAgentMovement : public platform::behaviour::Action {
public:
    platform::behaviour::SharedFloat speed{10.0f};
    platform::behaviour::SharedFloat arriveDistance{0.2f};
    platform::behaviour::SharedBool stopOnTaskEnd{true};
    bool TryOverrideSpeed = false;
    platform::behaviour::SharedBool IsReachable{true};

    void OnLoad() override;
    void OnStart() override;
    void OnEnd() override;

    // Null when the tree's object has no path agent.
    platform::pathfinding::PathAgent* Agent() const;

    template <class V>
    void Fields(V& v) {
        Action::Fields(v);
        v("speed", speed);
        v("arriveDistance", arriveDistance);
        v("stopOnTaskEnd", stopOnTaskEnd);
        v("TryOverrideSpeed", TryOverrideSpeed);
        v("IsReachable", IsReachable);
    }

protected:
    // Sends the agent to `destination` and sets IsReachable; false without an agent.
    bool SetDestination(engine::Vector3 destination);
    // Whether the agent stands within arriveDistance of its destination (in the floor's plane).
    bool HasArrived() const;

private:
    engine::Ref<platform::pathfinding::PathAgent> _agent;
    bool _overriding = false;
};

} // namespace quarnis
