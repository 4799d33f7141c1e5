// The shipped talents: their content check and a broken fixed order; the talent service at boot, locked
// for a new player, and a purchase that raises its stat at the next refresh and survives a restart.
#include "tests/app/TalentContentCheck.h"

#include "tests/app/AssetsCopy.h"
#include "tests/app/ShippedGameTest.h"

#include "equipment/talents/TalentManager.h"

#include "runs/worlds/GameModeManager.h"

#include "combat/units/DynamicAttributesManager.h"
#include "combat/units/PlayerAttributesStatic.h"

#include "persistence/startup/Game.h"
#include "persistence/startup/LoaderSettings.h"

#include "core/services/Services.h"

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/scenes/SceneManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using ShippedTalentContent = engine::test::EngineTest;

// Each problem is reported as a non-fatal failure, so one run lists them all with their file and
// field instead of stopping at the first.
TEST_F(ShippedTalentContent, TheTalentsTablesAndFixedOrderAreSound) {
    engine::Resources::SetAssetsRoot(AssetsCopy::Shipped());
    for (const ContentProblem& problem : TalentContentCheck::Check())
        ADD_FAILURE() << problem.file << ": " << problem.field << ": " << problem.message;
}

// Head Start stands at indices 0 and 2 of the order. The first naming is accepted and the second
// goes beyond the talent's maximum, so exactly one problem is expected, and it points at the
// zero-based entry [2].
TEST_F(ShippedTalentContent, AFixedOrderNamingATalentBeyondItsMaximumIsRefused) {
    const AssetsCopy assets("talents_order");
    // Replaces just this one field, addressed by its path in the manager's JSON. It must succeed
    // before the assets root is switched, or the check would read an order without the error.
    ASSERT_TRUE(assets.Change("Managers/TalentManager", "/root/components/0/fixedInitialTalentOrder",
                              R"(["Talents/TalentHeadStart", "Talents/TalentStrength", "Talents/TalentHeadStart"])"));
    engine::Resources::SetAssetsRoot(assets.Root());
    engine::LogCapture log;
    const std::vector<ContentProblem> problems = TalentContentCheck::Check();
    // The message is also built when the list is empty, which is one way for this assertion to
    // fail, so it tests for that before it reads problems[0].
    ASSERT_EQ(problems.size(), 1u) << (problems.empty() ? "" : problems[0].field);
    EXPECT_EQ(problems[0].field, "fixedInitialTalentOrder[2]");
    EXPECT_THAT(problems[0].message, ::testing::HasSubstr("HeadStart"));
}

using ShippedTalents = ShippedGameTest;

// Follows one purchase through three places: the manager's total level, the flat modifier on the
// damage attribute, and both again after a reboot.
TEST_F(ShippedTalents, APurchaseRaisesItsStatAtTheNextRefreshAndSurvivesARestart) {
    engine::SceneManager::LoadScene(LoaderSettings::MasterScene(), engine::LoadSceneMode::Single);
    driver.Run(120);
    auto* talents = Service<TalentManager>();
    ASSERT_NE(talents, nullptr);
    EXPECT_FALSE(talents->SystemUnlocked()) << "Magic Forest is not completed yet";
    EXPECT_EQ(talents->TotalLevel(), 0);
    const auto& damage = PlayerAttributesStatic::Instance()->damage;
    float value = 0;
    // The modifier is looked up by a key that contains the talent's name. It must be absent before
    // the purchase, or finding it later would prove nothing.
    EXPECT_FALSE(damage->TryGetValueModifier("Talent 'Strength'", value, FloatAttributeModifierType::Flat));

    // The fixed order starts with Strength.
    ASSERT_EQ(talents->GetTalentForUpgrade()->UniqueID(), "Strength");
    talents->UpgradeTalents();
    // Fatal on failure, so the comparison below never reads a value that the lookup did not
    // confirm.
    ASSERT_TRUE(damage->TryGetValueModifier("Talent 'Strength'", value, FloatAttributeModifierType::Flat));
    EXPECT_FLOAT_EQ(value, 5);
    // The next start opens the play screen.
    Service<GameModeManager>()->SetTutorialCompleted();
    // Lets the game run on between the changes and the reboot, so both the purchase and the
    // completed tutorial are in place when it restarts.
    driver.Run(120);

    Game::RebootGame();
    driver.Run(2);
    ASSERT_TRUE(StepUntil("PlayScreen", 600));
    // Asks for the service again, as the pointer taken before the reboot belongs to the earlier
    // session.
    talents = Service<TalentManager>();
    ASSERT_NE(talents, nullptr);
    EXPECT_EQ(talents->TotalLevel(), 1);
    // With a total level of 1 the fixed order has moved on one step: Strength was bought, so
    // Vitality is next. This shows that the restored level also drives the choice of talent.
    EXPECT_EQ(talents->GetTalentForUpgrade()->UniqueID(), "Vitality");
    // Requests the refresh explicitly, so that the attributes are filled again from the restored
    // talents before the modifier is read. The reference to damage is still the one taken before
    // the reboot, so the test relies on that attribute outliving it.
    Service<DynamicAttributesManager>()->RequestAllAttributesRefresh();
    ASSERT_TRUE(damage->TryGetValueModifier("Talent 'Strength'", value, FloatAttributeModifierType::Flat));
    EXPECT_FLOAT_EQ(value, 5);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
