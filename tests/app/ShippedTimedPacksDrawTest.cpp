// The shipped timed packs' window drawn in a desktop window: the play screen's Packs entry is drawn
// and a tap on it opens the window, whose tabs and the daily pack's offers are where the frame's record
// put them. Skips without a display (ctest runs it under xvfb-run).
#if QUARNIS_DESKTOP
#include "tests/app/ShippedGameTest.h"

#include "meta/offers/timed/TimedPacksWindowController.h"

#include "runs/worlds/GameModeManager.h"

#include "view/windows/utilities/OpenWindowButton.h"

#include "persistence/startup/Game.h"
#include "persistence/startup/LoaderSettings.h"

#include "core/services/Services.h"

#include "engine/backends/desktop/RecordPlaces.h"
#include "engine/backends/desktop/WindowDriver.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Screen.h"
#include "engine/render/RenderRecord.h"
#include "engine/scenes/SceneManager.h"
#include "engine/ui/Button.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using engine::desktop::RecordPlace;
using engine::desktop::RecordPlaces;
using engine::desktop::WindowDriver;

class ShippedTimedPacksDrawn : public ShippedGameTest {
protected:
    // The display check comes before the driver is made: a skip raised here leaves SetUp with
    // window still null, and GoogleTest then does not run the test body, which uses window
    // unchecked.
    void SetUp() override {
        if (!WindowDriver::DisplayAvailable()) GTEST_SKIP() << "no display to open a window on (run under xvfb-run)";
        window = std::make_unique<WindowDriver>(WindowDriver::Options{.hidden = true, .paced = false});
    }
    // The screen is checked before each step, so a screen already up costs no frame. The second
    // check, after the loop, counts a screen that came up on the last allowed frame.
    bool StepWindowUntil(const std::string& screen, int frames) {
        for (int frame = 0; frame < frames && !ScreenShown(screen); ++frame) window->Step();
        return ScreenShown(screen);
    }
    // The drawn places whose object path holds the part.
    static std::vector<RecordPlace> Drawn(const std::string& part) {
        std::vector<RecordPlace> found;
        // The part matches anywhere in the path, so a parent's path also finds the places drawn
        // under it. Places without width or height are left out, so an empty result means nothing
        // with an area was drawn.
        for (const RecordPlace& place : RecordPlaces::Of(engine::RenderRecord::Last(), engine::Screen::Height()))
            if (place.path.find(part) != std::string::npos && place.rect.width > 0 && place.rect.height > 0)
                found.push_back(place);
        return found;
    }

    std::unique_ptr<WindowDriver> window;
};

TEST_F(ShippedTimedPacksDrawn, ThePlayScreensPacksEntryOpensTheWindowWithItsTabsAndOffersInAWindow) {
    engine::SceneManager::LoadScene(LoaderSettings::MasterScene(), engine::LoadSceneMode::Single);
    window->Run(120);
    // The first launch serves to mark the tutorial as completed; the reboot then starts the game
    // again with that done, and the play screen is waited for.
    Service<GameModeManager>()->SetTutorialCompleted();
    window->Run(60);
    Game::RebootGame();
    window->Run(2);
    ASSERT_TRUE(StepWindowUntil("PlayScreen", 600));
    window->Run(10);
    EXPECT_FALSE(Drawn("PlayView/TimedPacks").empty()) << "the entry";

    OpenWindowButton* entry = nullptr;
    // Buttons without a definition are passed over before the ID is read. The entry stays null
    // when no button opens TimedPacks, which the assertion catches before it is used.
    for (OpenWindowButton* button : engine::SceneObject::FindObjectsOfType<OpenWindowButton>(false))
        if (button->WindowDefinition && button->WindowDefinition->ID == "TimedPacks") entry = button;
    ASSERT_NE(entry, nullptr);
    entry->GetSceneObject()->GetComponent<engine::Button>()->OnClick().Invoke();
    window->Run(60);
    ASSERT_NE(engine::SceneObject::FindObjectOfType<TimedPacksWindowController>(), nullptr);
    EXPECT_FALSE(Drawn("TimedPacks(Clone)/Panel/Tabs/Daily").empty());
    EXPECT_FALSE(Drawn("TimedPacks(Clone)/Panel/Tabs/Weekly").empty());
    EXPECT_FALSE(Drawn("TimedPacks(Clone)/Panel/Scroll/Viewport/Content/Item0/Buy").empty()) << "the first offer";
    EXPECT_FALSE(Drawn("TimedPacks(Clone)/Panel/Scroll/Viewport/Content/Item1/Multiplier").empty());
    // Item numbers start at 0, so two offers fill Item0 and Item1, and nothing with an area may be
    // drawn under Item2.
    EXPECT_TRUE(Drawn("TimedPacks(Clone)/Panel/Scroll/Viewport/Content/Item2").empty()) << "a daily pack has two";
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
#endif
