// The small tasks that switch a unit's state, test it or gate on it.
#include "combat/enemies/ControlShield.h"
#include "combat/enemies/ControlTouchDamage.h"
#include "combat/enemies/KillSelf.h"
#include "combat/enemies/SetCanBeTargeted.h"
#include "combat/enemies/UnitIsAlive.h"
#include "combat/enemies/WhileUnitReady.h"

#include "tests/combat/enemies/UnitActionFixture.h"

#include "combat/attack/AreaDamageDealer.h"
#include "combat/units/Enemy.h"
#include "combat/units/ShieldController.h"

#include "engine/core/Log.h"
#include "engine/physics/BoxCollider2D.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using Lines = std::vector<std::string>;

const engine::Vector3 kAt{2.5f, 2.5f, 0.0f};

// Each test makes its enemy with MakeEnemy, gives the unit's tree one task as its root and steps a
// frame, since a root starts only at the next frame. The effect is then read from the enemy or its
// parts, and the answer from the tree.
class UnitControlTasksTest : public UnitActionFixture {
protected:
    // Set before any enemy is made; the hit of 1000 further down is far more than this.
    UnitControlTasksTest() { unitData->health = 100.0f; }

    // An enemy with a shield (not damageable, down) and a touch-damage area with one collider.
    Enemy* MakeEnemy(bool ignoreStartDelay = true) {
        return MakeWithBrain<Enemy>(kAt, {}, [&](Enemy& e) {
            e.SetIgnoreStartDelay(ignoreStartDelay);
            shield = e.GetSceneObject()->AddComponent<ShieldController>();
            shield->_isDamageable = false;
            shield->_enabledOnStart = false;
            engine::SceneObject* touch = engine::SceneObject::Create("Touch");
            touch->GetTransform()->SetParent(e.GetTransform(), false);
            touchCollider = touch->AddComponent<engine::BoxCollider2D>();
            e.touchDamageComponent = touch->AddComponent<AreaDamageDealer>();
        });
    }

    // Both point into the enemy made last, and MakeEnemy replaces them each time, so they must not
    // be read once that enemy is destroyed.
    ShieldController* shield = nullptr;
    engine::Collider2D* touchCollider = nullptr;
};

TEST_F(UnitControlTasksTest, SwitchingTasksApplyTheirBoolAndSucceed) {
    struct Case {
        const char* task;
        std::function<void(bool)> root;
        std::function<bool(Enemy&)> read;
    };
    // Each case pairs a setter, which makes the task the root with the wanted bool, with a reader
    // for the state that task switches. The readers look at shield and touchCollider when called,
    // so they see the enemy of the current round.
    const std::vector<Case> cases = {
        {"SetCanBeTargeted", [&](bool on) { Root<SetCanBeTargeted>().newState = on; },
         [](Enemy& e) { return e.CanBeTargeted(); }},
        {"ControlShield", [&](bool on) { Root<ControlShield>().shieldState = on; },
         [&](Enemy&) { return shield->IsProtecting(); }},
        {"ControlTouchDamage", [&](bool on) { Root<ControlTouchDamage>().TouchDamageState = on; },
         [&](Enemy&) { return touchCollider->Enabled(); }},
    };
    for (const Case& c : cases) {
        for (const bool on : {false, true}) {
            Enemy* enemy = MakeEnemy();
            // Lets the enemy's own start go by first, so that it can't overwrite the opposite
            // state set next.
            driver.Step();
            // Each starts from the other state.
            enemy->SetCanBeTargeted(!on);
            shield->UpdateShieldState(!on);
            touchCollider->SetEnabled(!on);
            // The root comes after the opposite state is set, so a task that did nothing would
            // leave !on and be caught in both rounds.
            c.root(on);
            driver.Step();
            EXPECT_EQ(c.read(*enemy), on) << c.task << " " << on;
            EXPECT_EQ(tree->ExecutionStatus(), TaskStatus::Success) << c.task << " " << on;
            engine::Object::DestroyImmediate(enemy->GetSceneObject());
        }
    }
}

TEST_F(UnitControlTasksTest, KillSelfExplodesItsUnit) {
    Enemy* enemy = MakeEnemy();
    Root<KillSelf>();
    ASSERT_TRUE(enemy->IsUnitAlive());
    driver.Step();
    EXPECT_FALSE(enemy->IsUnitAlive());
    EXPECT_FALSE(enemy->CanBeTargeted());
    EXPECT_FALSE(enemy->ShouldAnimDeath()) << "an explosion plays no death animation";
    EXPECT_FALSE(tree->Enabled()) << "dying stops the unit's tree";
}

TEST_F(UnitControlTasksTest, TasksWithoutTheirComponentSayItOnceAndDoNothing) {
    struct Case {
        const char* missing;
        std::function<void(platform::behaviour::BehaviourTree&)> root;
        TaskStatus result;
    };
    // Without a unit KillSelf still answers Success, while the other tasks answer Failure. The
    // roots go on the tree of a bare object, not through Root, which would use the unit's tree.
    const std::vector<Case> cases = {
        {"Unit", [](auto& t) { t.template SetRoot<KillSelf>().SetDisplayName("Boom"); }, TaskStatus::Success},
        {"Unit", [](auto& t) { t.template SetRoot<SetCanBeTargeted>().SetDisplayName("Boom"); }, TaskStatus::Failure},
        {"ShieldController", [](auto& t) { t.template SetRoot<ControlShield>().SetDisplayName("Boom"); },
         TaskStatus::Failure},
        {"Enemy", [](auto& t) { t.template SetRoot<ControlTouchDamage>().SetDisplayName("Boom"); },
         TaskStatus::Failure},
        {"DamagableUnit", [](auto& t) { t.template SetRoot<UnitIsAlive>().SetDisplayName("Boom"); },
         TaskStatus::Failure},
    };
    for (const Case& c : cases) {
        engine::SceneObject* rock = engine::SceneObject::Create("Rock");
        auto* rockTree = rock->AddComponent<platform::behaviour::BehaviourTree>();
        c.root(*rockTree);
        // With restarts the task runs again over the three frames, so a count of one shows that
        // the message isn't repeated on every run.
        rockTree->SetRestartWhenComplete(true);
        engine::LogCapture capture;
        driver.Run(3);
        EXPECT_EQ(capture.Count(std::string("Task 'Boom' of 'Rock' finds no ") + c.missing + " on its object"), 1u)
            << c.missing;
        EXPECT_EQ(rockTree->ExecutionStatus(), c.result) << c.missing;
        engine::Object::DestroyImmediate(rock);
    }
}

TEST_F(UnitControlTasksTest, UnitIsAliveAnswersWhetherTheUnitsLifeIsTheOneAsked) {
    for (const bool askAlive : {false, true}) {
        Enemy* enemy = MakeEnemy();
        Root<UnitIsAlive>().IsAlive = askAlive;
        // The first answer completes the tree; only a restart makes it ask again after the unit
        // has died.
        tree->SetRestartWhenComplete(true);
        driver.Step();
        EXPECT_EQ(tree->ExecutionStatus(), askAlive ? TaskStatus::Success : TaskStatus::Failure) << askAlive;
        // 1000 against a health of 100 kills at once. The answer must then flip: asking for alive
        // goes from Success to Failure, asking for dead from Failure to Success.
        Take(*enemy, Hit(1000.0f));
        ASSERT_FALSE(enemy->IsUnitAlive());
        // Dying stops the brain's tree; the test goes on ticking it.
        tree->SetEnabled(true);
        driver.Step();
        EXPECT_EQ(tree->ExecutionStatus(), askAlive ? TaskStatus::Failure : TaskStatus::Success) << askAlive;
        engine::Object::DestroyImmediate(enemy->GetSceneObject());
    }
}

TEST_F(UnitControlTasksTest, WhileUnitReadyKeepsItsChildFromTheDelayedStartAndTheStun) {
    Enemy* enemy = MakeEnemy();
    // The child answers Running for ever, so it ends only when the gate ends it, and an "end" line
    // in the log can come from nothing else.
    Root<WhileUnitReady>().Add<ScriptedAction>("Work", std::vector{TaskStatus::Running});
    // Keeps the gate being tried again after a frame in which the unit wasn't ready; without it
    // the child would get no later chance to start.
    tree->SetRestartWhenComplete(true);
    driver.Run(5);
    EXPECT_TRUE(TakeLog().empty()) << "not before the delayed start";
    brain->Initialize();
    driver.Step();
    EXPECT_TRUE(TakeLog().empty()) << "the delayed start waits a frame";
    driver.Step();
    ASSERT_TRUE(enemy->Ready());
    // TakeLog also empties the log, so each check sees only the lines written since the one
    // before.
    EXPECT_EQ(TakeLog(), (Lines{"Work start", "Work update"}));
    enemy->Stun(1.0f);
    driver.Step();
    // The stun ends the child in the next frame, with no further update before the end.
    EXPECT_EQ(TakeLog(), (Lines{"Work end"}));
    // 41 frames after the stun, 0.82 s of its 1 s. The 15 frames below bring it to 56, or 1.12 s,
    // when the unit is ready again.
    driver.Run(40);
    EXPECT_TRUE(TakeLog().empty()) << "not while stunned";
    driver.Run(15);
    ASSERT_TRUE(enemy->Ready());
    const Lines after = TakeLog();
    ASSERT_FALSE(after.empty());
    // Only the first line is checked, as the number of updates after it depends on the frame in
    // which the stun ran out. It must be a fresh start, not a resumed update.
    EXPECT_EQ(after.front(), "Work start");
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
