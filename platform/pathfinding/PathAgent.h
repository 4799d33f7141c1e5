#pragma once
// A behaviour that follows paths over the active graph. Each Update: when it can search, has a
// destination and the repath interval has passed since its last search, it asks for a path from
// its position to the destination (answered in a later frame). When it can move and is not
// stopped, it advances along its path by at most MaxSpeed() × frame time, adds the pending Move()
// delta, sets its velocity and reached-end flag and finalizes the movement.
//
// Steering: straight from waypoint to waypoint (the path's node points), passing every waypoint it
// reaches within the step; the height (z) and rotation are kept. A new path is followed from its
// first waypoint not yet passed (a waypoint is passed when the agent is at least as near the next one
// as it is). The agent moves in the x-y plane; with a 2D rigid body on its object, positions are
// read from it and committed by MovePosition.

#include "engine/core/Ref.h"
#include "engine/core/ScriptBehaviour.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "platform/pathfinding/Seeker.h"

#include <cstdint>
#include <limits>

namespace engine {
class Rigidbody2D;
}

namespace platform::pathfinding {

class Path;

class PathAgent : public engine::ScriptBehaviour {
public:
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    PathAgent() = default;

    engine::Vector3 Position() const;
    engine::Quaternion Rotation() const;
    engine::Vector3 Velocity() const { return _velocity; }
    // None is (+∞, +∞, +∞).
    engine::Vector3 Destination() const { return _destination; }
    void SetDestination(engine::Vector3 destination) { _destination = destination; }
    virtual float MaxSpeed() const { return _maxSpeed; }
    virtual void SetMaxSpeed(float speed) { _maxSpeed = speed; }

    bool CanMove() const { return _canMove; }
    void SetCanMove(bool canMove) { _canMove = canMove; }
    bool CanSearch() const { return _canSearch; }
    void SetCanSearch(bool canSearch) { _canSearch = canSearch; }
    bool IsStopped() const { return _isStopped; }
    void SetIsStopped(bool stopped) { _isStopped = stopped; }
    bool ReachedEndOfPath() const { return _reachedEnd; }
    bool HasPath() const { return _path != nullptr; }
    const Path* CurrentPath() const { return _path; }
    float EndReachedDistance() const { return _endReachedDistance; }
    void SetEndReachedDistance(float distance) { _endReachedDistance = distance; }
    float RepathRate() const { return _repathRate; }
    void SetRepathRate(float seconds) { _repathRate = seconds; }

    // Asks for a path to the destination now (answered in a later frame).
    void SearchPath();
    // Follows `path` (claimed; the old one released); null clears.
    void SetPath(Path* path);
    void ClearPath() { SetPath(nullptr); }
    // An extra displacement for the next movement step.
    void Move(engine::Vector3 delta) { _pendingDelta += delta; }
    // Commits a position and rotation at once (a rigid body's by MovePosition and MoveRotation).
    void FinalizeMovement(engine::Vector3 position, engine::Quaternion rotation);

    template <class V>
    void Fields(V& v) {
        v("maxSpeed", _maxSpeed);
        v("canMove", _canMove);
        v("canSearch", _canSearch);
        v("endReachedDistance", _endReachedDistance);
        v("repathRate", _repathRate);
    }

protected:
    void Update() override;
    void OnDestroy() override;
    Seeker& PathSeeker() { return _seeker; }
    void SetReachedEndOfPath(bool reached) { _reachedEnd = reached; }

private:
    static void OnPathComplete(void* context, Path& path);
    engine::Rigidbody2D* Body() const;

    float _maxSpeed = 1.0f;
    bool _canMove = true;
    bool _canSearch = true;
    bool _isStopped = false;
    bool _reachedEnd = false;
    float _endReachedDistance = 0.2f;
    float _repathRate = 0.5f;
    engine::Vector3 _destination{kInfinity, kInfinity, kInfinity};
    engine::Vector3 _velocity;
    engine::Vector3 _pendingDelta;
    float _lastSearch = -kInfinity;
    Path* _path = nullptr;
    mutable engine::Ref<engine::Rigidbody2D> _body;
    // The component stamp at which the object was last found to hold no body (0: not looked).
    mutable std::uint64_t _noBodySince = 0;
    std::size_t _waypoint = 0;
    Seeker _seeker;
};

} // namespace platform::pathfinding
