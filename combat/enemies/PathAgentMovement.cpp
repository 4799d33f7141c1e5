/*
 * Drives one path agent, found on load, through a task's run: speed at start, destinations on
 * request, release at the end. Derived tasks can call SetDestination and then poll HasArrived.
 * Without an agent the steps do nothing and both of those return false.
 */
#include "combat/enemies/PathAgentMovement.h"

#include "combat/enemies/AIUnitMovement.h"

#include "engine/core/SceneObject.h"
#include "platform/pathfinding/GridGraph.h"
#include "platform/pathfinding/PathAgent.h"

#include <cmath>
#include <optional>

namespace quarnis {

platform::pathfinding::PathAgent* PathAgentMovement::Agent() const { return _agent.Get(); }

void PathAgentMovement::OnLoad() {
    if (engine::SceneObject* object = GetSceneObject())
        _agent = object->GetComponent<platform::pathfinding::PathAgent>();
}

void PathAgentMovement::OnStart() {
    platform::pathfinding::PathAgent* agent = Agent();
    if (!agent) return;
    agent->SetMaxSpeed(speed.Value());
    if (!TryOverrideSpeed) return;
    // Other agents get the maximum speed alone. The flag is set only here, so OnEnd lifts no
    // override that this task did not make.
    if (auto* enemyAgent = dynamic_cast<AIUnitMovement*>(agent)) {
        enemyAgent->SetSpeedOverride(speed.Value());
        _overriding = true;
    }
}

void PathAgentMovement::OnEnd() {
    platform::pathfinding::PathAgent* agent = Agent();
    if (!agent) return;
    // The override belongs to this task's run; left behind it would pin the enemy's speed for good.
    if (_overriding) {
        if (auto* enemyAgent = dynamic_cast<AIUnitMovement*>(agent)) enemyAgent->DisableSpeedOverride();
        _overriding = false;
    }
    if (stopOnTaskEnd.Value()) agent->SetIsStopped(true);
}

bool PathAgentMovement::SetDestination(engine::Vector3 destination) {
    platform::pathfinding::PathAgent* agent = Agent();
    if (!agent) return false;
    // Without a graph, or a node near either end, nothing is reachable.
    const std::optional<int> from = platform::pathfinding::GridGraph::NearestOnActive(agent->Position());
    const std::optional<int> to = platform::pathfinding::GridGraph::NearestOnActive(destination);
    platform::pathfinding::GridGraph* graph = platform::pathfinding::GridGraph::Active();
    // The result only informs: an unreachable point is still sent to the agent, and true is still
    // returned. The checks on from and to come first because an empty optional must not be
    // dereferenced.
    IsReachable.SetValue(graph && from && to && graph->IsPathPossible(*from, *to));
    // An earlier run's OnEnd may have left the agent stopped.
    agent->SetIsStopped(false);
    agent->SetDestination(destination);
    // A stopped enemy (can-search off) searches again once it is let go.
    if (agent->CanSearch()) agent->SearchPath();
    return true;
}

bool PathAgentMovement::HasArrived() const {
    const platform::pathfinding::PathAgent* agent = Agent();
    if (!agent) return false;
    const engine::Vector3 at = agent->Position();
    const engine::Vector3 to = agent->Destination();
    if (!std::isfinite(to.x) || !std::isfinite(to.y)) return false;
    // With the default 0.2, an offset of (0.1, 0.1) is about 0.14 long and counts as arrived.
    return std::hypot(to.x - at.x, to.y - at.y) <= arriveDistance.Value();
}

} // namespace quarnis
