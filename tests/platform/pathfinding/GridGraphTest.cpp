/*
 * Tests scanning, areas, path search, nearest nodes and random paths on the fixture's 10 × 10
 * grid. A test places walls, calls Scan so that the graph takes them in, and then queries it; a
 * wall added or destroyed later counts after the next Scan. Nodes are plain indices, y * 10 + x,
 * so % 10 gives the column and / 10 the row. Costs are integers, 1000 for a straight step and 1414
 * for a diagonal one, and can be compared exactly. Random tests set a fixed seed first, which
 * makes them repeatable.
 */
#include "engine/assets/AssetFormatError.h"
#include "engine/core/Random.h"
#include "engine/templates/Instantiate.h"
#include "engine/templates/Template.h"
#include "tests/engine/TempPath.h"
#include "tests/platform/pathfinding/PathfindingTest.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <queue>
#include <stdexcept>
#include <utility>
#include <vector>

namespace platform::pathfinding::test {
namespace QUARNIS_FILE_SCOPE {

using GridGraphTest = PathfindingTest;

TEST_F(GridGraphTest, APathAroundAWallPassesItsOpenEndAndCostsItsSteps) {
    // Column 5 is blocked in rows 0 to 8, so (5, 9) is the one node through which a path can
    // cross.
    Wall(5, 5, 0, 8);
    graph->Scan();
    Path& path = Path::Take();
    ASSERT_TRUE(graph->FindPath(Node(0, 0), Node(9, 0), path));
    const auto& nodes = path.Nodes();
    ASSERT_GE(nodes.size(), 2u);
    EXPECT_EQ(nodes.front(), Node(0, 0));
    EXPECT_EQ(nodes.back(), Node(9, 0));
    bool passesRow9 = false;
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        EXPECT_TRUE(graph->IsWalkable(nodes[i]));
        passesRow9 = passesRow9 || nodes[i] / 10 == 9;
        if (i == 0) continue;
        // Neighbours on the grid, never cutting the wall's corner.
        EXPECT_LE(std::abs(nodes[i] % 10 - nodes[i - 1] % 10), 1);
        EXPECT_LE(std::abs(nodes[i] / 10 - nodes[i - 1] / 10), 1);
    }
    EXPECT_TRUE(passesRow9);
    // The shortest way: 4 diagonal and 5 straight steps up to (4, 9), two across the gap, then 3
    // diagonal and 6 straight down to (9, 0); a straight step costs 1000, a diagonal one 1414.
    EXPECT_EQ(path.Cost(), 7 * 1414 + 13 * 1000);
    // StepSum adds the steps up again from the node list, so the stored cost and the listed nodes
    // must agree: 22898 both ways.
    EXPECT_EQ(path.Cost(), StepSum(path));
    EXPECT_EQ(path.Points().size(), nodes.size());
    EXPECT_EQ(path.Points().back(), graph->NodeWorldPosition(Node(9, 0)));
}

// The cheapest cost between two nodes by a plain search over every node: diagonal steps only where
// both straight neighbours are walkable, as the graph allows them.
int CheapestCost(const GridGraph& graph, int from, int to) {
    // Dijkstra's search without a heuristic, to have a result independent of the graph's own. The
    // maximum int marks a node not reached yet, and is what the caller gets when there is no way
    // to the target.
    std::vector<int> cost(100, std::numeric_limits<int>::max());
    // The cost comes first in the pair, so with greater<> the cheapest open node is on top.
    std::priority_queue<std::pair<int, int>, std::vector<std::pair<int, int>>, std::greater<>> open;
    cost[static_cast<std::size_t>(from)] = 0;
    open.push({0, from});
    while (!open.empty()) {
        const auto [c, node] = open.top();
        open.pop();
        // A node is pushed again whenever a cheaper way to it turns up, and the older entry stays
        // in the queue. This skips such an entry once it surfaces.
        if (c > cost[static_cast<std::size_t>(node)]) continue;
        const int x = node % 10, y = node / 10;
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                const int nx = x + dx, ny = y + dy;
                if ((dx == 0 && dy == 0) || nx < 0 || ny < 0 || nx > 9 || ny > 9) continue;
                if (!graph.IsWalkable(ny * 10 + nx)) continue;
                // With a wall on (5, 8), the step from (4, 8) to (5, 9) is refused because index
                // 85 is blocked. The way then goes over (4, 9) and costs 2000 instead of 1414.
                if (dx != 0 && dy != 0 && (!graph.IsWalkable(y * 10 + nx) || !graph.IsWalkable(ny * 10 + x))) continue;
                const int next = c + (dx != 0 && dy != 0 ? 1414 : 1000);
                if (next < cost[static_cast<std::size_t>(ny * 10 + nx)]) {
                    cost[static_cast<std::size_t>(ny * 10 + nx)] = next;
                    open.push({next, ny * 10 + nx});
                }
            }
        }
    }
    return cost[static_cast<std::size_t>(to)];
}

TEST_F(GridGraphTest, PathsAmongScatteredWallsAreTheCheapest) {
    int compared = 0;
    for (const int seed : {3, 17, 29, 41}) {
        SCOPED_TRACE(seed);
        engine::Random::InitState(seed);
        std::vector<engine::SceneObject*> walls;
        for (int i = 0; i < 12; ++i) {
            // Walls start at column 1 and row 1 or beyond, which leaves column 0, where the three
            // searches start, free.
            const int x = engine::Random::Range(1, 9), y = engine::Random::Range(1, 9);
            walls.push_back(Wall(x, x + engine::Random::Range(0, 2), y, y + engine::Random::Range(0, 2)));
        }
        graph->Scan();
        for (const auto& [from, to] : {std::pair{Node(0, 0), Node(9, 9)}, std::pair{Node(0, 9), Node(9, 0)},
                                       std::pair{Node(0, 4), Node(9, 6)}}) {
            const int cheapest = CheapestCost(*graph, from, to);
            // Walls may cut a target off or cover it; such a pair has no cost to compare. The
            // count at the end keeps the test from passing by skipping: at least 8 of the 4 × 3 =
            // 12 pairs must be compared.
            if (cheapest == std::numeric_limits<int>::max()) continue;
            Path& path = Path::Take();
            ASSERT_TRUE(graph->FindPath(from, to, path));
            EXPECT_EQ(path.Cost(), cheapest) << from << " to " << to;
            ++compared;
        }
        // The walls must be gone before the next seed's scan, or the layouts would pile up on each
        // other.
        for (engine::SceneObject* wall : walls) engine::Object::DestroyImmediate(wall);
    }
    EXPECT_GE(compared, 8) << "most layouts leave the corners connected";
}

TEST_F(GridGraphTest, AWallAcrossTheGridMakesTwoAreasWithNoPath) {
    Wall(5, 5, 0, 9);
    graph->Scan();
    EXPECT_NE(graph->Area(Node(0, 0)), graph->Area(Node(9, 0)));
    // Area 0 is the value of a node that is not walkable, here one inside the wall.
    EXPECT_EQ(graph->Area(Node(5, 3)), 0);
    EXPECT_FALSE(graph->IsPathPossible(Node(0, 0), Node(9, 0)));
    EXPECT_TRUE(graph->IsPathPossible(Node(0, 0), Node(4, 9)));
    Path& path = Path::Take();
    EXPECT_FALSE(graph->FindPath(Node(0, 0), Node(9, 0), path));
    // A failed search both returns false and marks the path itself, so a later holder of the path
    // can tell.
    EXPECT_TRUE(path.Error());
}

// A random path leaves its candidates behind in the graph's scratch list; a scan after it still finds
// the two sides of a wall as two areas, every node of each side in its own side's area.
TEST_F(GridGraphTest, AScanAfterARandomPathKeepsTheSidesOfAWallApart) {
    Wall(5, 5, 0, 9);
    graph->Scan();
    engine::Random::InitState(5);
    Path& path = Path::Take();
    // The start is right of the wall, so the candidates left behind are nodes of the right side.
    // The next scan must not mix them into the left side's area.
    graph->RandomPath(Node(9, 0), 2000, path);
    ASSERT_FALSE(path.Error());
    graph->Scan();
    const int left = graph->Area(Node(0, 0)), right = graph->Area(Node(9, 9));
    EXPECT_NE(left, right);
    for (int y = 0; y < 10; ++y) {
        for (int x = 0; x < 10; ++x) {
            if (x == 5) continue;
            EXPECT_EQ(graph->Area(Node(x, y)), x < 5 ? left : right) << x << ", " << y;
        }
    }
}

TEST_F(GridGraphTest, ScanningAgainFollowsWallsAddedAndRemoved) {
    graph->Scan();
    EXPECT_TRUE(graph->IsPathPossible(Node(0, 0), Node(9, 0)));
    engine::SceneObject* wall = Wall(5, 5, 0, 9);
    graph->Scan();
    EXPECT_FALSE(graph->IsWalkable(Node(5, 0)));
    EXPECT_FALSE(graph->IsPathPossible(Node(0, 0), Node(9, 0)));
    // Destroyed at once, so that the collider is already gone for the scan that follows in the
    // same frame.
    engine::Object::DestroyImmediate(wall);
    graph->Scan();
    EXPECT_TRUE(graph->IsWalkable(Node(5, 0)));
    EXPECT_TRUE(graph->IsPathPossible(Node(0, 0), Node(9, 0)));
}

TEST_F(GridGraphTest, TheNearestNodeIsWalkableAndNodePositionsAreInThousandths) {
    Wall(4, 6, 4, 6);
    graph->Scan();
    // Node (2, 3) has its centre at (2.5, 3.5) in world units, which is (2500, 3500) in
    // thousandths.
    EXPECT_EQ(graph->NodePosition(Node(2, 3)), (Int3{2500, 3500, 0}));
    struct Case {
        const char* name;
        engine::Vector3 point;
        int expected;
    };
    // Distances go to node centres. From x = 4.9 the free column 3 (centre 3.5) is 1.4 away and
    // column 7 (centre 7.5) is 2.6 away. In the tie, x = 1 lies midway between centres 0.5 and
    // 1.5, and index 10 wins over 11.
    const Case cases[] = {
        {"inside the wall, nearer its left", {4.9f, 5.5f, 0}, Node(3, 5)},
        {"on a free node", {1.4f, 1.6f, 0}, Node(1, 1)},
        {"outside the grid", {-3, 2.5f, 0}, Node(0, 2)},
        {"far outside a corner", {20, 20, 0}, Node(9, 9)},
        {"a tie goes to the lower index", {1, 1.5f, 0}, Node(0, 1)},
        {"on a free node of the first row", {2.4f, 0.6f, 0}, Node(2, 0)},
        {"inside the wall, nearer its top", {5.5f, 6.4f, 0}, Node(5, 7)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<int> nearest = graph->GetNearest(c.point);
        ASSERT_TRUE(nearest.has_value());
        EXPECT_EQ(*nearest, c.expected);
    }
    // The point at x = -3 is 3.5 from the nearest centre, at 0.5. It was found under the former
    // limit and is out of reach with a limit of 1.
    graph->maxNearestDistance = 1.0f;
    EXPECT_FALSE(graph->GetNearest({-3, 2.5f, 0}).has_value());
    EXPECT_THROW(graph->GetNearest({std::nanf(""), 0, 0}), std::invalid_argument);
}

TEST_F(GridGraphTest, ARandomPathGoesAtLeastItsLengthAndRepeatsFromTheSameSeed) {
    graph->Scan();
    engine::Random::InitState(42);
    Path& first = Path::Take();
    graph->RandomPath(Node(5, 5), 5000, first);
    EXPECT_GE(first.Cost(), 5000);
    EXPECT_EQ(first.Cost(), StepSum(first));
    EXPECT_EQ(first.Nodes().front(), Node(5, 5));

    engine::Random::InitState(42);
    Path& again = Path::Take();
    graph->RandomPath(Node(5, 5), 5000, again);
    EXPECT_EQ(again.Nodes(), first.Nodes());

    // Nothing is 50 units away on this grid: the farthest node from (0, 0) is the far corner.
    Path& far = Path::Take();
    graph->RandomPath(Node(0, 0), 50000, far);
    // The farthest node is 9 diagonal steps away, 12726 in cost. A length that cannot be met
    // therefore gives the longest path there is, not an error.
    EXPECT_EQ(far.Nodes().back(), Node(9, 9));
    EXPECT_EQ(far.Cost(), 9 * 1414);
    EXPECT_THROW(graph->RandomPath(Node(0, 0), -1, far), std::invalid_argument);
}

TEST_F(GridGraphTest, BadGridsAreRefusedByScan) {
    struct Case {
        const char* name;
        int width;
        int depth;
        float nodeSize;
    };
    const Case cases[] = {
        {"no width", 0, 10, 1},
        {"no depth", 10, 0, 1},
        {"no node size", 10, 10, 0},
        {"a negative node size", 10, 10, -1},
        {"too many nodes", 2000, 2000, 1},
    };
    // A good scan comes first so that there are 100 nodes to keep; a refused scan must throw
    // before it touches them.
    graph->Scan();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        graph->width = c.width;
        graph->depth = c.depth;
        graph->nodeSize = c.nodeSize;
        EXPECT_THROW(graph->Scan(), std::invalid_argument);
        EXPECT_EQ(graph->NodeCount(), 100); // the last scan stays
    }
}

TEST_F(GridGraphTest, BadGridsInAFileAreFormatErrors) {
    const std::filesystem::path root = engine::testing::MakeUniqueTempFolder("assets");
    engine::Resources::SetAssetsRoot(root);
    std::filesystem::create_directories(root / "templates");
    // The stream is a temporary, closed at the end of this statement, so the file is complete
    // before it is loaded.
    std::ofstream(root / "templates/Map.json")
        << R"({"$type": "Template", "root": {"name": "Map", "components": [{"$type": "GridGraph", "width": 0}]}})";
    try {
        engine::Instantiate(engine::Resources::Load<engine::Template>("templates/Map"));
        // Reached only when nothing was thrown. It records the failure without leaving the test,
        // so the temporary folder is still removed.
        ADD_FAILURE() << "no error";
    } catch (const engine::AssetFormatError& e) {
        EXPECT_EQ(e.ObjectPath(), "Map");
        EXPECT_THAT(e.Field(), ::testing::HasSubstr("width"));
    }
    std::filesystem::remove_all(root);
}

TEST_F(GridGraphTest, TheActiveGraphIsTheLastScannedWhileEnabled) {
    EXPECT_EQ(GridGraph::Active(), nullptr);
    EXPECT_FALSE(GridGraph::NearestOnActive({1, 1, 0}).has_value()); // no graph: none
    // The point is checked even when there is no graph to ask, so a NaN throws where a good point
    // just finds nothing.
    EXPECT_THROW(GridGraph::NearestOnActive({0, std::nanf(""), 0}), std::invalid_argument);
    graph->Scan();
    EXPECT_EQ(GridGraph::Active(), graph);
    auto* other = engine::SceneObject::Create("Other")->AddComponent<GridGraph>();
    other->Scan();
    EXPECT_EQ(GridGraph::Active(), other);
    other->SetEnabled(false);
    // Disabling the active graph does not hand the role back to the one scanned before; that one
    // has to scan again.
    EXPECT_EQ(GridGraph::Active(), nullptr);
    graph->Scan();
    EXPECT_EQ(GridGraph::Active(), graph);
    // The answer is the centre of the nearest node, (0, 2), and not the given point moved to the
    // grid's edge.
    EXPECT_EQ(GridGraph::NearestPositionOnActive({-4, 2.2f, 0}), engine::Vector3(0.5f, 2.5f, 0));
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace platform::pathfinding::test
