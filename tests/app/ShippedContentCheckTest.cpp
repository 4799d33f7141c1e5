// The content check over the shipped assets, and a broken copy of each kind of reference it checks.
#include "tests/app/WorldContentCheck.h"

#include "tests/app/AssetsCopy.h"

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "tests/engine/EngineTest.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

namespace fs = std::filesystem;

// Points the engine's assets root at a content tree, runs WorldContentCheck over its worlds and a
// list of trigger prefabs, and judges the problems that come back. The intact tree has to give
// none. The parameterised test then builds a private copy for each BrokenCopy row, damages it,
// moves the root to that copy and expects a single problem at the row's file and field. The root
// has to be set before the check runs, since the check is given paths relative to it. Covering
// another kind of reference takes one more row and no new test code.
const fs::path kAssets = AssetsCopy::Shipped();
// Trigger prefabs are handed to the check by path. The TriggerThatOpensNoWindow row damages this
// same prefab, so the list and that row have to change together.
const std::vector<std::string> kTriggers = {"Windows/Triggers/Reinforcement"};

using ShippedContent = engine::test::EngineTest;

TEST_F(ShippedContent, TheWorldsRoomsUnitsAndWindowsReferToWhatExists) {
    engine::Resources::SetAssetsRoot(kAssets);
    // Adds a failure per problem instead of stopping at the first, so one run lists everything
    // that is wrong in the content.
    for (const ContentProblem& problem : WorldContentCheck::Check("Worlds/GameWorlds", kTriggers))
        ADD_FAILURE() << problem.file << ": " << problem.field << ": " << problem.message;
}

// A broken copy of the shipped content: one file changed at one place (or removed), and the one
// problem it gives.
struct BrokenCopy {
    // Serves as the test's name suffix and as part of the copy's name, so it has to be unique
    // among the rows and keep to letters, digits and underscores, as GoogleTest demands.
    std::string name;
    std::string file;    // changed, under the assets root, without ".json"
    std::string pointer; // the member changed, as a JSON pointer; "" removes the file
    // JSON text, so a string carries its own quotes: "\"Desert\"" sets a string, while null, []
    // and 6 go in bare. Not read when the file is removed.
    std::string value;   // its new value, as JSON
    // Matched as a part of the reported path, whereas wantedField has to match in full. An empty
    // wantedField means the problem is about the file as a whole.
    std::string wantedFile;
    std::string wantedField;
    std::string strayCopyOf; // a file copied to "Worlds/UnitReferences/Stray" first, or ""
};

// GoogleTest finds this by argument-dependent lookup and prints the row's name where it would
// otherwise dump the struct's bytes.
void PrintTo(const BrokenCopy& copy, std::ostream* out) { *out << copy.name; }

class ShippedWorldsBroken : public engine::test::EngineTest, public ::testing::WithParamInterface<BrokenCopy> {};

TEST_P(ShippedWorldsBroken, GivesOneProblemNamingTheFileAndTheField) {
    const BrokenCopy& copy = GetParam();
    const AssetsCopy assets("worlds_" + copy.name);
    // The stray file lets a row refer to something that exists on disk and still has to be
    // reported. copy_file throws if the target is already there, so "Stray" must not be a shipped
    // name.
    if (!copy.strayCopyOf.empty())
        fs::copy_file(assets.File(copy.strayCopyOf), assets.File("Worlds/UnitReferences/Stray"));
    // In JSON Pointer an empty string means the whole document; here it is taken as the mark for
    // removal, so a row cannot replace a file's entire content.
    if (copy.pointer.empty()) {
        // remove returns false for a path that does not exist, so a row with an outdated file name
        // stops here instead of checking an undamaged copy.
        ASSERT_TRUE(fs::remove(assets.File(copy.file))) << assets.File(copy.file);
    } else {
        ASSERT_TRUE(assets.Change(copy.file, copy.pointer, copy.value)) << copy.pointer;
    }

    // Moved after the damage is done, so the check reads the files in their changed state.
    engine::Resources::SetAssetsRoot(assets.Root());
    engine::LogCapture log;
    const std::vector<ContentProblem> problems = WorldContentCheck::Check("Worlds/GameWorlds", kTriggers);
    // More than one problem fails too: a single fault must not set off follow-up reports. It is an
    // ASSERT because the lines below index problems[0], and the message guards the empty case for
    // the same reason.
    ASSERT_EQ(problems.size(), 1u) << (problems.empty() ? "" : problems[0].file + ": " + problems[0].field);
    EXPECT_THAT(problems[0].file, ::testing::HasSubstr(copy.wantedFile)) << problems[0].message;
    EXPECT_EQ(problems[0].field, copy.wantedField) << problems[0].message;
    EXPECT_FALSE(problems[0].message.empty());
}

const std::string kFlow = "Worlds/MagicForest/Flow";

// The wanted field names where the fault shows, which can differ from the member changed: setting
// /waveVariants/0/index to 4 is reported at flow[3]. Where they agree, only the notation differs:
// /bossVariants/0/variants/0/variant becomes bossVariants[0].variants[0].variant. Pointers such as
// /root/components/3 count positions in the shipped prefab, so reordering its components changes
// what a row damages.
INSTANTIATE_TEST_SUITE_P(
    Kinds, ShippedWorldsBroken,
    ::testing::Values(BrokenCopy{"BossRoomWithoutLink", kFlow, "/bossVariants/1/index", "6", kFlow, "flow[7]", ""},
                      BrokenCopy{"WaveLinkForAnotherRoom", kFlow, "/waveVariants/0/index", "4", kFlow, "flow[3]", ""},
                      BrokenCopy{"BossLinkToACombatRoom", kFlow, "/bossVariants/0/variants/0/variant",
                                 "\"Worlds/MagicForest/Variants/MagicForest_Combat_1\"", kFlow,
                                 "bossVariants[0].variants[0].variant", ""},
                      BrokenCopy{"WorldWithoutFlow", "Worlds/HardWorld0", "/levelFlowDefinition", "null",
                                 "Worlds/HardWorld0", "levelFlowDefinition", ""},
                      BrokenCopy{"VariantTemplateMissing", "VariantPrefabs/MagicForest_Combat_2", "", "",
                                 "VariantPrefabs/MagicForest_Combat_2", "", ""},
                      BrokenCopy{"VariantWithoutLevelVariant", "VariantPrefabs/MagicForest_Boss", "/root/components",
                                 "[]", "VariantPrefabs/MagicForest_Boss", "LevelVariant", ""},
                      BrokenCopy{"LayoutWithoutGraph", "LevelPrefabs/ForestArena", "/root/components/0/pathGraph",
                                 "null", "LevelPrefabs/ForestArena", "pathGraph", ""},
                      BrokenCopy{"LayoutWithoutMapRoot", "LevelPrefabs/TutorialRoom", "/root/components/0/mapRoot",
                                 "null", "LevelPrefabs/TutorialRoom", "mapRoot", ""},
                      BrokenCopy{"WaveRoomWithoutTriggers", "VariantPrefabs/MagicForest_Wave",
                                 "/root/components/0/segmentsSetup/waveTriggers", "null",
                                 "VariantPrefabs/MagicForest_Wave", "segmentsSetup.waveTriggers", ""},
                      BrokenCopy{"SpawnerOfAnUnknownGroup", "VariantPrefabs/MagicForest_Combat_1",
                                 "/root/children/1/children/0/components/0/unitGroup", "\"Desert\"",
                                 "VariantPrefabs/MagicForest_Combat_1", "Enemies/Spawner_0#RandomUnitSpawner.unitGroup",
                                 ""},
                      BrokenCopy{"DispersionWithoutUnits", "Worlds/MagicForest/Dispersion", "/unitsGroups/0/units",
                                 "[]", "Worlds/MagicForest/Dispersion", "unitsGroups", ""},
                      BrokenCopy{"DispersionUnitThatDoesNotResolve", "Worlds/MagicForest/Dispersion",
                                 "/unitsGroups/0/units/1/unitReference", "\"Worlds/UnitReferences/Stray\"",
                                 "Worlds/MagicForest/Dispersion", "unitsGroups[0].units[1].unitReference",
                                 "Worlds/UnitReferences/Bomber"},
                      BrokenCopy{"WindowWithoutTemplate", "Windows/Definitions/Revive", "/ResourcePath",
                                 "\"Windows/Missing\"", "Windows/Definitions/Revive", "ResourcePath", ""},
                      BrokenCopy{"TriggerThatOpensNoWindow", "Windows/Triggers/Reinforcement",
                                 "/root/components/3/windowDefinition", "null", "Windows/Triggers/Reinforcement",
                                 "windowDefinition", ""}),
    [](const ::testing::TestParamInfo<BrokenCopy>& info) { return info.param.name; });

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
