#pragma once
// The world of the brain tests: a unit with a brain, and on request a movement agent and a behaviour
// tree, standing on a 10 × 10 walkable grid of unit nodes over (0, 0)–(10, 10); the player character
// is placed where a test wants it.

#include "tests/combat/support/UnitFixture.h"

#include "combat/attack/AttackManager.h"
#include "combat/enemies/AIUnitMovement.h"
#include "combat/enemies/BaseBrain.h"

#include "engine/core/Transform.h"
#include "platform/behaviour/BehaviourTree.h"
#include "platform/pathfinding/GridGraph.h"

#include <functional>
#include <type_traits>

namespace quarnis::test {

class EnemyBrainFixture : public UnitFixture {
protected:
    struct Parts {
        bool agent = true;
        bool tree = true;
    };

    EnemyBrainFixture() {
        graph = engine::SceneObject::Create("Map")->AddComponent<platform::pathfinding::GridGraph>();
        graph->center = {5, 5, 0};
        graph->width = 10;
        graph->depth = 10;
        graph->Scan();
        damage = engine::SceneObject::Create("Damage")->AddComponent<AttackManager>();
    }

    // A unit at `at` with its brain of type B (and the parts asked), all woken together.
    template <class U = TestUnit, class B = BaseBrain>
    U* MakeWithBrain(engine::Vector3 at, Parts parts = {},
                     const std::type_identity_t<std::function<void(U&)>>& configure = {}) {
        return Make<U>([&](U& unit) {
            unit.GetTransform()->SetPosition(at);
            engine::SceneObject* object = unit.GetSceneObject();
            if (parts.agent) {
                agent = object->template AddComponent<AIUnitMovement>();
                agent->SetMaxSpeed(4.0f);
            }
            if (parts.tree) tree = object->template AddComponent<platform::behaviour::BehaviourTree>();
            brain = object->template AddComponent<B>();
            if (configure) configure(unit);
        });
    }

    // The unit's animator stays the one tests look at.
    TestPlayer* PlacePlayer(engine::Vector3 at) {
        engine::Animator* unitAnimator = animator;
        TestPlayer* player = Make<TestPlayer>();
        animator = unitAnimator;
        player->GetTransform()->SetPosition(at);
        level.player = player;
        return player;
    }

    platform::pathfinding::GridGraph* graph = nullptr;
    AttackManager* damage = nullptr;
    AIUnitMovement* agent = nullptr;
    platform::behaviour::BehaviourTree* tree = nullptr;
    BaseBrain* brain = nullptr;
};

} // namespace quarnis::test
