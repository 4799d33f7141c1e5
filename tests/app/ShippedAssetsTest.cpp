/*
 * The test loads the assets the game ships with, rather than test-made ones, and passes when the
 * settings registry, the current skin and the English terms are found and nothing at all was
 * logged.
 */
#include "persistence/globaldata/GlobalData.h"
#include "persistence/skins/GameFactory.h"
#include "persistence/skins/GameFactorySettings.h"
#include "persistence/skins/QuarnisFactorySkin.h"

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "platform/localisation/Localisation.h"
#include "tests/engine/EngineTest.h"

#include <gtest/gtest.h>

#include <string>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using ShippedAssets = engine::test::EngineTest;

TEST_F(ShippedAssets, TheGamesRegistrySkinAndEnglishTermsLoadWithoutComplaint) {
    engine::Resources::SetAssetsRoot(std::string(QUARNIS_TEST_FIXTURES) + "/../../assets");
    // The capture begins before the first load, so a complaint from any load below is caught.
    engine::LogCapture log;
    ASSERT_NE(GlobalData::Get<GameFactorySettings>(), nullptr);
    EXPECT_NE(GameFactory::GetCurrentSkin<QuarnisFactorySkin>(), nullptr);
    EXPECT_EQ(platform::localisation::Localisation::CurrentLanguage(), "English (United States)");
    EXPECT_EQ(platform::localisation::Localisation::GetTranslation("Not Found"), "Not Found");
    // The message is built only when the check fails, so front() is not called on an empty list.
    EXPECT_TRUE(log.Entries().empty()) << log.Entries().front().message;
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
