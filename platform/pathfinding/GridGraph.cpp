/*
 * Turns a rectangle of the world into walkable cells with one physics query, then answers
 * nearest-node, path and random-path queries on it. Scan copies the grid settings into private
 * members and sizes the per-node arrays; queries read those copies, so a changed size, centre or
 * neighbour count counts only from the next Scan, while maxNearestDistance is read live. Searches
 * share the cost, parent and mark arrays. Trace reads what the last Search left in them, so it has
 * to run before another search starts.
 */
#include "platform/pathfinding/GridGraph.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/core/Statics.h"
#include "engine/math/Vector2.h"
#include "engine/physics/Physics2D.h"
#include "platform/pathfinding/Path.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace platform::pathfinding {
namespace {

constexpr int kStraight = 1000;
// About 1000 × √2, so one diagonal step is cheaper than the two straight steps (2000) it replaces.
constexpr int kDiagonal = 1414;

engine::Ref<GridGraph>& ActiveRef() {
    // Built on first use, so the order in which static objects are initialised does not matter.
    static engine::Ref<GridGraph> active;
    return active;
}

const bool g_registered = [] {
    engine::Statics::Register("platform.pathfinding.GridGraph", [] { ActiveRef().Reset(); });
    return true;
}();

// Min-heap order: lower priority first, then the lower node index. A type, so that the heap inlines it.
struct Later {
    // The standard heap keeps the greatest element on top, so the comparison is reversed to bring
    // out the least: (5, 2) comes before (5, 7), and both before (6, 0).
    bool operator()(const std::pair<int, int>& a, const std::pair<int, int>& b) const { return a > b; }
};

} // namespace

ENGINE_REGISTER_TYPE(GridGraph, "Pathfinding.GridGraph", "Pathfinding", engine::Behaviour);

GridGraph* GridGraph::Active() {
    GridGraph* graph = ActiveRef().Get();
    // Disabling a graph does not drop the reference, so it counts as active again once enabled,
    // without a new scan.
    return graph && graph->IsActiveAndEnabled() && graph->Scanned() ? graph : nullptr;
}

std::optional<int> GridGraph::NearestOnActive(engine::Vector3 point) {
    // Tested before the graph is looked up, so that NaN throws even when no graph is active.
    if (std::isnan(point.x) || std::isnan(point.y) || std::isnan(point.z))
        throw std::invalid_argument("GridGraph.GetNearest: the point is NaN");
    GridGraph* graph = Active();
    return graph ? graph->GetNearest(point) : std::nullopt;
}

std::optional<engine::Vector3> GridGraph::NearestPositionOnActive(engine::Vector3 point) {
    const std::optional<int> node = NearestOnActive(point);
    if (!node) return std::nullopt;
    // Active() is not null here: a node was found through it just above.
    return Active()->NodeWorldPosition(*node);
}

void GridGraph::OnDestroy() {
    // Another graph may have been scanned since; its place must not be cleared.
    if (ActiveRef() == this) ActiveRef().Reset();
}

std::pair<const char*, const char*> GridGraph::Problem() const {
    if (width <= 0) return {"width", "must be 1 or more"};
    if (depth <= 0) return {"depth", "must be 1 or more"};
    // Widened before multiplying, as 65536 × 65536 would overflow an int. Both factors are known
    // to be positive by now.
    if (static_cast<long long>(width) * depth > kMaxNodes) return {"width", "the grid has more than 1048576 nodes"};
    // The negated comparison also refuses NaN, for which any > is false.
    if (!(nodeSize > 0.0f) || !std::isfinite(nodeSize)) return {"nodeSize", "must be a finite number above 0"};
    if (!(collisionDiameter >= 0.0f) || !std::isfinite(collisionDiameter))
        return {"collisionDiameter", "must be a finite number of 0 or more"};
    if (!std::isfinite(center.x) || !std::isfinite(center.y) || !std::isfinite(center.z))
        return {"center", "must be finite"};
    return {nullptr, nullptr};
}

void GridGraph::Scan() {
    if (const auto [field, problem] = Problem(); field)
        throw std::invalid_argument(std::string("GridGraph.Scan: ") + field + " " + problem);
    _width = width;
    _depth = depth;
    _nodeSize = nodeSize;
    _diagonals = neighbours == NeighbourCount::Eight;
    // The corner of the grid, moved in by half a node to the centre of node 0. With width 10, node
    // size 1 and centre 0, x is 0 - 5 + 0.5 = -4.5, and the last column lies at 4.5.
    _origin = center - engine::Vector3(width * nodeSize * 0.5f, depth * nodeSize * 0.5f, 0.0f) +
              engine::Vector3(nodeSize * 0.5f, nodeSize * 0.5f, 0.0f);
    const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(depth);
    _walkable.assign(count, 1);
    _area.assign(count, 0);
    _cost.assign(count, 0);
    _parent.assign(count, -1);
    _seen.assign(count, 0);
    _closed.assign(count, 0);
    // BeginSearch raises this to 1 before the first search, so the zeros just written never pass
    // for marks.
    _generation = 0;
    // Searches reuse these; sized once so that a steady frame does not grow them.
    _open.reserve(2 * count);
    _scratch.reserve(count);
    const float radius = collisionDiameter * nodeSize * 0.5f;
    // The node positions along each axis, as NodeWorldPosition gives them; one search of the world
    // for the whole grid instead of one per node.
    std::vector<float> xs(static_cast<std::size_t>(width));
    std::vector<float> ys(static_cast<std::size_t>(depth));
    // Index x lies in row 0 and index y × width in column 0, so each call yields one coordinate of
    // its axis. The size and origin members must be set by now.
    for (int x = 0; x < width; ++x) xs[static_cast<std::size_t>(x)] = NodeWorldPosition(x).x;
    for (int y = 0; y < depth; ++y) ys[static_cast<std::size_t>(y)] = NodeWorldPosition(y * width).y;
    engine::Physics2D::OverlapCircleGrid(xs, ys, radius, _walkable, obstacleMask);
    // The array holds the query's hits at this point. Flipped, nonzero means walkable, which
    // Neighbours relies on in the fill below.
    for (std::uint8_t& walkable : _walkable) walkable = walkable ? 0 : 1;
    // Areas by flood fill, in node order.
    int area = 0;
    _scratch.clear();
    int around[8];
    for (int node = 0; node < static_cast<int>(count); ++node) {
        // Area 0 doubles as "not visited yet" during the fill; for unwalkable nodes it stays 0 for
        // good.
        if (!_walkable[static_cast<std::size_t>(node)] || _area[static_cast<std::size_t>(node)]) continue;
        _area[static_cast<std::size_t>(node)] = ++area;
        _scratch.push_back(node);
        while (!_scratch.empty()) {
            const int at = _scratch.back();
            _scratch.pop_back();
            // The fill steps exactly as Search does, so an area is what a path can cover: two
            // regions that touch only at a corner get different numbers.
            const int n = Neighbours(at, around);
            for (int i = 0; i < n; ++i) {
                int& mark = _area[static_cast<std::size_t>(around[i])];
                if (mark) continue;
                // Marked when pushed rather than when popped, so a node is stacked at most once
                // and the reserved room is enough.
                mark = area;
                _scratch.push_back(around[i]);
            }
        }
    }
    // A scan refused for its settings never gets here, so the graph that was active before stays
    // so.
    ActiveRef() = this;
}

// Rounds to the nearest thousandth instead of cutting off, so a product that falls just short of a
// whole number does not lose one. A coordinate of -4.5 gives -4500.
Int3 GridGraph::NodePosition(int node) const {
    const engine::Vector3 p = NodeWorldPosition(node);
    return {static_cast<std::int32_t>(std::lround(p.x * Int3::Precision)),
            static_cast<std::int32_t>(std::lround(p.y * Int3::Precision)),
            static_cast<std::int32_t>(std::lround(p.z * Int3::Precision))};
}

// With a width of 10, node 23 is column 3 of row 2. Needs a finished scan: _width is 0 before
// that, and both lines divide by it.
engine::Vector3 GridGraph::NodeWorldPosition(int node) const {
    const int x = node % _width;
    const int y = node / _width;
    return _origin + engine::Vector3(static_cast<float>(x) * _nodeSize, static_cast<float>(y) * _nodeSize, 0.0f);
}

int GridGraph::Neighbours(int node, int (&out)[8]) const {
    const int x = node % _width;
    const int y = node / _width;
    auto open = [&](int nx, int ny) {
        // The column is checked on its own, not just the index: in a grid 10 wide, x = 10 in row 0
        // would otherwise pass for node 10, the first of row 1.
        return nx >= 0 && ny >= 0 && nx < _width && ny < _depth &&
               _walkable[static_cast<std::size_t>(ny * _width + nx)];
    };
    int n = 0;
    // Straight first, then diagonals, each in a fixed order.
    constexpr int dx[4] = {1, 0, -1, 0};
    constexpr int dy[4] = {0, 1, 0, -1};
    bool straight[4];
    for (int i = 0; i < 4; ++i) {
        straight[i] = open(x + dx[i], y + dy[i]);
        if (straight[i]) out[n++] = (y + dy[i]) * _width + x + dx[i];
    }
    if (!_diagonals) return n;
    for (int i = 0; i < 4; ++i) {
        // The four directions go round in a circle, so i and the one after it are at right angles
        // and their sum is the diagonal between them. For i = 3 that is (0, -1) + (1, 0) = (1,
        // -1).
        const int j = (i + 1) % 4;
        // No corner cutting: both straight neighbours on the way must be open.
        if (straight[i] && straight[j] && open(x + dx[i] + dx[j], y + dy[i] + dy[j]))
            out[n++] = (y + dy[i] + dy[j]) * _width + x + dx[i] + dx[j];
    }
    return n;
}

// Expects adjacent nodes: it looks only at whether both column and row change, not by how much.
// With a node size of 0.5 a diagonal step costs 707.
int GridGraph::StepCost(int from, int to) const {
    const bool diagonal = from % _width != to % _width && from / _width != to / _width;
    return static_cast<int>(std::lround((diagonal ? kDiagonal : kStraight) * _nodeSize));
}

// The cost over an empty grid. For 3 columns and 1 row with diagonals at node size 1: 1000 × 4 -
// 586 × 1 = 3414, which is two straight steps and one diagonal.
int GridGraph::Heuristic(int from, int to) const {
    const int dx = std::abs(from % _width - to % _width);
    const int dy = std::abs(from / _width - to / _width);
    const int h =
        _diagonals ? kStraight * (dx + dy) + (kDiagonal - 2 * kStraight) * std::min(dx, dy) : kStraight * (dx + dy);
    return static_cast<int>(std::lround(h * _nodeSize));
}

std::optional<int> GridGraph::GetNearest(engine::Vector3 point) const {
    if (std::isnan(point.x) || std::isnan(point.y) || std::isnan(point.z))
        throw std::invalid_argument("GridGraph.GetNearest: the point is NaN");
    if (!Scanned()) return std::nullopt;
    // Rings of cells round the (clamped) cell under the point: every node of ring r is at least
    // (r - 0.5) node sizes away, so the search stops once that passes the best distance found.
    const float fx = std::floor((point.x - _origin.x) / _nodeSize + 0.5f);
    const float fy = std::floor((point.y - _origin.y) / _nodeSize + 0.5f);
    // Clamped while still a float, since converting a float outside the range of int is undefined.
    // A point far off the grid starts from the nearest edge cell.
    const int cx = static_cast<int>(std::clamp(fx, 0.0f, static_cast<float>(_width - 1)));
    const int cy = static_cast<int>(std::clamp(fy, 0.0f, static_cast<float>(_depth - 1)));
    std::optional<int> best;
    float bestDistance = 0.0f;
    auto consider = [&](int x, int y) {
        const int node = y * _width + x;
        if (!_walkable[static_cast<std::size_t>(node)]) return;
        const engine::Vector3 p = NodeWorldPosition(node);
        const float dx = p.x - point.x;
        const float dy = p.y - point.y;
        const float d = dx * dx + dy * dy;
        // Cells are not visited in index order, so the tie has to be settled here.
        if (!best || d < bestDistance || (d == bestDistance && node < *best)) {
            best = node;
            bestDistance = d;
        }
    };
    // Enough from any starting cell: from a corner of a 10 × 4 grid the farthest column is 9 rings
    // away.
    const int rings = std::max(_width, _depth);
    for (int r = 0; r <= rings; ++r) {
        if (best) {
            const float reach = (static_cast<float>(r) - 0.5f) * _nodeSize;
            // With node size 1 and a best squared distance of 0.2 from ring 0, ring 1 has a reach
            // of 0.5; 0.25 is more than 0.2, so the search ends.
            if (reach > 0.0f && reach * reach > bestDistance) break;
        }
        const int x0 = cx - r, x1 = cx + r, y0 = cy - r, y1 = cy + r;
        // The rows take the corners and the columns below leave them out, so no cell is considered
        // twice. Ring 0 is a single cell, hence the r > 0 test.
        for (int x = std::max(x0, 0); x <= std::min(x1, _width - 1); ++x) {
            if (y0 >= 0) consider(x, y0);
            if (y1 < _depth && r > 0) consider(x, y1);
        }
        for (int y = std::max(y0 + 1, 0); y <= std::min(y1 - 1, _depth - 1); ++y) {
            if (x0 >= 0) consider(x0, y);
            if (x1 < _width) consider(x1, y);
        }
    }
    // Applied to the result only, so a small limit does not shorten the search. A node at exactly
    // the limit is accepted.
    if (best && std::sqrt(bestDistance) > maxNearestDistance) return std::nullopt;
    return best;
}

// Compares area numbers instead of searching. Indices out of range give false, which covers a
// graph not yet scanned, as its node count is 0.
bool GridGraph::IsPathPossible(int a, int b) const {
    if (a < 0 || b < 0 || a >= NodeCount() || b >= NodeCount()) return false;
    const int area = _area[static_cast<std::size_t>(a)];
    return area != 0 && area == _area[static_cast<std::size_t>(b)];
}

void GridGraph::BeginSearch() {
    // A node counts as marked only when its stamp equals the current generation, so starting a
    // search need not clear the arrays. After a wrap, old stamps could match again.
    if (++_generation == 0) { // wrapped: forget every old mark
        std::fill(_seen.begin(), _seen.end(), 0u);
        std::fill(_closed.begin(), _closed.end(), 0u);
        _generation = 1;
    }
    _open.clear();
}

// A node may be queued several times; Search drops the outdated entries when they surface.
void GridGraph::Push(int node, int priority) {
    _open.emplace_back(priority, node);
    std::push_heap(_open.begin(), _open.end(), Later{});
}

// Needs a non-empty heap. pop_heap moves the least entry to the back, where it is read and
// removed.
int GridGraph::Pop() {
    std::pop_heap(_open.begin(), _open.end(), Later{});
    const int node = _open.back().second;
    _open.pop_back();
    return node;
}

void GridGraph::Trace(int end, Path& path) const {
    std::vector<int>& nodes = path.MutableNodes();
    std::vector<engine::Vector3>& points = path.MutablePoints();
    // Room for a path round the grid at once: pooled paths then stop growing early.
    const std::size_t room = 2 * static_cast<std::size_t>(_width + _depth);
    if (nodes.capacity() < room) nodes.reserve(room);
    if (points.capacity() < room) points.reserve(room);
    // Parents lead from the end back to the start, whose parent is -1, so the nodes arrive in
    // reverse. They are appended, which is why both callers clear the path first.
    for (int at = end; at >= 0; at = _parent[static_cast<std::size_t>(at)]) nodes.push_back(at);
    std::reverse(nodes.begin(), nodes.end());
    for (int node : nodes) points.push_back(NodeWorldPosition(node));
    path.SetCost(_cost[static_cast<std::size_t>(end)]);
}

bool GridGraph::Search(int start, int end, int limit) {
    BeginSearch();
    const auto s = static_cast<std::size_t>(start);
    _cost[s] = 0;
    _parent[s] = -1;
    _seen[s] = _generation;
    Push(start, end >= 0 ? Heuristic(start, end) : 0);
    int around[8];
    while (!_open.empty()) {
        const int at = Pop();
        const auto a = static_cast<std::size_t>(at);
        if (_closed[a] == _generation) continue; // an older, worse entry
        // Without an end, entries surface in order of cost, so once one reaches the limit the rest
        // are no cheaper. The node is left reached but not closed.
        if (_cost[a] >= limit) return false;
        _closed[a] = _generation;
        // Tested on leaving the heap, not on entering it, since a cheaper way to the end may turn
        // up while it waits.
        if (at == end) return true;
        const int n = Neighbours(at, around);
        for (int i = 0; i < n; ++i) {
            const auto b = static_cast<std::size_t>(around[i]);
            if (_closed[b] == _generation) continue;
            const int cost = _cost[a] + StepCost(at, around[i]);
            if (_seen[b] == _generation && cost >= _cost[b]) continue;
            _seen[b] = _generation;
            _cost[b] = cost;
            _parent[b] = at;
            Push(around[i], end >= 0 ? cost + Heuristic(around[i], end) : cost);
        }
    }
    return false;
}

bool GridGraph::FindPath(int start, int end, Path& path) {
    path.Clear();
    // The area test comes first: it keeps bad indices away from the arrays and saves a search of
    // the whole area when there is no way.
    if (!IsPathPossible(start, end) || !Search(start, end, std::numeric_limits<int>::max())) {
        path.SetError();
        return false;
    }
    Trace(end, path);
    return true;
}

void GridGraph::RandomPath(int start, int length, Path& path) {
    if (length < 0) throw std::invalid_argument("GridGraph.RandomPath: the search length is negative");
    path.Clear();
    if (start < 0 || start >= NodeCount() || !IsWalkable(start)) {
        path.SetError();
        return;
    }
    // Dijkstra from the start until every node nearer than the length is settled.
    Search(start, -1, length);
    // The candidates: reached nodes at least `length` away, by index; else the farthest one.
    _scratch.clear();
    // The start always has a valid cost of 0, so there is an end even when it has no open
    // neighbours.
    int farthest = start;
    for (int node = 0; node < NodeCount(); ++node) {
        const auto i = static_cast<std::size_t>(node);
        if (_seen[i] != _generation) continue;
        // These are the nodes just past the limit. In an open grid of node size 1 with length
        // 2500, the node three straight steps away (3000) is one; the node four away is never
        // reached. Length 0 leaves only the start.
        if (_cost[i] >= length) _scratch.push_back(node);
        if (_cost[i] > _cost[static_cast<std::size_t>(farthest)]) farthest = node;
    }
    const int end =
        _scratch.empty()
            ? farthest
            : _scratch[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(_scratch.size())))];
    Trace(end, path);
}

} // namespace platform::pathfinding
