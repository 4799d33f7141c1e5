#pragma once
// The fixture of the behaviour-tree tests: a clean engine, an empty task log, a tick counter that
// Step() advances with each frame, and a tree on a fresh object.

#include "engine/core/SceneObject.h"
#include "platform/behaviour/BehaviourTree.h"
#include "tests/engine/EngineTest.h"
#include "tests/platform/behaviour/BehaviourTestTasks.h"

#include <string>
#include <vector>

namespace behaviour_test {

class TreeTest : public engine::test::EngineTest {
protected:
    TreeTest() {
        Log().clear();
        Tick() = 0;
    }
    ~TreeTest() override { Log().clear(); }

    platform::behaviour::BehaviourTree* MakeTree(const std::string& name = "Enemy") {
        owner = engine::SceneObject::Create(name);
        return owner->AddComponent<platform::behaviour::BehaviourTree>();
    }
    // One frame, so one tick of every enabled tree.
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            ++Tick();
            driver.Step();
        }
    }
    // The log since the last call; load steps only when asked for.
    std::vector<std::string> Take(bool withLoads = false) {
        std::vector<std::string> taken;
        for (const std::string& line : Log()) {
            const bool load = line.size() >= 5 && line.compare(line.size() - 5, 5, " load") == 0;
            if (withLoads || !load) taken.push_back(line);
        }
        Log().clear();
        return taken;
    }

    engine::SceneObject* owner = nullptr;
};

} // namespace behaviour_test
