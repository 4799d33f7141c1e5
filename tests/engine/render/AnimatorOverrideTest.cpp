/*
 * Plays clips through an override controller, which stands in front of an authored controller and
 * swaps single clips, and checks what the animator then reports. The fixture empties two static
 * logs before each test, and its helper builds a unit that has already had one zero-length update,
 * so a current state exists when a test begins. From there a test sets parameters, calls Update
 * and reads back clip names, lengths, fired events or the watcher's entries. Clips are compared by
 * name, so a replacement must be named differently from the clip it stands in for.
 */
#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/Log.h"
#include "engine/render/Animator.h"
#include "engine/render/AnimatorOverrideController.h"
#include "tests/engine/assets/AssetTest.h"
#include "tests/engine/render/AnimationTestSupport.h"
#include "tests/engine/render/ExpectRefused.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine::test {

// Writes the layer's next and current clips in each enter and update step: "Enter:next=Clip" etc.
class ClipWatcher : public StateMachineBehaviour {
public:
    // Static, because the animator runs its own copies of the behaviours and a test holds no
    // pointer to them. It outlives each test, so the fixture clears it.
    static std::vector<std::string>& Log() {
        static std::vector<std::string> log;
        return log;
    }
    void OnStateEnter(Animator& animator, const AnimatorStateInfo&, int layer) override {
        Write("Enter", animator, layer);
    }
    void OnStateUpdate(Animator& animator, const AnimatorStateInfo&, int layer) override {
        Write("Update", animator, layer);
    }

private:
    // Count and list come from two separate calls, so an entry shows whether they agree: one next
    // clip gives "Enter:next=1/HeavyAttack", none gives "Update:next=0".
    static void Write(const char* step, const Animator& animator, int layer) {
        std::vector<AnimatorClipInfo> infos;
        animator.GetNextAnimatorClipInfo(layer, infos);
        std::string entry = std::string(step) + ":next=" + std::to_string(animator.GetNextAnimatorClipInfoCount(layer));
        for (const AnimatorClipInfo& info : infos) entry += "/" + info.clip->Name();
        Log().push_back(entry);
    }
};

ENGINE_REGISTER_TYPE(ClipWatcher, "Tests.ClipWatcher", "Tests", StateMachineBehaviour);

namespace QUARNIS_FILE_SCOPE {

using ::testing::ElementsAre;

class AnimatorOverrideTest : public AssetTest {
protected:
    AnimatorOverrideTest() {
        AnimationEventLog().clear();
        ClipWatcher::Log().clear();
    }

    // The zero-length update puts every layer into its default state without moving time on. Until
    // a first update an animator has no current state to report.
    Animator* NewUnit(std::shared_ptr<RuntimeAnimatorController> controller) {
        SceneObject* object = SceneObject::Create("Unit");
        object->AddComponent<EventReceiver>();
        auto* animator = object->AddComponent<Animator>();
        animator->SetController(std::move(controller));
        animator->Update(0.0f);
        return animator;
    }
    // A null clip becomes "none", so a gap in the list fails the comparison instead of crashing.
    static std::vector<std::string> Names(const std::vector<std::shared_ptr<AnimationClip>>& clips) {
        std::vector<std::string> names;
        for (const auto& clip : clips) names.push_back(clip ? clip->Name() : "none");
        return names;
    }
    // Reads only the first clip of the current state. A state without a clip gives "none".
    static std::string Playing(const Animator* animator, int layer = 0) {
        const std::vector<AnimatorClipInfo> infos = animator->GetCurrentAnimatorClipInfo(layer);
        return infos.empty() ? "none" : infos[0].clip->Name();
    }
};

// Two seconds long with events at 1.0 s and 1.8 s, so an update from 0.9 s to 1.9 s passes both.
std::shared_ptr<AnimationClip> HeavyAttack() {
    return MakeClip("HeavyAttack", 2.0f, false, {{"PerformAttackByAnim", 1.0f}, {"StopAttackByAnim", 1.8f}});
}

TEST_F(AnimatorOverrideTest, AnOverriddenSlotPlaysItsClipWithItsLengthAndEvents) {
    auto authored = MakeUnitController();
    auto overrides = AnimatorOverrideController::Create("Brute", authored);
    overrides->Set("DefaultAttack", HeavyAttack());
    Animator* animator = NewUnit(overrides);
    EXPECT_THAT(Names(overrides->AnimationClips()),
                ElementsAre("DefaultIdle", "HeavyAttack", "DefaultHit", "DefaultDead"));
    // Overriding must leave the authored controller as it was, since other animators may share it.
    EXPECT_THAT(Names(authored->AnimationClips()),
                ElementsAre("DefaultIdle", "DefaultAttack", "DefaultHit", "DefaultDead"));

    animator->SetBool("Shoot", true);
    // This update takes the transition and leaves the new state at time 0, so the next two updates
    // reach 0.9 s and 1.9 s.
    animator->Update(0.02f);
    EXPECT_EQ(Playing(animator), "HeavyAttack");
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).length, 2.0f);
    animator->Update(0.9f);
    EXPECT_TRUE(AnimationEventLog().empty()); // the authored clip's event at 0.2 is not played
    animator->Update(1.0f);
    EXPECT_THAT(AnimationEventLog(), ElementsAre("PerformAttackByAnim", "StopAttackByAnim"));

    // None brings the authored clip back, at once.
    overrides->Set("DefaultAttack", nullptr);
    EXPECT_EQ(overrides->OverridesCount(), 0);
    // Compares pointers, not names: the slot must give back the very clip the authored controller
    // holds.
    EXPECT_EQ(overrides->Get("DefaultAttack"), authored->AnimationClips()[1]);
    // No Update stands between Set and these checks, so clip and length must follow the override
    // as soon as it changes.
    EXPECT_EQ(Playing(animator), "DefaultAttack");
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).length, 1.0f);
    EXPECT_THAT(Names(overrides->AnimationClips()),
                ElementsAre("DefaultIdle", "DefaultAttack", "DefaultHit", "DefaultDead"));
}

TEST_F(AnimatorOverrideTest, SlotsAreTheAuthoredClipNames) {
    auto overrides = AnimatorOverrideController::Create("Brute", MakeUnitController());
    EXPECT_EQ(overrides->Get("DefaultDead")->Name(), "DefaultDead");
    // A slot is found by the name of the authored clip, never by the name of its replacement. Get
    // answers null for an unknown slot, and Set logs a message and stores nothing.
    EXPECT_EQ(overrides->Get("HeavyAttack"), nullptr);
    LogCapture capture;
    overrides->Set("HeavyAttack", HeavyAttack());
    EXPECT_EQ(overrides->OverridesCount(), 0);
    EXPECT_TRUE(capture.Contains("'HeavyAttack' is no clip of its controller"));

    // A new controller keeps only the slots it has.
    overrides->Set("DefaultDead", HeavyAttack());
    overrides->Set("DefaultIdle", HeavyAttack());
    auto other = AnimatorController::Create("Other");
    other->AddLayer("Base").stateMachine.AddState("Idle", MakeClip("DefaultIdle", 1.0f, true));
    overrides->SetController(other);
    // Two slots were filled, DefaultDead and DefaultIdle, but the new controller has only a
    // DefaultIdle clip, so one is left. The assert guards the index on the next line.
    ASSERT_EQ(overrides->OverridesCount(), 1);
    EXPECT_EQ(overrides->Overrides()[0].original, "DefaultIdle");
}

TEST_F(AnimatorOverrideTest, DuringAnEnterStepTheNextClipIsTheEnteredStatesClip) {
    auto authored = MakeUnitController();
    // Has to come before NewUnit, because the animator copies the behaviours when it is given the
    // controller.
    authored->Layers()[0].stateMachine.states[1].AddBehaviour<ClipWatcher>();
    auto overrides = AnimatorOverrideController::Create("Brute", authored);
    overrides->Set("DefaultAttack", HeavyAttack());
    Animator* animator = NewUnit(overrides);
    EXPECT_EQ(animator->GetNextAnimatorClipInfoCount(0), 0);
    animator->SetBool("Shoot", true);
    animator->Update(0.02f); // by a transition
    // The explicit time 0 restarts a state that is already playing. Without it Play would carry on
    // and no second Enter would be logged.
    animator->Play("Attack", 0, 0.0f);
    animator->Update(0.02f); // by Play
    // Each update runs Enter and then Update for the new state, and the next clip is already gone
    // by the second step.
    EXPECT_THAT(ClipWatcher::Log(),
                ElementsAre("Enter:next=1/HeavyAttack", "Update:next=0", "Enter:next=1/HeavyAttack", "Update:next=0"));
    EXPECT_EQ(animator->GetNextAnimatorClipInfoCount(0), 0);
    EXPECT_EQ(Playing(animator), "HeavyAttack");
    EXPECT_EQ(animator->GetCurrentAnimatorClipInfoCount(animator->GetLayerIndex("Dead")), 0); // Alive has no clip
}

TEST_F(AnimatorOverrideTest, ResettingBoolsLeavesFloatsIntsAndTriggersAlone) {
    Animator* animator = NewUnit(MakeUnitController());
    animator->SetBool("Move", false);
    animator->SetBool("Shoot", true);
    animator->SetFloat("Speed", 3.0f);
    animator->SetInteger("Pose", 2);
    animator->SetTrigger("Hit");
    // Bools go back to their defaults, not to false: Move was set to false and returns to true,
    // Shoot returns to false.
    animator->ResetBools();
    EXPECT_TRUE(animator->GetBool("Move"));
    EXPECT_FALSE(animator->GetBool("Shoot"));
    EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 3.0f);
    EXPECT_EQ(animator->GetInteger("Pose"), 2);
    // GetBool also reads triggers, so this shows that Hit is still waiting to be used.
    EXPECT_TRUE(animator->GetBool("Hit"));
}

TEST_F(AnimatorOverrideTest, OverrideControllersLoadFromData) {
    auto overrides = Resources::Load<AnimatorOverrideController>("render/HeavyUnit");
    ASSERT_TRUE(overrides);
    Animator* animator = NewUnit(overrides);
    // The animator reports the override controller itself, not the controller beneath it.
    EXPECT_EQ(animator->Controller(), overrides);
    EXPECT_EQ(overrides->Get("Attack")->Name(), "HeavyAttack");
    animator->SetBool("Shoot", true);
    animator->Update(0.02f);
    EXPECT_EQ(Playing(animator), "HeavyAttack");
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).length, 2.0f);
    // An unknown slot in data makes the load fail, while the same mistake made through Set only
    // logs a message.
    ExpectRefused("render/BadOverrideSlot", "overrides[1].original", "'Attak' is no clip of controller");
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace engine::test
