#pragma once
// The path-finding test slate: a 10 × 10 grid of unit nodes over (0, 0)–(10, 10), obstacles on layer
// 8, and helpers for wall boxes.

#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "platform/pathfinding/GridGraph.h"
#include "platform/pathfinding/Path.h"
#include "tests/engine/EngineTest.h"

#include <string>

namespace platform::pathfinding::test {

inline constexpr int kWallLayer = 8;

class PathfindingTest : public engine::test::EngineTest {
protected:
    PathfindingTest() {
        graph = engine::SceneObject::Create("Map")->AddComponent<GridGraph>();
        graph->center = {5, 5, 0};
        graph->width = 10;
        graph->depth = 10;
        graph->obstacleMask = 1 << kWallLayer;
        graph->collisionDiameter = 0.8f;
    }
    // A wall over the nodes x0..x1, y0..y1 (inclusive).
    engine::SceneObject* Wall(int x0, int x1, int y0, int y1) {
        engine::SceneObject* wall = engine::SceneObject::Create("Wall");
        wall->SetLayer(kWallLayer);
        wall->GetTransform()->SetPosition({(x0 + x1 + 1) * 0.5f, (y0 + y1 + 1) * 0.5f, 0});
        wall->AddComponent<engine::BoxCollider2D>()->SetSize(
            {static_cast<float>(x1 - x0 + 1), static_cast<float>(y1 - y0 + 1)});
        return wall;
    }
    int Node(int x, int y) const { return graph->NodeIndex(x, y); }
    // The cost of a path's steps, 1000 straight and 1414 diagonal.
    int StepSum(const Path& path) const {
        int sum = 0;
        const auto& nodes = path.Nodes();
        for (std::size_t i = 1; i < nodes.size(); ++i) {
            const bool diagonal = nodes[i] % 10 != nodes[i - 1] % 10 && nodes[i] / 10 != nodes[i - 1] / 10;
            sum += diagonal ? 1414 : 1000;
        }
        return sum;
    }

    GridGraph* graph;
};

} // namespace platform::pathfinding::test
