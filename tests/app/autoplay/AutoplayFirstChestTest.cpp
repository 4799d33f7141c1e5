// A new player from a fresh data folder: the tutorial's rooms lead into Magic Forest, whose start drops
// the first chest into a slot. Back on the play screen, once the run's windows are closed, the first-chest
// tutorial shows its corners around the closed slot; the scripted player reads each step, then taps
// inside the highlighted targets, the chest's timer starts, and the flag is saved. The game opened again with a closed
// chest in a slot does not show the tutorial again.
#include "tests/app/autoplay/AutoplayGame.h"

#include "app/autoplay/MenuScreens.h"
#include "app/autoplay/TutorialFollow.h"

#include "menus/tutorials/QNTutorialController.h"
#include "menus/tutorials/QNTutorialsManager.h"
#include "menus/tutorials/TutorialHighlightCornersController.h"
#include "meta/timedchests/TimedChestsManager.h"

#include "persistence/savedata/AppDataSO.h"
#include "persistence/savedata/SaveData.h"
#include "persistence/startup/Game.h"

#include "core/services/Services.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasGroup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace quarnis::autoplay::test {
namespace QUARNIS_FILE_SCOPE {

constexpr int kSecond = 60;

// What the tutorial looked like over the frames it ran.
struct Sight {
    std::optional<long long> startFrame;
    std::string screenAtStart;
    bool windowAtStart = true;
    bool runFinishedAtStart = false;
    std::set<int> steps;
    std::map<int, int> framesPerStep;
    bool cornersShownOnFirstStep = false;
};

void Watch(const AutoplayGame& game, Sight& sight) {
    const QNTutorialsManager* tutorials = Service<QNTutorialsManager>();
    const auto* overlay =
        tutorials != nullptr ? dynamic_cast<const QNTutorialController*>(tutorials->TutorialInstance()) : nullptr;
    if (overlay == nullptr) return;
    if (!sight.startFrame) {
        sight.startFrame = game.Frame();
        sight.screenAtStart = game.Screen().value_or("");
        sight.windowAtStart = MenuScreens::AnyWindowOpen();
        sight.runFinishedAtStart = !game.Results().empty();
    }
    sight.steps.insert(overlay->CurrentStepIndex());
    ++sight.framesPerStep[overlay->CurrentStepIndex()];
    if (overlay->CurrentStepIndex() == 0)
        for (const TutorialHighlightCornersController* corners :
             engine::SceneObject::FindObjectsOfType<TutorialHighlightCornersController>())
            if (const engine::CanvasGroup* group = corners->CanvasGroup.Get();
                group != nullptr && group->Alpha() > 0.5f)
                sight.cornersShownOnFirstStep = true;
}

TEST(AutoplayFirstChest, ANewPlayerFollowsTheFirstChestTutorialAfterMagicForestAndARestartDoesNotShowItAgain) {
    AutoplayGame game({});
    Sight sight;
    const std::string flag = "FirstChest";
    const auto flagged = [&] {
        const std::vector<std::string> flags = Service<QNTutorialsManager>()->AllCurrentFlags();
        return std::find(flags.begin(), flags.end(), flag) != flags.end();
    };
    ASSERT_TRUE(game.RunUntil([&] { return game.Count("RunStarted") > 0; }, 240 * kSecond))
        << "the tutorial did not lead into Magic Forest";
    ASSERT_TRUE(game.RunUntil(
        [&] {
            Watch(game, sight);
            return Service<QNTutorialsManager>() != nullptr && flagged() &&
                   !Service<QNTutorialsManager>()->IsTutorialActive();
        },
        600 * kSecond))
        << "the first-chest tutorial did not run to its end";

    ASSERT_TRUE(sight.startFrame);
    EXPECT_TRUE(sight.runFinishedAtStart) << "not before the run's reward window had closed";
    EXPECT_EQ(sight.screenAtStart, "PlayScreen");
    EXPECT_FALSE(sight.windowAtStart);
    EXPECT_EQ(sight.steps, (std::set<int>{0, 1})) << "the slot, then the confirm window's start";
    EXPECT_TRUE(sight.cornersShownOnFirstStep);
    // Each step is read before its target is tapped, long enough for a picture of it.
    for (const auto& [step, frames] : sight.framesPerStep)
        EXPECT_GE(frames, static_cast<int>(TutorialFollow::ReadTime * kSecond)) << "step " << step;
    const TimedChestsManager* chests = Service<TimedChestsManager>();
    ASSERT_NE(chests, nullptr);
    EXPECT_EQ(SaveData::AppData()->TimedChests().NumTimedChestsDropped(), 1);
    EXPECT_FALSE(chests->AllChestClosed() && chests->ChestInSlotsCount() > 0) << "the chest's timer was started";
    // Saved at the end of the frame.
    game.RunUntil([&] { return MenuScreens::Shown() == "PlayScreen" && !MenuScreens::AnyWindowOpen(); }, 60 * kSecond);

    // A closed chest waits in a slot, as the first one did: only the saved flag keeps the tutorial away.
    TimedChestsManager* before = Service<TimedChestsManager>();
    if (before->ChestInSlotsCount() == 0) {
        ASSERT_TRUE(before->GiveChestToSlot(before->GetChestIDByCondition()));
    }
    ASSERT_TRUE(before->AllChestClosed()) << "the first chest was opened, the second waits closed";
    game.RunUntil([] { return false; }, kSecond);
    Game::RebootGame();
    ASSERT_TRUE(game.RunUntil([&] { return game.Shows("PlayScreen"); }, 30 * kSecond));
    EXPECT_TRUE(flagged()) << "read back from the saves";
    EXPECT_EQ(Service<TimedChestsManager>()->ChestInSlotsCount(), 1);
    bool shownAgain = false;
    game.RunUntil(
        [&] {
            shownAgain = shownAgain || Service<QNTutorialsManager>()->IsTutorialActive();
            return false;
        },
        20 * kSecond);
    EXPECT_FALSE(shownAgain);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::autoplay::test
