// The check of the shipped looks (dynamic materials, their animators, sweeps, view switches and
// presets), and a broken copy of each kind of reference it checks.
#include "tests/app/ContentProblem.h"
#include "tests/app/VisualContentCheck.h"

#include "tests/app/AssetsCopy.h"

#include "engine/assets/Resources.h"
#include "tests/engine/EngineTest.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

namespace fs = std::filesystem;

using ShippedVisualContent = engine::test::EngineTest;

// Each problem becomes its own non-fatal failure, so a single run lists them together, and an
// empty result passes without an assertion being made.
TEST_F(ShippedVisualContent, EveryShippedDynamicMaterialAnimatorAndSwitchFindsWhatItDrives) {
    engine::Resources::SetAssetsRoot(AssetsCopy::Shipped());
    for (const ContentProblem& problem : VisualContentCheck::Check())
        ADD_FAILURE() << problem.file << ": " << problem.field << ": " << problem.message;
}

using BrokenLook = BrokenContentCopy;

// TEST_P needs both bases: the engine fixture, as in the plain test above, and the parameter
// interface that hands one BrokenLook to each run.
class ShippedVisualsBroken : public engine::test::EngineTest, public ::testing::WithParamInterface<BrokenLook> {};

TEST_P(ShippedVisualsBroken, GivesOneProblemNamingTheFileAndTheField) {
    const BrokenLook& look = GetParam();
    // The copy is named after the case, and it is broken before the root is switched to it, so the
    // check reads the files in their broken state.
    const AssetsCopy assets("visuals_" + look.name);
    if (look.pointer.empty()) {
        // fs::remove returns false for a file that was not there, so a mistyped path stops the
        // case here instead of running the check on an unbroken copy.
        ASSERT_TRUE(fs::remove(assets.File(look.file))) << assets.File(look.file);
    } else {
        ASSERT_TRUE(assets.Change(look.file, look.pointer, look.value)) << look.pointer;
    }
    engine::Resources::SetAssetsRoot(assets.Root());
    const std::vector<ContentProblem> problems = VisualContentCheck::Check();
    // No problem means the break went unseen; two or more mean it was reported more than once or
    // upset something else. The assertion has to be fatal because problems[0] is read below, and
    // its own message must allow for an empty list.
    ASSERT_EQ(problems.size(), 1u) << (problems.empty() ? "" : problems[0].file + ": " + problems[0].field);
    EXPECT_EQ(problems[0].file, look.wantedFile) << problems[0].message;
    EXPECT_EQ(problems[0].field, look.wantedField) << problems[0].message;
    EXPECT_FALSE(problems[0].message.empty());
}

const std::string kLevelUp = "Windows/LevelUp";
// A JSON pointer, counted from zero: the root's third child, then that one's first child, which
// the wanted fields call LevelUp/Panel/Card0. Appending "/2" picks its third component, the
// dynamic material.
const std::string kCard = "/root/children/2/children/0/components";
const std::string kShine = "Lumetra.Framework.Visuals.DynamicMaterial.Animator.Shiny.ShinyAnimator";

// Replacing a component with a plain text, rather than taking it out, keeps the components after
// it at their indexes.
INSTANTIATE_TEST_SUITE_P(
    Kinds, ShippedVisualsBroken,
    ::testing::Values(
        // A card's components: image, skill display, dynamic material, sweep, the sweep's switch.
        BrokenLook{"SweepWithoutDynamicMaterial", kLevelUp, kCard + "/2", R"({"$type": "Engine.UI.Text"})", kLevelUp,
                   "LevelUp/Panel/Card0#" + kShine},
        BrokenLook{"SwitchWithoutSweep", kLevelUp, kCard + "/3", R"({"$type": "Engine.UI.Text"})", kLevelUp,
                   "LevelUp/Panel/Card0#Quarnis.ShinyAnimatorBehaviour"},
        BrokenLook{"DynamicMaterialWithNothingToDraw", kLevelUp, kCard + "/0", R"({"$type": "Engine.UI.Text"})",
                   kLevelUp, "LevelUp/Panel/Card0#Lumetra.Framework.Visuals.DynamicMaterial.DynamicMaterial"},
        BrokenLook{"CustomSweepWithoutTexture", kLevelUp, kCard + "/3/_ShinyType", "4", kLevelUp,
                   "LevelUp/Panel/Card0#" + kShine + ".CustomTexture"},
        BrokenLook{"SweepTextureThatDoesNotResolve", kLevelUp, kCard + "/3",
                   R"({"$type": ")" + kShine + R"(", "ShinyTexture": "Art/Textures/Gone"})", kLevelUp,
                   "LevelUp/Panel/Card0#" + kShine + ".ShinyTexture"},
        BrokenLook{"PulseSwitchWithoutAnimator", kLevelUp, "/root/children/3/components/3",
                   R"({"$type": "Engine.UI.Text"})", kLevelUp,
                   "LevelUp/ReRoll#Quarnis.TransformAnimatorUltimateBehaviour"},
        BrokenLook{"PresetMaterialWithoutShaderFile", "Materials/Default/Alpha", "/shader", R"("DynamicMaterial/Gone")",
                   "Materials/Default/Alpha", "shader"},
        BrokenLook{"LightTextureMissing", "Art/Textures/ShinyTop", "", "", "Art/Textures/ShinyTop", ""}));

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
