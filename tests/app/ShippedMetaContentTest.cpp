// The meta game's content check over the shipped assets, and a broken copy of each kind of place it
// checks.
#include "tests/app/ContentProblem.h"
#include "tests/app/MetaContentCheck.h"

#include "tests/app/AssetsCopy.h"

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "tests/engine/EngineTest.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using ShippedMetaContent = engine::test::EngineTest;

// The fixture is plain EngineTest, so the assets root has to be set before Check reads anything.
// ADD_FAILURE is not fatal, so one run lists every problem with its file, field and message, and
// the test passes only when Check returns an empty list.
TEST_F(ShippedMetaContent, TheWindowsSeasonDaysStagesWheelsAndChestsResolve) {
    engine::Resources::SetAssetsRoot(AssetsCopy::Shipped());
    for (const ContentProblem& problem : MetaContentCheck::Check())
        ADD_FAILURE() << problem.file << ": " << problem.field << ": " << problem.message;
}

using BrokenMetaCopy = BrokenContentCopy;

// Each parameter carries a single edit together with the file and field where its problem is
// expected.
class ShippedMetaBroken : public engine::test::EngineTest, public ::testing::WithParamInterface<BrokenMetaCopy> {};

// The case breaks one value in its own copy of the assets and wants exactly one problem back, so
// it fails both when the check misses the fault and when one fault sets off a second report.
TEST_P(ShippedMetaBroken, GivesOneProblemNamingTheFileAndTheField) {
    const BrokenMetaCopy& copy = GetParam();
    const AssetsCopy assets("meta_" + copy.name);
    // This stops the case if the edit was not made, since the assertions below mean nothing on an
    // unchanged copy.
    ASSERT_TRUE(assets.Change(copy.file, copy.pointer, copy.value)) << copy.pointer;

    // The root moves to the copy only after the edit, so Check runs against the changed file.
    engine::Resources::SetAssetsRoot(assets.Root());
    engine::LogCapture log;
    const std::vector<ContentProblem> problems = MetaContentCheck::Check();
    // This is fatal because the lines below index problems[0], and the failure text tests for an
    // empty list for the same reason.
    ASSERT_EQ(problems.size(), 1u) << (problems.empty() ? "" : problems[0].file + ": " + problems[0].field);
    // The file is matched as a substring, so a longer path containing "Chests/Small" passes, while
    // the field must be equal down to its index.
    EXPECT_THAT(problems[0].file, ::testing::HasSubstr(copy.wantedFile)) << problems[0].message;
    EXPECT_EQ(problems[0].field, copy.wantedField) << problems[0].message;
    EXPECT_FALSE(problems[0].message.empty());
}

const std::string kSeason = "BattlePass/UniversalSeason";
// This is the pointer form of a place that the wanted fields write with dots and brackets: kTiers
// + "/1/tier" is reported as definition.tierDefinitions[1].tier, with both indexes counting from
// 0.
const std::string kTiers = "/definition/tierDefinitions";
const std::string kDays = "DailyRewards/DailyRewardsDefinition";

// The value column is JSON text, so a string brings its own quotes ("\"Tier9\"") while 5, null and
// [] stand bare. The wanted field usually mirrors the pointer, but two chest rows expect the
// problem one level up: the change at RewardDefinitions/1/id is reported on RewardDefinitions, and
// the one at RewardDefinitions on ChestDropDefinition. The first column becomes the test's name
// suffix, so it must be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Kinds, ShippedMetaBroken,
    ::testing::Values(
        BrokenMetaCopy{"TierOutOfOrder", kSeason, kTiers + "/1/tier", "5", kSeason,
                       "definition.tierDefinitions[1].tier"},
        BrokenMetaCopy{"TierWithoutKills", kSeason, kTiers + "/0/requiredKilledEnemies", "0", kSeason,
                       "definition.tierDefinitions[0].requiredKilledEnemies"},
        BrokenMetaCopy{"TierWithoutPassReward", kSeason, kTiers + "/2/passReward", "null", kSeason,
                       "definition.tierDefinitions[2].passReward"},
        BrokenMetaCopy{"SeasonWithoutLength", kSeason, "/definition/duration", R"({"_timeSpan": "00:00:00"})", kSeason,
                       "definition.duration"},
        BrokenMetaCopy{"DayRewardWithoutCurrency", kDays, "/dailyRewards/0/_currencyDefinition", "null", kDays,
                       "dailyRewards[0]._currencyDefinition"},
        BrokenMetaCopy{"StageRewardOfAMissingCurrency", "StageRewards/MagicForest",
                       "/definitions/1/Reward/_currencyDefinition", "\"Currencies/Nope\"", "StageRewards/MagicForest",
                       "definitions[1].Reward._currencyDefinition"},
        BrokenMetaCopy{"WheelSegmentWithoutRewards", "LuckyWheels/StartFree", "/segmentDefinitions/0/rewards", "[]",
                       "LuckyWheels/StartFree", "segmentDefinitions[0].rewards"},
        BrokenMetaCopy{"ChestTableOfAnUnknownTier", "Chests/Novice", "/ChestDropDefinition/RewardDefinitions/2/id",
                       "\"Tier9\"", "Chests/Novice", "ChestDropDefinition.RewardDefinitions[2].id"},
        BrokenMetaCopy{"ChestTableWithoutTheSecondWorld", "Chests/Medium",
                       "/ChestDropDefinition/RewardDefinitions/1/id", "\"\"", "Chests/Medium",
                       "ChestDropDefinition.RewardDefinitions"},
        BrokenMetaCopy{"ChestWithoutATable", "Chests/Small", "/ChestDropDefinition/RewardDefinitions", "[]",
                       "Chests/Small", "ChestDropDefinition"},
        BrokenMetaCopy{"ChestOfferWithoutUnlockTime", "Offers/ChestOffers", "/chestOffers/0/UnlockTime", "0",
                       "Offers/ChestOffers", "chestOffers[0].UnlockTime"},
        BrokenMetaCopy{"LadderOfAMissingChest", "Managers/TimedChests", "/root/components/0/SmallSupplyOffer",
                       "\"timed_chest_nope\"", "Managers/TimedChests", "root.components[0].SmallSupplyOffer"},
        BrokenMetaCopy{"TableOfAMissingChest", "Managers/TimedChests",
                       "/root/components/0/ChestWithDropChancesWithoutLarge/1/offerName", "\"timed_chest_nope\"",
                       "Managers/TimedChests", "root.components[0].ChestWithDropChancesWithoutLarge[1].offerName"},
        BrokenMetaCopy{"WindowWithoutItsTemplate", "Windows/Definitions/BattlePassSkipTier", "/ResourcePath",
                       "\"Windows/Nope\"", "Windows/Definitions/BattlePassSkipTier", "ResourcePath"}),
    [](const ::testing::TestParamInfo<BrokenMetaCopy>& info) { return info.param.name; });

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
