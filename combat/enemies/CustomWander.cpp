/*
 * OnStart fixes the end time and asks for a first random path; the answer comes to a static
 * callback that hands the path to the agent, and OnUpdate asks for another on arrival. The id of
 * the open request ties these steps together: it is set on asking and zeroed on an answer or a
 * cancel. Ending and destroying the task both cancel it, since the callback is given a raw pointer
 * to the task.
 */
#include "combat/enemies/CustomWander.h"

#include "combat/enemies/AIUnitMovement.h"

#include "engine/core/Time.h"
#include "platform/pathfinding/Path.h"
#include "platform/pathfinding/PathAgent.h"

#include <algorithm>

namespace quarnis {

using platform::behaviour::TaskStatus;

namespace {

constexpr int kCostPerUnit = 1000;

} // namespace

CustomWander::~CustomWander() { CancelRequest(); }

void CustomWander::OnStart() {
    PathAgentMovement::OnStart();
    endTime = engine::Time::TimeAsDouble() + wanderTime.Value();
    Wander();
}

TaskStatus CustomWander::OnUpdate() {
    if (engine::Time::TimeAsDouble() > endTime) {
        if (platform::pathfinding::PathAgent* agent = Agent())
            SetDestination(AIUnitMovement::GetNearestNavPoint(agent->Position()));
        return TaskStatus::Success;
    }
    if (!IsReachable.Value()) return TaskStatus::Failure;
    if (HasArrived() && !IsWaitingForPath()) Wander();
    return TaskStatus::Running;
}

void CustomWander::OnEnd() {
    // A path answered after the end would send the agent wandering on behind the tree's back.
    CancelRequest();
    PathAgentMovement::OnEnd();
}

void CustomWander::Wander() {
    platform::pathfinding::PathAgent* agent = Agent();
    if (!agent) return;
    const engine::Vector3 from = AIUnitMovement::GetNearestNavPoint(agent->Position());
    // A wanderDistance of 5 gives a length of 5000; a negative distance counts as 0.
    const int length = std::max(0, wanderDistance.Value()) * kCostPerUnit;
    CancelRequest();
    _pending = platform::pathfinding::PathRequests::RequestRandomPath(from, length, {&CustomWander::OnPath, this});
}

void CustomWander::CancelRequest() {
    if (_pending) platform::pathfinding::PathRequests::Cancel(_pending);
    _pending = 0;
}

void CustomWander::OnPath(void* context, platform::pathfinding::Path& path) {
    auto* task = static_cast<CustomWander*>(context);
    // Cleared before the early return, so that after a failed or empty path OnUpdate can ask
    // again.
    task->_pending = 0;
    platform::pathfinding::PathAgent* agent = task->Agent();
    if (!agent || path.Error() || path.Points().empty()) return;
    agent->SetPath(&path);
    agent->SetCanMove(true);
    agent->SetIsStopped(false);
    agent->SetDestination(path.Points().back());
}

} // namespace quarnis
