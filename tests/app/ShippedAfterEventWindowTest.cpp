// The shipped after-event window, opened from the catalogue's AfterEvent entry as the run service opens
// it when a daily-task run ends: every part is wired, it shows the shipped task's name, its attempts
// left and how far the run got, and its Continue button closes it (the run finishes only then).
#include "menus/windows/AfterEventWindowController.h"
#include "meta/dailytasks/DailyTaskDefinition.h"
#include "meta/dailytasks/DailyTaskGameBundle.h"

#include "tests/persistence/savedata/SaveDataTest.h"
#include "tests/runs/ui/RunWindowFixture.h"

#include "runs/run/AfterLevelContext.h"

#include "view/behaviours/ObjectValue.h"
#include "view/game/WindowProvider.h"
#include "view/windows/WindowState.h"

#include "persistence/globaldata/GlobalData.h"

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/localisation/LanguageTerms.h"
#include "platform/localisation/Localisation.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

// Runs the window on the shipped assets with save data behind it, without starting the whole game.
class ShippedAfterEventWindow : public RunWindowFixtureOf<SaveDataTest> {
protected:
    // The shipped assets lie two levels above the fixtures directory. English is loaded and
    // selected because the test compares the title with its English text.
    ShippedAfterEventWindow() : RunWindowFixtureOf(std::string(QUARNIS_TEST_FIXTURES) + "/../../assets") {
        LoadAll();
        platform::localisation::Localisation::AddLanguage(
            engine::Resources::Load<platform::localisation::LanguageTerms>("localisation/English"));
        platform::localisation::Localisation::SetCurrentLanguage("English (United States)");
    }

    // Opens the window for a run that ended this way and gives its controller, or null if no
    // window opened or it has another controller. The record is kept in the fixture, so the test
    // can still ask for the window's state after closing it.
    AfterEventWindowController* Ended(RunResultType result, int completed) {
        AfterLevelContext context;
        context.Result = result;
        context.CompletedPercentage = completed;
        context.GameBundle = std::make_shared<DailyTaskGameBundle>(task, nullptr, nullptr);
        record = service->OpenWindowOnRoot(GlobalData::Get<WindowProvider>()->AfterEvent(), ObjectValue::Of(context));
        // Gives the window three frames to set itself up before its parts are read.
        driver.Run(3);
        return record ? dynamic_cast<AfterEventWindowController*>(record->WindowController()) : nullptr;
    }

    // Member initialisers run after the base constructor, which receives the assets directory, and
    // before this class's constructor body, so the task is loaded ahead of LoadAll() and the
    // language.
    std::shared_ptr<DailyTaskDefinition> task =
        engine::Resources::Load<DailyTaskDefinition>("Events/DailyTasks/ForestRush");
};

TEST_F(ShippedAfterEventWindow, ItShowsTheShippedTasksRunAndContinueClosesIt) {
    ASSERT_NE(task, nullptr);
    // The first case separates the result from the percentage: a completed run shows "100%"
    // although the context says 60. The second shows the percentage itself, 45, and leaves the
    // completed mark off.
    const struct {
        RunResultType result;
        int completed;
        const char* progress;
        bool completedShown;
    } cases[] = {
        {RunResultType::Completed, 60, "100%", true},
        {RunResultType::Died, 45, "45%", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.progress);
        // Made anew for each case, so a logged error is reported under the case that caused it.
        engine::LogCapture log;
        AfterEventWindowController* window = Ended(c.result, c.completed);
        ASSERT_NE(window, nullptr);
        // The parts are asserted before their contents are read, so an unwired part fails by name
        // instead of crashing the test.
        ASSERT_NE(window->eventTitleText.Get(), nullptr);
        ASSERT_NE(window->eventImage.Get(), nullptr);
        ASSERT_NE(window->attemptsLeftText.Get(), nullptr);
        ASSERT_NE(window->progressText.Get(), nullptr);
        ASSERT_NE(window->progressFill.Get(), nullptr);
        ASSERT_NE(window->completedToggle.Get(), nullptr);
        ASSERT_NE(window->lootDisplay.Get(), nullptr);
        ASSERT_NE(window->revealController.Get(), nullptr);
        EXPECT_EQ(window->eventTitleText->GetText(), "Forest Rush");
        // Stays at 2 in both cases, since the window is opened directly and no attempt is started.
        EXPECT_EQ(window->attemptsLeftText->GetText(), "2") << "two prices, no start yet";
        EXPECT_EQ(window->progressText->GetText(), c.progress);
        EXPECT_EQ(window->completedToggle->State(), c.completedShown);

        engine::Transform* panel = window->GetSceneObject()->GetTransform()->Find("Panel");
        ASSERT_NE(panel, nullptr);
        engine::Transform* next = panel->Find("Continue");
        ASSERT_NE(next, nullptr);
        // Invokes the click event directly, which tests the button's wiring but not whether a
        // pointer could reach it.
        next->GetSceneObject()->GetComponent<engine::Button>()->OnClick().Invoke();
        driver.Run(30);
        // Any state but Opened passes, so the test does not depend on the closing being finished
        // after 30 frames. The next case then opens a window of its own.
        EXPECT_NE(record->State(), WindowState::Opened);
        // Only errors and exceptions fail the test; entries of other levels are let through.
        for (const engine::LogEntry& entry : log.Entries())
            EXPECT_TRUE(entry.level != engine::LogLevel::Error && entry.level != engine::LogLevel::Exception)
                << entry.message;
    }
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
