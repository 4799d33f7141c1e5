/*
 * Loads a template from the fixture folder, instantiates it and walks the copy's behaviour tree to
 * check that task fields and shared variables came through from data. The children of the root are
 * cast to their concrete task types and their values compared, with one more task nested below the
 * third child. The last part compares the references held by the tree and by a component with the
 * components found on the copy, which would differ if they still pointed into the template.
 */
#include "combat/enemies/SharedTaskTypes.h"

#include "combat/attack/RangedWeapon.h"
#include "combat/enemies/ControlAdditiveAction.h"
#include "combat/enemies/ControlLevitate.h"
#include "combat/enemies/JetpackController.h"
#include "combat/enemies/PickRandomPoint.h"
#include "combat/enemies/PlayAbility.h"
#include "combat/enemies/WhileUnitReady.h"

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/templates/Instantiate.h"
#include "engine/templates/Template.h"
#include "platform/behaviour/BehaviourTree.h"
#include "platform/behaviour/ParentTask.h"
#include "tests/engine/EngineTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using platform::behaviour::BehaviourTree;
using platform::behaviour::ParentTask;

class SharedTaskTypesTest : public engine::test::EngineTest {
protected:
    // Runs before the test body, so the load by the bare name "LiftingOgre" resolves below this
    // folder.
    SharedTaskTypesTest() { engine::Resources::SetAssetsRoot(std::string(QUARNIS_TEST_FIXTURES) + "/combat/enemies"); }
};

TEST_F(SharedTaskTypesTest, TheGamesTasksAndSharedTypesReadFromDataAndBindToTheCopysVariables) {
    const auto original = engine::Resources::Load<engine::Template>("LiftingOgre");
    ASSERT_NE(original, nullptr);
    engine::LogCapture capture; // the tasks find no unit on this object
    engine::SceneObject* ogre = engine::Instantiate(original);
    auto* tree = ogre->GetComponent<BehaviourTree>();
    ASSERT_NE(tree, nullptr);
    auto& root = static_cast<ParentTask&>(*tree->Root());
    // Guards the fixed child indexes 0 to 3 used below; it is a fatal check, so a shorter tree
    // stops the test here.
    ASSERT_EQ(root.ChildCount(), 4);

    // A dynamic_cast to a reference throws std::bad_cast when the task has another type, so a
    // wrong type fails the test without a null check.
    auto& rise = dynamic_cast<ControlLevitate&>(root.Child(0));
    EXPECT_TRUE(rise.UsedAbility.IsBound());
    EXPECT_EQ(rise.UsedAbility.Value(), UnitAbility::Ability3);
    EXPECT_EQ(rise.Ease.Value(), platform::tween::Ease::OutQuad);
    EXPECT_FLOAT_EQ(rise.TargetHeight.Value(), 6.0f);
    EXPECT_TRUE(rise.StopNavigationAgent.Value()) << "the default";

    auto& roar = dynamic_cast<PlayAbility&>(root.Child(1));
    EXPECT_EQ(roar.AbilityType.Value(), UnitAbility::Ability2);
    EXPECT_FALSE(roar.WaitForFinish.Value());

    auto& gate = dynamic_cast<WhileUnitReady&>(root.Child(2));
    auto& pick = dynamic_cast<PickRandomPoint&>(gate.Child(0));
    EXPECT_FLOAT_EQ(pick.RandomOuterRadius.Value(), 0.9f);
    EXPECT_FLOAT_EQ(pick.RandomInnerRadius.Value(), 0.2f);
    EXPECT_FALSE(pick.CenterPosition.HasVariable());

    EXPECT_FALSE(dynamic_cast<ControlAdditiveAction&>(root.Child(3)).ActionState.Value());

    // References inside the copy point at the copy's own objects.
    auto* flame = ogre->GetTransform()->Find("Flame")->GetSceneObject()->GetComponent<engine::ParticleSystem>();
    auto* gun = ogre->GetTransform()->Find("Gun")->GetSceneObject()->GetComponent<RangedWeapon>();
    // These two checks must precede the comparisons: a missing component gives null, which an
    // unset reference could match.
    ASSERT_NE(flame, nullptr);
    ASSERT_NE(gun, nullptr);
    EXPECT_EQ(tree->GetVariable<engine::Ref<Weapon>>("Gun")->Value().Get(), gun);
    EXPECT_EQ(tree->GetVariable<engine::Ref<engine::ParticleSystem>>("Flame")->Value().Get(), flame);
    EXPECT_EQ(tree->GetVariable<std::vector<int>>("Path")->Value(), (std::vector<int>{4, 2}));
    // at() throws on an empty list, so a lost entry fails the test instead of reading out of
    // bounds.
    EXPECT_EQ(ogre->GetComponent<JetpackController>()->particleSystems.at(0).Get(), flame);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
