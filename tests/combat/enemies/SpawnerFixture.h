#pragma once
// The world of the spawner tests: the brain world (EnemyBrainFixture) with the room's enemy root set on
// the run service, enemy templates whose brains count their starts and whose spawn clip lasts
// kSpawnClip seconds (its "Spawn" trigger plays it from any state), and carriers: enemies that bear a
// spawner component.

#include "tests/combat/enemies/EnemyBrainFixture.h"

#include "combat/enemies/BaseBrain.h"
#include "combat/units/Enemy.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/AnimatorOverrideController.h"

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace quarnis::test {

// Registered with the catalogue in SpawnerTest.cpp, so that templates can carry it.
class CountingBrain : public BaseBrain {
public:
    void Initialize() override {
        ++starts;
        BaseBrain::Initialize();
    }
    int starts = 0;
};

class SpawnerFixture : public EnemyBrainFixture {
protected:
    static constexpr float kSpawnClip = 0.6f;

    SpawnerFixture() {
        enemyRoot = engine::SceneObject::Create("Enemies")->GetTransform();
        level.enemyRoot = enemyRoot;
    }

    // A template far from the room's middle; the room's start never comes, so it never starts itself.
    Enemy* MakeTemplate(const std::string& name = "Imp") {
        Enemy* made = MakeWithBrain<Enemy, CountingBrain>({20.0f, 20.0f, 0.0f}, {false, false}, [&](Enemy&) {
            controller->Layers()[0]
                .stateMachine.AddAnyStateTransition("DefaultSpawn")
                .AddCondition(engine::AnimatorConditionMode::If, "Spawn");
            overrides = engine::AnimatorOverrideController::Create("Overrides", controller);
            overrides->Set("DefaultSpawn", MakeClip(name + "Spawn", kSpawnClip));
            animator->SetController(overrides);
        });
        made->GetSceneObject()->SetName(name);
        return made;
    }

    // An enemy at `at` carrying a component C, set up by `configure` before they wake.
    template <class C>
    Enemy* MakeCarrier(engine::Vector3 at, C*& component, const std::function<void(C&)>& configure = {}) {
        return MakeWithBrain<Enemy>(at, {false, false}, [&](Enemy& carrier) {
            carrier.GetSceneObject()->SetName("Carrier");
            component = carrier.GetSceneObject()->template AddComponent<C>();
            if (configure) configure(*component);
        });
    }

    static CountingBrain* BrainOf(const Unit* unit) { return dynamic_cast<CountingBrain*>(unit->Brain()); }
    static int Starts(const Unit* unit) {
        const CountingBrain* counting = BrainOf(unit);
        return counting ? counting->starts : -1;
    }
    static float PlanarDistance(engine::Vector3 a, engine::Vector3 b) { return std::hypot(a.x - b.x, a.y - b.y); }
    // Whether p is the centre of a node of the fixture's grid.
    static bool OnNode(engine::Vector3 p) {
        const auto onHalf = [](float v) { return std::abs(v - std::floor(v) - 0.5f) < 1e-4f; };
        return onHalf(p.x) && onHalf(p.y) && p.x > 0.0f && p.x < 10.0f && p.y > 0.0f && p.y < 10.0f;
    }
    // Runs frames until `done` holds or `seconds` have passed; the time it took, or -1.
    float RunUntil(const std::function<bool()>& done, float seconds) {
        const float start = engine::Time::TimeSinceStart();
        while (engine::Time::TimeSinceStart() - start < seconds) {
            driver.Step();
            if (done()) return engine::Time::TimeSinceStart() - start;
        }
        return -1.0f;
    }

    engine::Transform* enemyRoot = nullptr;
};

} // namespace quarnis::test
