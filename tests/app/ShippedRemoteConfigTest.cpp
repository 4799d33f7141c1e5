// The shipped start-up reads the data folder's app-services script at every start: its remote values
// reach the game (the energy's regeneration), a missing script means the defaults, and a damaged one
// is one warning naming it, with the defaults; without a script nothing else is logged above
// information, a second start over the first's save included.
#include "economy/currencies/BackendCurrencyDefinitionRegenInt.h"

#include "persistence/remote/RemoteConfigFetcher.h"
#include "persistence/startup/Game.h"
#include "persistence/startup/LoaderSettings.h"
#include "tests/persistence/StorageTest.h"
#include "tests/services/support/ConsentAnswered.h"
#include "tests/view/backend/RegistrationDeclined.h"

#include "engine/assets/Resources.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/scenes/SceneManager.h"
#include "platform/sdk/appservices/AppServices.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using platform::sdk::appservices::AppServices;

struct ScriptCase {
    const char* name;
    std::optional<std::string> script;
    int regenMax;
    bool warned;
};

class ShippedRemoteConfig : public StorageTest, public ::testing::WithParamInterface<ScriptCase> {
protected:
    ShippedRemoteConfig() {
        engine::Resources::SetAssetsRoot(std::string(QUARNIS_TEST_FIXTURES) + "/../../assets");
        engine::Application::SetIsPlaying(true);
    }
    ~ShippedRemoteConfig() override { engine::Application::SetIsPlaying(false); }
};

TEST_P(ShippedRemoteConfig, TheAppServicesScriptOfTheDataFolderIsReadAtStartUp) {
    if (GetParam().script) WriteBytes(AppServices::kScriptFileName, *GetParam().script);
    engine::LogCapture log;
    // A saved pocket takes the remote values when it is read: the second start, over the first's save.
    quarnis::test::AnswerConsentQuestions();
    quarnis::test::DeclineRegistrationOffers();
    engine::SceneManager::LoadScene(LoaderSettings::MasterScene(), engine::LoadSceneMode::Single);
    driver.Run(120);
    Game::RebootGame();
    driver.Run(120);
    EXPECT_TRUE(RemoteConfigFetcher::IsFetchFinished());
    const auto energy = engine::Resources::Load<BackendCurrencyDefinitionRegenInt>("Currencies/Energy");
    ASSERT_NE(energy, nullptr);
    EXPECT_EQ(energy->ConfigBundle().RegenMax, GetParam().regenMax);
    std::size_t warnings = 0;
    for (const engine::LogEntry& entry : log.Entries()) {
        if (entry.message.find(AppServices::kScriptFileName) != std::string::npos) {
            ++warnings;
            EXPECT_EQ(entry.level, engine::LogLevel::Warning) << entry.message;
        } else if (!GetParam().script) {
            // Nothing else: every remote value the start-up asks for has a shipped default.
            EXPECT_TRUE(entry.level == engine::LogLevel::Info || entry.level == engine::LogLevel::Log) << entry.message;
        }
    }
    EXPECT_EQ(warnings, GetParam().warned ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Scripts, ShippedRemoteConfig,
    ::testing::Values(
        ScriptCase{
            "ChangedValue",
            R"({"values": {"energy_config": "{\"InitialDeposit\":20,\"RegenMax\":35,\"RegenPerDay\":48,\"DiamondPrice\":0}"}})",
            35, false},
        ScriptCase{"NoScript", std::nullopt, 20, false},
        ScriptCase{"DamagedScript", std::string(R"({"values": )"), 20, true}),
    [](const ::testing::TestParamInfo<ScriptCase>& info) { return std::string(info.param.name); });

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
