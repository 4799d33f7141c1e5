// The cloud backup's preview of this device's save, in the shipped game: the migration service that
// the start-up places reads the real wallet and stats once the start-up has given it their source (the
// shipped worlds each have index 0, so the completed-worlds figure reads 0 whatever is reached).
#include "tests/app/ShippedGameTest.h"

#include "persistence/backend/BackendMigrationManager.h"
#include "persistence/savedata/PlayerProfileSO.h"
#include "persistence/savedata/SaveData.h"
#include "persistence/startup/LoaderSettings.h"

#include "combat/units/PlayerAttributesStatic.h"

#include "economy/currencies/QuarnisCurrencyManager.h"

#include "core/services/Services.h"

#include "engine/scenes/SceneManager.h"

#include <gtest/gtest.h>

#include <cmath>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using ShippedSavePreview = ShippedGameTest;

TEST_F(ShippedSavePreview, TheMigrationServiceShowsTheWalletTheWorldsAndTheStatsOfThisSave) {
    engine::SceneManager::LoadScene(LoaderSettings::MasterScene(), engine::LoadSceneMode::Single);
    driver.Run(120);
    auto* currencies = Service<QuarnisCurrencyManager>();
    ASSERT_NE(currencies, nullptr);
    currencies->SetCurrency<int>(currencies->GoldCD, 1234, DirtyFlag::OnEndOfFrame);
    currencies->SetCurrency<int>(currencies->DiamondCD, 56, DirtyFlag::OnEndOfFrame);
    SaveData::PlayerProfile()->SetCurrentPlayerLevel(7);

    driver.Step();
    // The start-up places the migration service with the backend's.
    auto* migration = Service<BackendMigrationManager>();
    ASSERT_NE(migration, nullptr);
    const SaveDataPreviewSelection preview = migration->GetSaveDataPreview();
    EXPECT_EQ(preview.SoftCurrencyStanding, 1234);
    EXPECT_EQ(preview.PremiumCurrencyStanding, 56);
    EXPECT_EQ(preview.AccountLevel, 7);
    const auto attributes = PlayerAttributesStatic::Instance();
    ASSERT_NE(attributes, nullptr);
    EXPECT_GT(preview.TotalPlayerAttack, 0);
    EXPECT_EQ(preview.TotalPlayerAttack, std::lround(attributes->Damage()->CurrentValue()));
    EXPECT_GT(preview.TotalPlayerHealth, 0);
    EXPECT_EQ(preview.TotalPlayerHealth, std::lround(attributes->Health()->CurrentValue()));
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
