#pragma once
// The walkable graph of a room: a grid of square nodes in the x-y plane, `width` × `depth` nodes of
// `nodeSize` units around `center`. Scan() marks a node unwalkable when a circle of
// `collisionDiameter` node sizes at it overlaps a collider of the obstacle mask, then numbers the
// connected areas. Neighbours: 4 or 8 (diagonals only where both straight neighbours are walkable).
// Costs are integers: 1000 per unit straight, 1414 diagonally, times the node size.
//
// The active graph is the last scanned one while it is enabled; queries reach it through Active().
// Every query is deterministic: ties go to the lower node index (index = y × width + x).

#include "base/runtime/EnumReflection.h"
#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"
#include "platform/pathfinding/Int3.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace platform::pathfinding {

class Path;

enum class NeighbourCount { Four = 4, Eight = 8 };
PLATFORM_REFLECT_ENUM(NeighbourCount, Four, Eight);

class GridGraph : public engine::Behaviour {
public:
    static constexpr int kMaxNodes = 1 << 20;

    GridGraph() = default;

    // The last scanned graph, when it is still enabled; else nullptr.
    static GridGraph* Active();
    // The active graph's nearest walkable node to a point (and its world position); none without an
    // active graph. Throws std::invalid_argument for a NaN point.
    static std::optional<int> NearestOnActive(engine::Vector3 point);
    static std::optional<engine::Vector3> NearestPositionOnActive(engine::Vector3 point);

    engine::Vector3 center;
    int width = 10;
    int depth = 10;
    float nodeSize = 1.0f;
    NeighbourCount neighbours = NeighbourCount::Eight;
    std::int32_t obstacleMask = 0;
    float collisionDiameter = 1.0f;
    // How far the nearest-node query looks.
    float maxNearestDistance = std::numeric_limits<float>::infinity();

    // Throws std::invalid_argument for a grid of no nodes, a node size of 0 or less, more than
    // kMaxNodes nodes or a negative diameter; the graph keeps its last scan then.
    void Scan();
    bool Scanned() const { return !_walkable.empty(); }

    int NodeCount() const { return static_cast<int>(_walkable.size()); }
    int NodeIndex(int x, int y) const { return y * _width + x; }
    bool IsWalkable(int node) const { return _walkable.at(static_cast<std::size_t>(node)) != 0; }
    // 0 for an unwalkable node, else its connected area (1, 2, ...).
    int Area(int node) const { return _area.at(static_cast<std::size_t>(node)); }
    Int3 NodePosition(int node) const;
    engine::Vector3 NodeWorldPosition(int node) const;

    // The nearest walkable node to a point within maxNearestDistance. Throws std::invalid_argument
    // for a NaN point.
    std::optional<int> GetNearest(engine::Vector3 point) const;
    bool IsPathPossible(int a, int b) const;
    // A* from `start` to `end` into `path` (cleared first); false, and the path marked as an error,
    // when there is no way.
    bool FindPath(int start, int end, Path& path);
    // A path from `start` to a node at least `length` cost units away (drawn with engine::Random
    // among the first nodes beyond that cost), or to the farthest reachable node when none is.
    // Throws std::invalid_argument for a negative length.
    void RandomPath(int start, int length, Path& path);

    template <class V>
    void Fields(V& v) {
        v("center", center);
        v("width", width);
        v("depth", depth);
        v("nodeSize", nodeSize);
        v("neighbours", neighbours);
        v("obstacleMask", obstacleMask);
        v("collisionDiameter", collisionDiameter);
        v("maxNearestDistance", maxNearestDistance);
        if constexpr (requires { v.Fail(std::string()); }) {
            if (const char* field = Problem().first) {
                typename V::FieldScope scope(v, field);
                v.Fail(Problem().second);
            }
        }
    }

protected:
    void OnDestroy() override;

private:
    // The first bad setting and what is wrong with it, or nulls.
    std::pair<const char*, const char*> Problem() const;
    int StepCost(int from, int to) const;
    int Heuristic(int from, int to) const;
    // The neighbours of a node that may be entered from it, into `out` (at most 8); returns the count.
    int Neighbours(int node, int (&out)[8]) const;
    void BeginSearch();
    // A* towards `end` (Dijkstra when it is -1), settling nodes cheaper than `limit`; true when
    // `end` was reached. Costs and parents stay in the search lists.
    bool Search(int start, int end, int limit);
    void Push(int node, int priority);
    int Pop();
    void Trace(int end, Path& path) const;

    // The grid as last scanned.
    int _width = 0;
    int _depth = 0;
    float _nodeSize = 1.0f;
    engine::Vector3 _origin; // world position of node 0's centre
    bool _diagonals = true;
    std::vector<std::uint8_t> _walkable;
    std::vector<int> _area;
    // Search state, reused.
    std::vector<int> _cost;
    std::vector<int> _parent;
    std::vector<std::uint32_t> _seen; // search generation that reached the node
    std::vector<std::uint32_t> _closed;
    std::uint32_t _generation = 0;
    std::vector<std::pair<int, int>> _open; // (priority, node), a heap
    std::vector<int> _scratch;
};

} // namespace platform::pathfinding
