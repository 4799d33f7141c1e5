#pragma once
// Scans the path-finding graph of a room placed directly in a scene for testing, once the graph is on.

#include "runs/levels/LevelMap.h"

#include "engine/core/Ref.h"
#include "engine/core/ScriptBehaviour.h"

namespace quarnis {

class TestingLevelInitializer : public engine::ScriptBehaviour {
public:
    engine::Ref<LevelMap> levelMap;

    template <class V>
    void Fields(V& v) {
        v("levelMap", levelMap);
    }

protected:
    void Awake() override { StartRoutine(ScanWhenReady()); }

private:
    engine::Routine ScanWhenReady();
};

} // namespace quarnis
