/*
 * Checks how remote values reach the after-run interstitial rules. The definition names a remote
 * ID and is listed among the assets the remote table updates; finishing the fetch step then either
 * replaces all four members or keeps the authored ones and logs a warning. Each case feeds one
 * text through that path and reads the result back through the definition's getters.
 */
#include "meta/interstitial/AfterRunInterstitialDefinition.h"

#include "persistence/globaldata/GlobalData.h"
#include "persistence/remote/RemoteConfigFetcher.h"
#include "persistence/remote/RemoteConfigGlobalData.h"

#include "tests/engine/EngineTest.h"

#include "engine/assets/Asset.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <memory>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

class AfterRunInterstitialDefinitionTest : public engine::test::EngineTest {};

TEST_F(AfterRunInterstitialDefinitionTest, ARemoteValueReplacesTheRulesAsAWholeOnlyWhenItIsThereAndReads) {
    GlobalData::UseEmptyRegistry();
    auto rules = engine::Asset::CreateInstance<AfterRunInterstitialDefinition>();
    rules->SetName("Rules");
    // Must equal the key of the table entry pushed in the loop, or every case would behave like
    // "no entry".
    rules->interstitialDataRemoteDefinition.RemoteId = "after_run_interstitial";
    auto table = engine::Asset::CreateInstance<RemoteConfigGlobalData>();
    table->UpdatedAssets = {rules};
    GlobalData::RegisterData(table);
    const AfterRunInterstitialData authored{true, 90.0f, 2, 3};
    const struct {
        const char* what;
        const char* value; // none: the table has no entry
        AfterRunInterstitialData expected;
        const char* warning;
    } cases[] = {
        {"every member",
         R"({"enabled":false,"cooldownTime":30.5,"adsCooldown":5,"initialRunCountCooldown":1})",
         {false, 30.5f, 5, 1},
         nullptr},
        // Members the value leaves out take their defaults, not the authored numbers.
        {"one member", R"({"adsCooldown":4})", {false, 0.0f, 4, 0}, nullptr},
        {"no entry", nullptr, authored, "No remote value for 'after_run_interstitial'"},
        {"an empty value", "", authored, "No remote value for 'after_run_interstitial'"},
        {"not JSON", "{", authored, "The remote rules of 'Rules' cannot be read"},
        {"a list", "[true]", authored, "The remote rules of 'Rules' cannot be read"},
        {"a word for a number", R"({"adsCooldown":"many"})", authored, "The remote rules of 'Rules' cannot be read"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A readable value overwrites this data, so it is put back for each case; otherwise "no
        // entry" would find the numbers left by "one member" and not the authored ones.
        rules->interstitialData = authored;
        table->DefaultValues.clear();
        // A null value leaves the table without an entry, while an empty string adds an entry with
        // nothing in it. Both must end in the same warning.
        if (c.value != nullptr) table->DefaultValues.push_back({"after_run_interstitial", c.value});
        // Captured anew for each case and before the finish call, so a warning from an earlier
        // case cannot satisfy this one.
        engine::LogCapture log;
        // Applies the table's default values without any download.
        RemoteConfigFetcher::FinishWithoutFetch();
        EXPECT_EQ(rules->Enabled(), c.expected.enabled);
        EXPECT_FLOAT_EQ(rules->CooldownTime(), c.expected.cooldownTime);
        EXPECT_EQ(rules->AdsCooldown(), c.expected.adsCooldown);
        EXPECT_EQ(rules->InitialRunCountCooldown(), c.expected.initialRunCountCooldown);
        if (c.warning != nullptr) {
            EXPECT_TRUE(log.Contains(c.warning));
        }
    }
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
