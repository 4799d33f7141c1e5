/*
 * Checks when a regenerating currency takes its initial amount, maximum and daily rate from a
 * remote value instead of its own settings. Each test first fetches a value under the currency's
 * remote ID, then makes a pocket and reads the settings back from the definition. A pocket
 * restored from saved data applies a readable value; one created new leaves the settings alone.
 */
#include "economy/currencies/CurrencyDefinitionRegenIntOverridable.h"
#include "economy/currencies/CurrencyPocketRegenInt.h"
#include "economy/currencies/CurrencyPocketRegenIntSO.h"
#include "economy/currencies/RegeneratingCurrencyConfig.h"

#include "persistence/remote/RemoteConfigFetcher.h"

#include "core/data/SInt.h"
#include "core/data/SLong.h"

#include "engine/assets/Asset.h"
#include "platform/sdk/appservices/AppServices.h"
#include "tests/persistence/remote/RemoteTestWorld.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using platform::sdk::appservices::AppServices;
using Vanto::DataStructures::Protected::SInt;
using Vanto::DataStructures::Protected::SLong;

class RegenRemoteOverride : public RemoteTestWorld {
protected:
    RegenRemoteOverride() {
        energy->SetUniqueID("EnergyRegen");
        energy->InitialAmount = 20;
        energy->regenMax = 20;
        energy->regenPerDay = 48;
        energy->remoteDefinition.RemoteId = "energy_config";
    }
    // The server's value has to be in place before the fetch begins. Waits at most four steps,
    // then fails if the fetch is still open.
    void Fetch(const std::string& value) {
        AppServices::SetServerValues({{"energy_config", value}});
        RemoteConfigFetcher::Fetch();
        for (int i = 0; i < 4 && !RemoteConfigFetcher::IsFetchFinished(); ++i) driver.Step();
        ASSERT_TRUE(RemoteConfigFetcher::IsFetchFinished());
    }
    // Passes a saved record, which sets this path apart from creating a new pocket.
    std::shared_ptr<ACurrencyPocket> Restore() {
        return energy->InitCurrencyPocket(
            std::make_shared<CurrencyPocketRegenIntSO>("EnergyRegen", SInt(5), SInt(20), SLong(0)), nullptr);
    }
    // Joins the three settings so that one comparison covers them, as in "20/20/48".
    std::string Designer() const {
        const RegeneratingCurrencyConfig config = energy->ConfigBundle();
        return std::to_string(config.InitialDeposit) + "/" + std::to_string(config.RegenMax) + "/" +
               std::to_string(config.RegenPerDay);
    }

    std::shared_ptr<CurrencyDefinitionRegenIntOverridable> energy =
        engine::Asset::CreateInstance<CurrencyDefinitionRegenIntOverridable>();
};

TEST_F(RegenRemoteOverride, ARestoredPocketTakesTheRemoteAmountMaximumAndRateWhenTheValueReads) {
    const std::map<std::string, std::string> cases{
        {R"({"InitialDeposit":7,"RegenMax":30,"RegenPerDay":96,"DiamondPrice":5})", "7/30/96"},
        {R"({"InitialDeposit":7,"RegenMax":)", "20/20/48"},
        {"", "20/20/48"},
    };
    for (const auto& [remote, expected] : cases) {
        ResetWorld();
        // The same definition serves each case, so its settings are put back; otherwise a 7/30/96
        // could carry over into another case.
        energy->SetConfigBundle(RegeneratingCurrencyConfig{20, 20, 48, 0});
        Fetch(remote);
        ASSERT_NE(std::dynamic_pointer_cast<CurrencyPocketRegenInt>(Restore()), nullptr);
        driver.Step();
        EXPECT_EQ(Designer(), expected) << remote;
    }
}

TEST_F(RegenRemoteOverride, APocketCreatedNewDoesNotAsk) {
    // The same readable value as above, so only the way the pocket is made differs.
    Fetch(R"({"InitialDeposit":7,"RegenMax":30,"RegenPerDay":96,"DiamondPrice":5})");
    ASSERT_NE(energy->CreateNewCurrencyPocket(nullptr), nullptr);
    driver.Step();
    EXPECT_EQ(Designer(), "20/20/48");
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
