// The shipped talent screen: the navigation bar's Talents button is locked while the talents are closed,
// the screen's grid holds every shipped talent with its popup, its button sells the first level for the
// first price band's base, and the bar's Play button leads back to the play screen.
#include "tests/app/NavigationBarButtons.h"
#include "tests/app/ShippedGameTest.h"

#include "equipment/talents/TalentManager.h"
#include "equipment/talentscreen/TalentsDisplayController.h"

#include "runs/worlds/GameModeManager.h"

#include "persistence/startup/Game.h"
#include "persistence/startup/LoaderSettings.h"

#include "core/services/Services.h"

#include "engine/core/SceneObject.h"
#include "engine/scenes/SceneManager.h"
#include "engine/ui/Button.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using ShippedTalentScreen = ShippedGameTest;

// Needs two boots: the first marks the tutorial completed, and the second then opens the play
// screen, whose navigation bar the test checks.
TEST_F(ShippedTalentScreen, TheBarsTalentsButtonIsLockedAndTheScreenShowsEveryTalentWithItsPrice) {
    engine::SceneManager::LoadScene(LoaderSettings::MasterScene(), engine::LoadSceneMode::Single);
    driver.Run(120);
    Service<GameModeManager>()->SetTutorialCompleted();
    driver.Run(60);
    Game::RebootGame();
    driver.Run(2);
    ASSERT_TRUE(StepUntil("PlayScreen", 600));
    driver.Run(10);
    UINavigationButton* talentsButton = BarButtonTo("TalentsScreen");
    // A fatal assertion, because the lines below dereference the pointer; a missing button ends
    // the test here instead of crashing it.
    ASSERT_NE(talentsButton, nullptr);
    EXPECT_TRUE(talentsButton->IsLocked()) << "the talents are locked";
    EXPECT_FALSE(talentsButton->button->IsInteractable()) << "a locked button takes no tap";

    auto* screens = Service<ScreenManager>();
    // The bar's button is locked, so the test changes screens through the service. That the call
    // succeeds shows the lock sits on the button and not on the screen change.
    ASSERT_TRUE(screens->ChangeScreen("TalentsScreen"));
    ASSERT_TRUE(StepUntil("TalentsScreen", 300));
    driver.Run(5);
    auto* display = engine::SceneObject::FindObjectOfType<TalentsDisplayController>();
    ASSERT_NE(display, nullptr);
    const TalentManager* talents = Service<TalentManager>();
    ASSERT_NE(talents, nullptr);
    // Holds the definitions' addresses, so the comparison below ignores the grid's order. It fails
    // on a talent missing from the grid as well as on one the manager doesn't list.
    std::set<TalentDefinition*> shown;
    for (const TalentDisplaySet& set : display->talentDisplays) {
        ASSERT_NE(set.display.Get(), nullptr);
        EXPECT_NE(set.popup.Get(), nullptr);
        // Nothing has been bought in this run, so each talent reads level 0 and its state is off.
        EXPECT_EQ(set.display.Get()->levelText.Get()->GetText(), "0");
        EXPECT_FALSE(set.display.Get()->state.Get()->State());
        shown.insert(set.talent.get());
    }
    std::set<TalentDefinition*> shipped;
    for (const auto& talent : talents->AllTalents()) shipped.insert(talent.get());
    EXPECT_EQ(shown, shipped);
    ASSERT_NE(display->upgradeButton.Get(), nullptr);
    EXPECT_TRUE(display->upgradeButton.Get()->GetSceneObject()->ActiveSelf());
    // The price for a total level of 0; a purchase earlier in this test could move it.
    EXPECT_EQ(display->upgradeButton.Get()->PurchaseCost()->GetValue<int>(), 100);
    EXPECT_EQ(display->nextUpgradeLevelText.Get()->levelText.Get()->GetText(), "3");

    UINavigationButton* back = BarButtonTo("PlayScreen");
    ASSERT_NE(back, nullptr);
    // Raises the button's click event directly, so no pointer input is simulated; the screen
    // change then gets up to 300 frames to finish.
    back->button->OnClick().Invoke();
    EXPECT_TRUE(StepUntil("PlayScreen", 300));
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
