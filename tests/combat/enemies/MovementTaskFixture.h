#pragma once
// The world of the movement-task tests: the brain world's walking enemy, started, whose tree runs one
// task set by the test; a wall can split the grid.

#include "tests/combat/enemies/EnemyBrainFixture.h"

#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "platform/pathfinding/GridGraph.h"

namespace quarnis::test {

class MovementTaskFixture : public EnemyBrainFixture {
protected:
    static constexpr int kWallLayer = 8;

    // The enemy at `at`, ready and its agent on, its tree still without a root.
    TestUnit* MakeStartedEnemy(engine::Vector3 at) {
        TestUnit* unit = MakeWithBrain(at, {}, [](TestUnit& u) { u.SetIgnoreStartDelay(true); });
        brain->Initialize();
        driver.Run(2);
        return unit;
    }
    // A wall over the grid's column x = 5 from y = 0 to 9: the left and right halves are cut apart.
    void SplitTheGrid() {
        engine::SceneObject* wall = engine::SceneObject::Create("Wall");
        wall->SetLayer(kWallLayer);
        wall->GetTransform()->SetPosition({5.5f, 5.0f, 0.0f});
        wall->AddComponent<engine::BoxCollider2D>()->SetSize({1.0f, 10.0f});
        graph->obstacleMask = 1 << kWallLayer;
        graph->collisionDiameter = 0.8f;
        graph->Scan();
    }
    // The root task runs from the next frame.
    template <class T>
    T& Run() {
        return tree->SetRoot<T>();
    }
};

} // namespace quarnis::test
