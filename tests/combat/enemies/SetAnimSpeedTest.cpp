/*
 * Checks that entering an animator state that carries SetAnimSpeed writes one float parameter: the
 * length of the state's clip divided by a default multiplier read from another parameter.
 * MakeAnimator builds a fresh controller and avatar for each row of the table, and the test drives
 * them by calling Play and then running a frame. Rows with no clip or a zero divisor must leave
 * the parameter alone and log a single warning over two entries.
 */
#include "combat/enemies/SetAnimSpeed.h"

#include "engine/core/Log.h"
#include "engine/render/AnimationClip.h"
#include "engine/render/Animator.h"
#include "engine/render/AnimatorController.h"
#include "tests/engine/EngineTest.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

class SetAnimSpeedTest : public engine::test::EngineTest {
protected:
    // An animator resting in "Idle" whose "Attack" state carries the behaviour; the state plays a clip
    // of `clipLength` seconds, or none for 0.
    engine::Animator* MakeAnimator(float clipLength, float defaultMultiplier, const std::string& defName,
                                   const std::string& curName) {
        auto controller = engine::AnimatorController::Create("Attacker");
        controller->AddParameter(defName, engine::AnimatorControllerParameterType::Float);
        controller->AddParameter(curName, engine::AnimatorControllerParameterType::Float);
        engine::AnimatorStateMachine& base = controller->AddLayer("Base").stateMachine;
        base.defaultState = "Idle";
        base.AddState("Idle");
        engine::AnimatorState& attack = base.AddState("Attack");
        if (clipLength > 0.0f) attack.clip = engine::AnimationClip::Create("Swing", clipLength);
        SetAnimSpeed& behaviour = attack.AddBehaviour<SetAnimSpeed>();
        // The second row uses "Base" and "Now", which shows that the parameters are looked up by
        // these names and are not fixed.
        behaviour.m_defMultName = defName;
        behaviour.m_curMultName = curName;
        engine::Animator* animator = engine::SceneObject::Create("Avatar")->AddComponent<engine::Animator>();
        animator->SetController(controller);
        driver.Step();
        animator->SetFloat(defName, defaultMultiplier);
        // No quotient in the table equals 7, so finding 7 later means that nothing was written.
        animator->SetFloat(curName, 7.0f);
        return animator;
    }
};

TEST_F(SetAnimSpeedTest, EnteringTheStateFitsTheCurrentMultiplierToTheNextClip) {
    struct Case {
        float clipLength;
        float defaultMultiplier;
        const char* defName;
        const char* curName;
        float expected;
        bool warns;
    };
    // The first two rows are plain quotients: 2.0 / 0.5 = 4.0 and 1.5 / 3.0 = 0.5.
    const Case cases[] = {
        {2.0f, 0.5f, "DefAttackSpeedMultiplier", "CurAttackSpeedMultiplier", 4.0f, false},
        {1.5f, 3.0f, "Base", "Now", 0.5f, false},
        // Without a next clip, or with a default of 0, the parameter stays as it was.
        {0.0f, 0.5f, "DefAttackSpeedMultiplier", "CurAttackSpeedMultiplier", 7.0f, true},
        {2.0f, 0.0f, "DefAttackSpeedMultiplier", "CurAttackSpeedMultiplier", 7.0f, true},
    };
    for (const Case& c : cases) {
        // Made anew for each row, so warnings from an earlier row are not counted.
        engine::LogCapture capture;
        engine::Animator* animator = MakeAnimator(c.clipLength, c.defaultMultiplier, c.defName, c.curName);
        animator->Play("Attack");
        driver.Step();
        EXPECT_FLOAT_EQ(animator->GetFloat(c.curName), c.expected) << c.curName << " " << c.clipLength;
        // Entering again warns no more.
        animator->Play("Idle");
        // Each Play gets its own frame; without this one the return to Idle might not take effect
        // before Attack is asked for again, and the second entry would go untested.
        driver.Step();
        animator->Play("Attack");
        driver.Step();
        std::size_t warnings = 0;
        for (const engine::LogEntry& entry : capture.Entries()) {
            if (entry.level == engine::LogLevel::Warning && entry.message.starts_with("SetAnimSpeed on 'Avatar'"))
                ++warnings;
        }
        EXPECT_EQ(warnings, c.warns ? 1u : 0u) << c.curName << " " << c.clipLength;
        engine::Object::DestroyImmediate(animator->GetSceneObject());
    }
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
