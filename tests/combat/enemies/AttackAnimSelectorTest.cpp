/*
 * Enters a state machine that carries AttackAnimSelector again and again and collects the values
 * it writes to an integer animator parameter. Each case builds its own animator, and the set of
 * collected values must be exactly the indices below the number of entries, with 0 for an empty
 * array.
 */
#include "combat/enemies/AttackAnimSelector.h"

#include "engine/render/Animator.h"
#include "engine/render/AnimatorController.h"
#include "tests/engine/EngineTest.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

class AttackAnimSelectorTest : public engine::test::EngineTest {
protected:
    // An animator resting in "Idle" beside an "Attacks" machine that carries the selector.
    engine::Animator* MakeAnimator(const std::string& parameter, int entries) {
        auto controller = engine::AnimatorController::Create("Attacker");
        controller->AddParameter(parameter, engine::AnimatorControllerParameterType::Int);
        engine::AnimatorStateMachine& base = controller->AddLayer("Base").stateMachine;
        base.defaultState = "Idle";
        base.AddState("Idle");
        engine::AnimatorStateMachine& attacks = base.AddStateMachine("Attacks");
        attacks.AddState("Swing");
        auto& selector = attacks.AddBehaviour<AttackAnimSelector>();
        // The parameter name and the array are replaced just where a case differs from "ShootID"
        // and 6, so the case with those values runs on the selector's own defaults.
        if (parameter != "ShootID") selector.m_parameterName = parameter;
        if (entries != 6) selector.m_stateIDArray.assign(static_cast<std::size_t>(entries), 0);
        engine::Animator* animator = engine::SceneObject::Create("Avatar")->AddComponent<engine::Animator>();
        animator->SetController(controller);
        driver.Step();
        return animator;
    }
};

TEST_F(AttackAnimSelectorTest, EnteringItsMachinePicksAnIndexBelowItsNumberOfEntries) {
    struct Case {
        const char* parameter;
        int entries;
    };
    for (const Case c : {Case{"ShootID", 6}, Case{"Variant", 3}, Case{"ShootID", 1}, Case{"ShootID", 0}}) {
        engine::Animator* animator = MakeAnimator(c.parameter, c.entries);
        std::set<int> picked;
        for (int i = 0; i < 200; ++i) {
            // 99 lies outside each case's range, so an entry that writes nothing shows up as 99 in
            // the set.
            animator->SetInteger(c.parameter, 99);
            animator->Play("Base.Attacks.Swing", 0, 0.0f);
            driver.Step();
            picked.insert(animator->GetInteger(c.parameter));
            // Back to "Idle" so that the next pass enters "Attacks" anew; without leaving it,
            // there would be no further entry to pick on.
            animator->Play("Idle", 0, 0.0f);
            driver.Step();
        }
        // Seeded with 0 because no entries and one entry both give just 0: the loop adds nothing
        // for either, while 3 entries give 0, 1 and 2.
        std::set<int> expected{0};
        for (int i = 1; i < c.entries; ++i) expected.insert(i);
        EXPECT_EQ(picked, expected) << c.parameter << " " << c.entries;
        engine::Object::DestroyImmediate(animator->GetSceneObject());
    }
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
