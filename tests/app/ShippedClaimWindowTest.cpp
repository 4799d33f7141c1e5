// The shipped claim window, the catalogue's ClaimWindow, opened the way the spirit, the stage rewards
// and the offers open it: with a reward already claimed, it shows the summary, reveals it, then offers
// Collect, which closes it.
#include "tests/app/ShippedGameTest.h"

#include "meta/chests/ClaimWindowController.h"

#include "runs/worlds/GameModeManager.h"

#include "view/behaviours/ObjectValue.h"
#include "view/game/WindowProvider.h"
#include "view/states/AMultiStateBehaviour.h"
#include "view/windows/IWindowManager.h"

#include "economy/records/ABaseCurrencyDefinition.h"
#include "economy/records/CurrencyAmountInt.h"
#include "economy/records/IRewardInstance.h"
#include "economy/rewards/CurrencyIntRewardDefinition.h"

#include "persistence/globaldata/GlobalData.h"
#include "persistence/startup/Game.h"
#include "persistence/startup/LoaderSettings.h"

#include "core/services/Services.h"

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/scenes/SceneManager.h"
#include "engine/ui/Button.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using ShippedClaimWindow = ShippedGameTest;

// A first start leads into the tutorial, so the test marks it completed and reboots; the second
// start then reaches the play screen, where the window is opened.
TEST_F(ShippedClaimWindow, AClaimedRewardShowsItsSummaryRevealsItAndCollectClosesTheWindow) {
    engine::SceneManager::LoadScene(LoaderSettings::MasterScene(), engine::LoadSceneMode::Single);
    driver.Run(120);
    Service<GameModeManager>()->SetTutorialCompleted();
    driver.Run(60);
    Game::RebootGame();
    driver.Run(2);
    ASSERT_TRUE(StepUntil("PlayScreen", 600));
    driver.Run(30);

    // The capture begins only now, so messages from the two starts do not count against the
    // window.
    engine::LogCapture log;
    const auto gold = engine::Resources::Load<ABaseCurrencyDefinition>("Currencies/Gold");
    // The reward is built in code, 250 of the shipped gold currency, and comes without a chest,
    // which decides the panels expected below.
    CurrencyIntRewardDefinition definition(CurrencyAmountInt(gold, 250));
    const std::shared_ptr<IRewardInstance> reward = definition.GetRewardInstance();
    const auto catalogue = GlobalData::Get<WindowProvider>();
    // Both the catalogue and its entry are checked, as the next line opens the window through
    // them.
    ASSERT_TRUE(catalogue && catalogue->ClaimWindow());
    // The reward travels to the window as its opening argument, wrapped in an ObjectValue.
    ASSERT_NE(Service<IWindowManager>()->OpenWindowOnRoot(catalogue->ClaimWindow(), ObjectValue::Of(reward)), nullptr);
    driver.Run(10);
    auto* window = engine::SceneObject::FindObjectOfType<ClaimWindowController>();
    ASSERT_NE(window, nullptr) << "the catalogue's ClaimWindow has a template";
    // Gives the reveal time to end without a tap; the states below are those of its end, not of
    // its course.
    driver.Run(180);

    EXPECT_EQ(window->windowState.Get()->CurrentState(), "Summary");
    engine::Transform* panel = window->GetTransform()->Find("Panel");
    EXPECT_TRUE(panel->Find("Summary")->GetSceneObject()->ActiveSelf());
    EXPECT_FALSE(panel->Find("Chest")->GetSceneObject()->ActiveSelf()) << "a reward without a chest";
    EXPECT_GT(panel->Find("Summary")->Find("Rewards")->ChildCount(), 0U) << "the gold's display";
    // The tap text's state changes to this one when the window is ready to close, which is also
    // when the Collect button can be used.
    EXPECT_EQ(window->tapTextState.Get()->CurrentState(), "CloseWindow") << "the reveal has ended";
    engine::Transform* collect = panel->Find("Tap")->Find("Close");
    // The button must be visible together with its parents, not just switched on itself.
    ASSERT_TRUE(collect->GetSceneObject()->ActiveInHierarchy());

    // Invokes the button's own handler, so the test needs no pointer position; the window then has
    // 60 frames to close.
    collect->GetSceneObject()->GetComponent<engine::Button>()->OnClick().Invoke();
    driver.Run(60);
    EXPECT_EQ(engine::SceneObject::FindObjectOfType<ClaimWindowController>(), nullptr);
    // Only errors and exceptions fail the test; the log may hold lesser messages.
    for (const engine::LogEntry& entry : log.Entries())
        EXPECT_FALSE(entry.level == engine::LogLevel::Error || entry.level == engine::LogLevel::Exception)
            << entry.message;
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
