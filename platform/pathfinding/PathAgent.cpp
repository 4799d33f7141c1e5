/*
 * Walks an object along a path and asks for a fresh one at intervals. Update sends the request
 * through the seeker, whose answer arrives in OnPathComplete and is taken over by SetPath;
 * movement goes on from _waypoint, the index of the next point to reach. The agent holds one claim
 * on _path, given back when the path is replaced or the agent is destroyed.
 */
#include "platform/pathfinding/PathAgent.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/ComponentChanges.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "platform/pathfinding/Path.h"

#include <cmath>

namespace platform::pathfinding {

ENGINE_REGISTER_TYPE(PathAgent, "Pathfinding.PathAgent", "Pathfinding", engine::ScriptBehaviour);

engine::Rigidbody2D* PathAgent::Body() const {
    // Looked up again only when the one found is gone, or when none was found and components have come
    // and gone since: a component search per call is dear.
    if (engine::Rigidbody2D* body = _body.Get()) return body;
    const std::uint64_t stamp = engine::ComponentChanges::Stamp();
    if (_noBodySince == stamp) return nullptr;
    engine::Rigidbody2D* body = GetComponent<engine::Rigidbody2D>();
    _body = body;
    _noBodySince = body ? 0 : stamp;
    return body;
}

engine::Vector3 PathAgent::Position() const {
    const engine::Vector3 p = GetTransform()->Position();
    // The body knows only x and y, so the height comes from the transform.
    if (const engine::Rigidbody2D* body = Body()) return {body->Position().x, body->Position().y, p.z};
    return p;
}

engine::Quaternion PathAgent::Rotation() const { return GetTransform()->Rotation(); }

void PathAgent::SearchPath() {
    if (!std::isfinite(_destination.x) || !std::isfinite(_destination.y)) return;
    // Stamped at the request, not the answer, so a failed search also waits out the interval.
    _lastSearch = engine::Time::TimeSinceStart();
    _seeker.StartPath(Position(), _destination, {&PathAgent::OnPathComplete, this});
}

void PathAgent::OnPathComplete(void* context, Path& path) {
    auto* agent = static_cast<PathAgent*>(context);
    if (path.Error()) return; // keep following the old path
    agent->SetPath(&path);
}

void PathAgent::SetPath(Path* path) {
    // Claimed before the old one is released: if both are the same path, releasing first could
    // drop its last claim and clear it.
    if (path) path->Claim();
    if (_path) _path->Release();
    _path = path;
    _waypoint = 0;
    _reachedEnd = false;
    if (!_path) return;
    // Skip the waypoints already passed: a node is behind when the agent is nearer the next one than
    // that node is.
    const auto& points = _path->Points();
    const engine::Vector3 at = Position();
    auto planar = [](engine::Vector3 a, engine::Vector3 b) {
        const float dx = a.x - b.x;
        const float dy = a.y - b.y;
        return dx * dx + dy * dy;
    };
    // With points at x = 0, 1 and 2 and the agent at 0.4, point 0 is passed (0.36 <= 1) but point
    // 1 is not (2.56 > 1). The last point is never skipped.
    while (_waypoint + 1 < points.size() &&
           planar(at, points[_waypoint + 1]) <= planar(points[_waypoint], points[_waypoint + 1]))
        ++_waypoint;
}

void PathAgent::FinalizeMovement(engine::Vector3 position, engine::Quaternion rotation) {
    if (engine::Rigidbody2D* body = Body()) {
        body->MovePosition({position.x, position.y});
        body->MoveRotation(rotation.EulerAngles().z);
        return;
    }
    GetTransform()->SetPositionAndRotation(position, rotation);
}

void PathAgent::Update() {
    if (_canSearch && std::isfinite(_destination.x) && std::isfinite(_destination.y) &&
        engine::Time::TimeSinceStart() - _lastSearch >= _repathRate)
        SearchPath();
    if (!_canMove || _isStopped) {
        _velocity = engine::Vector3::Zero();
        return;
    }
    const float dt = engine::Time::DeltaTime();
    const engine::Vector3 start = Position();
    engine::Vector3 at = start;
    if (_path && !_path->Points().empty()) {
        float budget = std::max(0.0f, MaxSpeed()) * dt;
        const auto& points = _path->Points();
        while (budget > 0.0f && _waypoint < points.size()) {
            // Takes the agent's own height, so a difference in z uses up none of the step.
            const engine::Vector3 target{points[_waypoint].x, points[_waypoint].y, at.z};
            const engine::Vector3 toward = target - at;
            const float distance = toward.Magnitude();
            // With a budget of 1.5 and points 1 apart, the agent reaches the first and spends the
            // remaining 0.5 on the way to the second.
            if (distance <= budget) {
                at = target;
                budget -= distance;
                ++_waypoint;
            } else {
                // The distance exceeds a positive budget here, so it cannot be 0.
                at += toward * (budget / distance);
                budget = 0.0f;
            }
        }
    }
    // Added after the walk, so MaxSpeed does not limit it. While the agent is stopped, the early
    // return lets deltas pile up until the next step.
    at += _pendingDelta;
    _pendingDelta = engine::Vector3::Zero();
    _velocity =
        dt > 0.0f ? engine::Vector3((at.x - start.x) / dt, (at.y - start.y) / dt, 0.0f) : engine::Vector3::Zero();
    if (_path && !_path->Points().empty()) {
        const engine::Vector3 end = _path->Points().back();
        const float dx = end.x - at.x;
        const float dy = end.y - at.y;
        // Measured in a straight line from the new position, whatever waypoints remain.
        _reachedEnd = std::sqrt(dx * dx + dy * dy) <= _endReachedDistance;
    } else {
        _reachedEnd = false;
    }
    FinalizeMovement(at, Rotation());
}

void PathAgent::OnDestroy() {
    // The seeker was given a raw pointer to this agent for its callback, so the request is
    // cancelled first.
    _seeker.Cancel();
    if (_path) _path->Release();
    _path = nullptr;
}

} // namespace platform::pathfinding
