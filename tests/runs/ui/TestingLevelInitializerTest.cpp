/*
 * Checks that the initializer scans a level's path graph when the graph's object becomes active,
 * and does so a single time. The graph starts switched off under the room, and the number of its
 * nodes tells whether and with which size it was scanned.
 */
#include "runs/ui/TestingLevelInitializer.h"
#include "tests/persistence/globaldata/RegistryOptionalScope.h"

#include "runs/levels/LevelMap.h"

#include "tests/engine/EngineTest.h"

#include "core/services/DefaultGame.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "platform/pathfinding/GridGraph.h"

#include <gtest/gtest.h>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

class TestingLevelInitializerTest : public engine::test::EngineTest {
protected:
    // As a member it is in place before the constructor body creates the game.
    RegistryOptionalScope registryOptional; // the fixture registers its global data in code
    TestingLevelInitializerTest() { engine::SceneObject::Create("Game")->AddComponent<DefaultGame>(); }
};

TEST_F(TestingLevelInitializerTest, TheGraphIsScannedOnceWhenItBecomesActive) {
    engine::SceneObject* room = engine::SceneObject::Create("Room");
    auto* map = room->AddComponent<LevelMap>();
    engine::SceneObject* graphObject = engine::SceneObject::Create("Graph");
    graphObject->GetTransform()->SetParent(room->GetTransform(), false);
    // Switched off before the graph and the initializer are added, so neither starts with an
    // active graph.
    graphObject->SetActive(false);
    auto* graph = graphObject->AddComponent<platform::pathfinding::GridGraph>();
    graph->width = 4;
    graph->depth = 3;
    map->pathGraph = graph;
    engine::SceneObject::Create("Initializer")->AddComponent<TestingLevelInitializer>()->levelMap = map;

    driver.Run(3);
    EXPECT_FALSE(graph->Scanned());
    graphObject->SetActive(true);
    driver.Run(2);
    ASSERT_TRUE(graph->Scanned());
    // One node per cell: 4 * 3 = 12.
    EXPECT_EQ(graph->NodeCount(), 12);
    // Switched off and on again with another size: no second scan.
    graph->width = 5;
    graphObject->SetActive(false);
    driver.Run(1);
    graphObject->SetActive(true);
    driver.Run(3);
    // A second scan with the new width would give 5 * 3 = 15.
    EXPECT_EQ(graph->NodeCount(), 12);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
