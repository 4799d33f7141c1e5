// The shipped play screen's reward entries: the offline earnings button shows the feature off (the
// shipped stat is 0) and opens its window, the stage rewards button opens the list of every normal
// world; both windows come from the shipped templates with every part wired and log no error. The
// play view's popup queue offers nothing while no claim is possible.
#include "tests/app/ShippedGameTest.h"

#include "meta/offline/OfflineEarningsOpenButton.h"
#include "meta/offline/OfflineEarningsWindowController.h"
#include "meta/stagerewards/SelfScalingButton.h"
#include "meta/stagerewards/StageRewardPartDisplay.h"
#include "meta/stagerewards/StageRewardsModeSwitch.h"
#include "meta/stagerewards/StageRewardsWindowController.h"
#include "meta/stagerewards/StageRewardsWorldSeparatorDisplay.h"

#include "services/ads/VideoButton.h"

#include "economy/ui/RewardInstanceDisplayController.h"

#include "runs/worlds/GameModeManager.h"
#include "runs/worlds/GameWorldsDefinition.h"

#include "view/states/AToggleableBehaviour.h"
#include "view/windows/utilities/OpenWindowButton.h"

#include "persistence/startup/Game.h"
#include "persistence/startup/LoaderSettings.h"

#include "core/services/Services.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/scenes/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/RecyclingScrollList.h"
#include "engine/ui/RichTextLabel.h"

#include <gtest/gtest.h>

#include <string>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

class ShippedPlayRewards : public ShippedGameTest {
protected:
    void ReachThePlayScreen() {
        engine::SceneManager::LoadScene(LoaderSettings::MasterScene(), engine::LoadSceneMode::Single);
        driver.Run(120);
        Service<GameModeManager>()->SetTutorialCompleted();
        driver.Run(60);
        Game::RebootGame();
        driver.Run(2);
        ASSERT_TRUE(StepUntil("PlayScreen", 600));
        driver.Run(10);
    }

    static std::string Problems(const engine::LogCapture& log) {
        std::string text;
        for (const engine::LogEntry& entry : log.Entries())
            if (entry.level == engine::LogLevel::Error || entry.level == engine::LogLevel::Exception)
                text += entry.message + "\n";
        return text;
    }
};

template <class T>
T* Shown() {
    for (T* found : engine::SceneObject::FindObjectsOfType<T>(false))
        if (found->GetSceneObject()->ActiveInHierarchy()) return found;
    return nullptr;
}

TEST_F(ShippedPlayRewards, ThePlayScreensEntriesOpenTheOfflineEarningsAndStageRewardsWindows) {
    ReachThePlayScreen();
    engine::LogCapture log;
    EXPECT_EQ(Shown<OfflineEarningsWindowController>(), nullptr) << "nothing to claim: no popup";

    auto* open = Shown<OfflineEarningsOpenButton>();
    ASSERT_NE(open, nullptr);
    ASSERT_NE(open->buttonToggle.Get(), nullptr);
    EXPECT_FALSE(open->buttonToggle.Get()->State());
    open->button.Get()->OnClick().Invoke();
    driver.Run(10);
    auto* earnings = Shown<OfflineEarningsWindowController>();
    ASSERT_NE(earnings, nullptr);
    EXPECT_NE(earnings->playtimeText.Get(), nullptr);
    EXPECT_NE(earnings->claimButtonToggle.Get(), nullptr);
    EXPECT_NE(earnings->claimButton.Get(), nullptr);
    EXPECT_NE(earnings->prizeClaimButton.Get(), nullptr);
    EXPECT_NE(earnings->PrizeInfo.Get(), nullptr);
    EXPECT_NE(earnings->rewardDisplay.Get(), nullptr);
    earnings->CloseWindow();
    driver.Run(30);
    EXPECT_EQ(Shown<OfflineEarningsWindowController>(), nullptr);

    OpenWindowButton* stageButton = nullptr;
    for (OpenWindowButton* button : engine::SceneObject::FindObjectsOfType<OpenWindowButton>(false))
        if (button->WindowDefinition && button->WindowDefinition->ID == "StageRewards") stageButton = button;
    ASSERT_NE(stageButton, nullptr);
    stageButton->OnClicked();
    driver.Run(10);
    auto* stages = Shown<StageRewardsWindowController>();
    ASSERT_NE(stages, nullptr);
    EXPECT_NE(stages->stageRewardsModeSwitch.Get(), nullptr);
    EXPECT_NE(stages->stagePartDisplayTemplate.Get(), nullptr);
    EXPECT_NE(stages->worldSeparatorDisplayTemplate.Get(), nullptr);
    EXPECT_NE(stages->returnUpButton.Get(), nullptr);
    EXPECT_NE(stages->returnDownButton.Get(), nullptr);
    EXPECT_NE(stages->globalCurrentPartDisplay.Get(), nullptr);
    EXPECT_NE(stages->currentStageText.Get(), nullptr);
    ASSERT_NE(stages->scroller.Get(), nullptr);
    const std::shared_ptr<GameWorldsDefinition> worlds = GameModeManager::Definition();
    ASSERT_NE(worlds, nullptr);
    // The shipped worlds hand out no stage rewards yet: one header per normal world.
    EXPECT_EQ(stages->Items().items.size(), worlds->normalWorlds.size());
    EXPECT_FALSE(stages->scroller.Get()->ActiveCells().empty());
    stages->CloseWindow();
    driver.Run(30);
    EXPECT_EQ(Problems(log), "");
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
