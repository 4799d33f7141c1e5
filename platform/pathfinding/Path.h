#pragma once
// A found path: its nodes from start to end, their world points and its cost (1000 per unit). Paths
// are pooled: whoever keeps one claims it, and it goes back to the pool when the last claimant
// releases it. A failed search gives a path marked as an error, with no nodes.

#include "engine/math/Vector3.h"

#include <cstddef>
#include <vector>

namespace platform::pathfinding {

class Path {
public:
    // A cleared path from the pool, with no claimants.
    static Path& Take();
    // Paths made and not given back (for tests and benchmarks).
    static std::size_t InUse();

    void Claim() { ++_claims; }
    // Throws std::logic_error when nobody holds it.
    void Release();
    int Claims() const { return _claims; }

    bool Error() const { return _error; }
    int Cost() const { return _cost; }
    const std::vector<int>& Nodes() const { return _nodes; }
    const std::vector<engine::Vector3>& Points() const { return _points; }

    // Filled by the graph's searches.
    void Clear();
    void SetError() { _error = true; }
    void SetCost(int cost) { _cost = cost; }
    std::vector<int>& MutableNodes() { return _nodes; }
    std::vector<engine::Vector3>& MutablePoints() { return _points; }

private:
    std::vector<int> _nodes;
    std::vector<engine::Vector3> _points;
    int _cost = 0;
    int _claims = 0;
    bool _error = false;
    bool _pooled = false;
};

} // namespace platform::pathfinding
