#include "runs/ui/TestingLevelInitializer.h"

#include "engine/assets/DescribedTypeOf.h"
#include "platform/pathfinding/GridGraph.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(TestingLevelInitializer, "Quarnis.TestingLevelInitializer", "Quarnis", engine::ScriptBehaviour);

namespace {

platform::pathfinding::GridGraph* GraphOf(const engine::Ref<LevelMap>& map) {
    const LevelMap* level = map.Get();
    return level != nullptr ? level->pathGraph.Get() : nullptr;
}

} // namespace

engine::Routine TestingLevelInitializer::ScanWhenReady() {
    // Waits frame by frame; a room without a graph keeps waiting, as it never becomes ready.
    while (true) {
        platform::pathfinding::GridGraph* graph = GraphOf(levelMap);
        if (graph != nullptr && graph->IsActiveAndEnabled()) {
            graph->Scan();
            co_return;
        }
        co_await engine::NextFrame{};
    }
}

} // namespace quarnis
