// Level prices: the row of a level, the last row beyond the table, the later of two rows, the material
// invested, and the remote tables: the specific binding first, then the default one, refusing tables
// without rows or with a negative price.
#include "equipment/items/UpgradePricingDefinition.h"
#include "tests/persistence/globaldata/RegistryOptionalScope.h"

#include "persistence/globaldata/GlobalData.h"
#include "persistence/remote/RemoteConfigFetcher.h"
#include "persistence/remote/RemoteConfigGlobalData.h"

#include "tests/engine/EngineTest.h"

#include "engine/assets/Asset.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

class UpgradePricingTest : public engine::test::EngineTest {
protected:
    RegistryOptionalScope registryOptional; // the fixture registers its global data in code
    // A row holds the level, the material and the gold, in that order. There is no row for level
    // 1, and the rows begin with the price of reaching level 2.
    UpgradePricingTest() { pricing->pricing = {{2, 3, 100}, {3, 4, 200}, {4, 5, 300}}; }

    // Turns the two output parameters into a pair of material and gold that can be compared in one
    // go. Both start at zero, so a call that wrote nothing would show as a free level.
    std::pair<int, int> Price(int level) const {
        int material = 0, gold = 0;
        pricing->GetPricingForLevel(level, material, gold);
        return {material, gold};
    }

    // Created by its initialiser, which runs before the constructor's body, so the body can fill
    // the table although this member is declared below it.
    std::shared_ptr<UpgradePricingDefinition> pricing = engine::Asset::CreateInstance<UpgradePricingDefinition>();
};

// The price of a level falls back to the last row, but the sum does not repeat that row: up to
// level 6 it is 3 + 4 + 5 = 12, with nothing added for level 6 itself. Up to level 3 it is 3 + 4 =
// 7, and level 1 has cost nothing.
TEST_F(UpgradePricingTest, ALevelCostsItsRowAndLevelsBeyondTheTableItsLastRow) {
    EXPECT_EQ(Price(3), std::make_pair(4, 200));
    EXPECT_EQ(Price(6), std::make_pair(5, 300));
    EXPECT_EQ(pricing->GetSumMaterials(6), 12);
    EXPECT_EQ(pricing->GetSumMaterials(3), 7);
    EXPECT_EQ(pricing->GetSumMaterials(1), 0);
    // A second row for level 3, put at the end. Its different numbers show which of the two is
    // used.
    pricing->pricing.push_back({3, 9, 900});
    EXPECT_EQ(Price(3), std::make_pair(9, 900)) << "of two rows for one level the later wins";
}

struct RemoteCase {
    const char* name;
    // No value means that the key is missing from the remote text, which is different from "[]", a
    // table that is there but has no rows.
    std::optional<std::string> specific;
    std::optional<std::string> fallback;
    std::pair<int, int> level2; // the price of level 2 afterwards
    int warnings;
};

class RemotePricing : public UpgradePricingTest, public ::testing::WithParamInterface<RemoteCase> {};

// The designers' table from the fixture is in place first, so a price of 3 and 100 for level 2
// afterwards means that no remote table was taken.
TEST_P(RemotePricing, ReplacesTheTableOnlyWithARemoteTableItAccepts) {
    const RemoteCase& c = GetParam();
    // Both bindings read the same remote value and differ only in the key below it, so one JSON
    // object can serve both.
    pricing->specificRemotePricingDefinition.RemoteId = "item_pricing";
    pricing->specificRemotePricingDefinition.RemoteKeyTree = {"Weapon"};
    pricing->defaultRemotePricingDefinition.RemoteId = "item_pricing";
    pricing->defaultRemotePricingDefinition.RemoteKeyTree = {"Default"};
    std::string value = "{";
    if (c.specific) value += "\"Weapon\":" + *c.specific;
    // The comma is needed only between two entries. With neither table the value becomes "{}",
    // which is still valid JSON.
    if (c.specific && c.fallback) value += ",";
    if (c.fallback) value += "\"Default\":" + *c.fallback;
    value += "}";
    auto table = engine::Asset::CreateInstance<RemoteConfigGlobalData>();
    // Lists the pricing among the assets that receive remote values, and the values to use when
    // nothing was fetched. The table must be registered before the fetcher finishes.
    table->UpdatedAssets = {pricing};
    table->DefaultValues = {{"item_pricing", value}};
    GlobalData::RegisterData(table);
    // Capturing starts just before the values are applied, so the warnings counted below come from
    // that step.
    engine::LogCapture log;
    // Ends the fetch without any network, which makes the default values above the ones that reach
    // the pricing.
    RemoteConfigFetcher::FinishWithoutFetch();
    EXPECT_EQ(Price(2), c.level2);
    // Counts by the tag in the message, so that log lines from elsewhere do not change the result.
    int warnings = 0;
    for (const engine::LogEntry& entry : log.Entries())
        warnings += entry.message.find("[UpgradePricingDefinition]") != std::string::npos ? 1 : 0;
    EXPECT_EQ(warnings, c.warnings);
}

// A refused specific table does not end the search: with "[]" for both, each is refused in turn,
// which makes two warnings. A missing table makes none. In the last row the material price of 1 is
// fine, but the coin price of -5 refuses the whole table, so the 1 must not show up either.
INSTANTIATE_TEST_SUITE_P(
    Tables, RemotePricing,
    ::testing::Values(
        RemoteCase{"SpecificFirst",
                   R"([{"level":2,"materialPrice":7,"coinPrice":70}])",
                   R"([{"level":2,"materialPrice":8,"coinPrice":80}])",
                   {7, 70},
                   0},
        RemoteCase{"ThenTheDefault", std::nullopt, R"([{"level":2,"materialPrice":8,"coinPrice":80}])", {8, 80}, 0},
        RemoteCase{"NeitherKeepsTheDesigners", std::nullopt, std::nullopt, {3, 100}, 0},
        RemoteCase{"AnEmptyTableIsRefused", "[]", "[]", {3, 100}, 2},
        RemoteCase{
            "ANegativePriceIsRefused", R"([{"level":2,"materialPrice":1,"coinPrice":-5}])", std::nullopt, {3, 100}, 1}),
    [](const ::testing::TestParamInfo<RemoteCase>& info) { return std::string(info.param.name); });

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
