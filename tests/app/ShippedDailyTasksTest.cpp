// The shipped events gate and daily tasks, loaded by the start-up: the events system is locked for a new
// player and opens once five of Magic Forest's rooms were cleared; the day's task follows the local date
// (day 739,676 of the calendar is even: the first of the two tasks), the next local midnight brings
// the other one with no start counted, and a relaunch within the day keeps the task and its starts.
#include "tests/app/NavigationBarButtons.h"
#include "tests/app/ShippedGameTest.h"

#include "menus/widgets/DailyTaskProgressDisplay.h"
#include "menus/widgets/DifficultyDisplay.h"
#include "menus/widgets/RewardsFillTween.h"
#include "menus/windows/AfterEventWindowController.h"

#include "meta/dailytasks/DailyTaskDefinition.h"
#include "meta/dailytasks/DailyTaskDisplay.h"
#include "meta/dailytasks/DailyTasksManager.h"
#include "meta/dailytasks/DailyTasksTabController.h"
#include "meta/events/EventsDataSO.h"
#include "meta/events/GameEventsManager.h"

#include "combat/units/RunResultType.h"

#include "economy/currencies/ICurrencyManager.h"
#include "economy/currencies/Wallet.h"
#include "economy/records/ABaseCurrencyDefinition.h"
#include "economy/timers/ITimerManager.h"

#include "view/states/AMultiStateBehaviour.h"
#include "view/windows/WindowManager.h"

#include "persistence/savedata/SaveData.h"
#include "persistence/startup/Game.h"
#include "persistence/startup/LoaderSettings.h"

#include "runs/run/GameLevelManager.h"
#include "runs/worlds/GameModeManager.h"
#include "runs/worlds/GameWorld.h"

#include "core/services/Services.h"

#include "base/runtime/Clock.h"
#include "base/runtime/DateTime.h"
#include "base/runtime/TimeSpan.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/scenes/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using base::runtime::DateTime;
using base::runtime::TimeSpan;

// Plays the events gate and the daily tasks against a manual clock, so the date, and with it the
// task of the day, is chosen by the test. Progress is written straight into the forest world's
// data, followed by a call to CheckSystemUnlocked; a relaunch then shows what was kept. The first
// test works on the services and the save data, the second goes through the buttons, the task's
// run and the after-event window. The static helpers turn the displays into plain values that can
// be compared. Both tests end by requiring a log without errors.
class ShippedDailyTasks : public ShippedGameTest {
protected:
    // Starts at 09:00 UTC on 2 March 2026 with a zero local offset, so local midnight is 15 hours
    // away whatever the machine's time zone. The clock is installed in the constructor, before a
    // test boots the game and reads the date.
    ShippedDailyTasks()
        : clock(std::make_shared<base::runtime::ManualClock>(
              DateTime(2026, 3, 2, 9, 0, 0, base::runtime::DateTimeKind::Utc), TimeSpan())) {
        DateTime::SetClock(clock);
    }
    // The clock is set on DateTime for the whole process, so leaving it in place would give later
    // tests the March date.
    ~ShippedDailyTasks() override { DateTime::ResetClock(); }

    void Boot() {
        // Loading in Single mode replaces the scenes that are open; the 120 frames are for the
        // start-up to run.
        engine::SceneManager::LoadScene(LoaderSettings::MasterScene(), engine::LoadSceneMode::Single);
        driver.Run(120);
    }
    // Restarts within the same process. The service pointers and displays obtained before belong
    // to the earlier start, so callers fetch them again afterwards.
    void Relaunch() {
        Game::RebootGame();
        driver.Run(2);
        ASSERT_TRUE(StepUntil("PlayScreen", 600));
        driver.Run(10);
    }
    // A new player past the tutorial, relaunched on the play screen.
    void ReachPlayScreen() {
        Boot();
        Service<GameModeManager>()->SetTutorialCompleted();
        driver.Run(60);
        Relaunch();
    }
    // Five forest rooms cleared, then relaunched on the play screen.
    void UnlockTheEvents() {
        // The number is the room reached, not the rooms cleared: 6 means five are behind the
        // player.
        engine::Resources::Load<GameWorld>("Worlds/World0")->ProgressData()->SetMaxRoomReached(6);
        // The gate is checked explicitly after the progress is written, and frames run before the
        // restart.
        Service<GameEventsManager>()->CheckSystemUnlocked();
        driver.Run(60);
        Relaunch();
    }
    static engine::SceneObject* Child(const engine::Component* of, const std::string& name) {
        engine::Transform* child = of->GetTransform()->Find(name);
        // Null when there is no child of that name.
        return child != nullptr ? child->GetSceneObject() : nullptr;
    }
    static AfterEventWindowController* AfterEvent() {
        // Records can be empty, so each is tested before its controller is cast. The result is
        // null when no after-event window is open, which the last test uses to see that it closed.
        for (const WindowManager::RecordPtr& record : Service<WindowManager>()->OpenedWindows())
            if (auto* found = record ? dynamic_cast<AfterEventWindowController*>(record->WindowController()) : nullptr)
                return found;
        return nullptr;
    }
    static DailyTaskProgressDisplay* Progress(const DailyTaskDisplay* display) {
        return display->GetSceneObject()->GetComponentInChildren<DailyTaskProgressDisplay>(true);
    }
    static int StarsLit(const DailyTaskDisplay* display) {
        int lit = 0;
        // Looks at each star's own flag, so the count does not depend on whether a parent is
        // hidden.
        for (const auto& star : Progress(display)->difficultyDisplay.Get()->stars)
            lit += star.Get()->ActiveSelf() ? 1 : 0;
        return lit;
    }
    // One entry per marker, in the bar's order, so a comparison checks how many starts the task
    // has and which are used: {true, false} is the first of two.
    static std::vector<bool> MarkersLit(const DailyTaskDisplay* display) {
        std::vector<bool> lit;
        for (const auto& marker : Progress(display)->startsBar.Get()->Markers())
            lit.push_back(marker.Get()->WasUpdated());
        return lit;
    }
    static int Energy() {
        const auto energy = ABaseCurrencyDefinition::FromSaveID("EnergyRegen");
        return Service<ICurrencyManager>()->GetGlobalWallet()->GetCurrencyPocket<int>(energy)->Value();
    }
    static std::string CurrentTaskID() {
        const auto task = Service<DailyTasksManager>()->CurrentTask();
        // An empty ID stands for no task, so a comparison fails with a readable message instead of
        // following a null pointer.
        return task ? task->UniqueID() : std::string();
    }

    // The same clock DateTime reads, kept here so that a test can move the game's time forward.
    std::shared_ptr<base::runtime::ManualClock> clock;
};

TEST_F(ShippedDailyTasks, TheEventsOpenAfterFiveForestRoomsAndTheTaskFollowsTheLocalDate) {
    // Created before the boot so that errors logged during the start-up count too.
    engine::LogCapture log;
    Boot();
    ASSERT_NE(Service<GameEventsManager>(), nullptr);
    ASSERT_NE(Service<DailyTasksManager>(), nullptr);
    EXPECT_FALSE(Service<GameEventsManager>()->SystemUnlocked()) << "a new player";
    EXPECT_EQ(CurrentTaskID(), "ForestRush");
    const auto timer = Service<ITimerManager>()->GetTimerInfo("DailyTasksPeriod");
    ASSERT_NE(timer, nullptr);
    // From 09:00 to 24:00 is 15 hours, or 54,000 seconds.
    EXPECT_FLOAT_EQ(timer->Duration(), 15.0f * 3600.0f) << "to the next local midnight";

    Service<GameModeManager>()->SetTutorialCompleted();
    const auto forest = engine::Resources::Load<GameWorld>("Worlds/World0");
    ASSERT_NE(forest, nullptr);
    ASSERT_TRUE(forest->ProgressData()->Unlocked());
    // Room 5 reached leaves four cleared, one short of the gate. Testing 5 and then 6 pins down
    // the exact boundary.
    forest->ProgressData()->SetMaxRoomReached(5);
    Service<GameEventsManager>()->CheckSystemUnlocked();
    EXPECT_FALSE(Service<GameEventsManager>()->SystemUnlocked()) << "four rooms cleared";
    forest->ProgressData()->SetMaxRoomReached(6);
    Service<GameEventsManager>()->CheckSystemUnlocked();
    EXPECT_TRUE(Service<GameEventsManager>()->SystemUnlocked());
    // Read from the save data as well as from the manager, since the relaunch below has to find
    // the events open.
    EXPECT_TRUE(SaveData::EventsData()->SystemUnlocked());

    // Gives Forest Rush a start before the day changes, so the zero expected for the next task
    // shows that the count is not carried over.
    Service<DailyTasksManager>()->CurrentTask()->OnRunStarted();
    // 09:00 plus 15 hours is exactly midnight, the first moment of day 739,677. That is odd, so
    // the second task is due. The timers are refreshed by hand after the jump, and a few frames
    // follow.
    clock->Advance(TimeSpan::FromHours(15));
    Service<ITimerManager>()->RefreshAll();
    driver.Run(5);
    EXPECT_EQ(CurrentTaskID(), "ForestTrial");
    EXPECT_EQ(Service<DailyTasksManager>()->CurrentTask()->CurrentStartCount(), 0);
    // One start on the new task, so the relaunch has a count other than zero to keep.
    Service<DailyTasksManager>()->CurrentTask()->OnRunStarted();

    driver.Run(60);
    // The clock is not advanced again, so the restart falls on the same day.
    Relaunch();
    EXPECT_EQ(CurrentTaskID(), "ForestTrial");
    EXPECT_EQ(Service<DailyTasksManager>()->CurrentTask()->CurrentStartCount(), 1);
    EXPECT_TRUE(Service<GameEventsManager>()->SystemUnlocked());
    // Warnings and plain messages pass; an entry at Error level fails.
    for (const engine::LogEntry& entry : log.Entries())
        EXPECT_NE(entry.level, engine::LogLevel::Error) << entry.message;
}

// The navigation bar's Events button is locked until the events are open and leads to the events screen, where
// the day's task comes first, ready, with its price; the other is locked. Its start, confirmed and paid,
// starts the task's run.
TEST_F(ShippedDailyTasks, TheEventsButtonLeadsToTheDaysTaskWhosePaidStartPlaysIt) {
    engine::LogCapture log;
    ReachPlayScreen();
    UINavigationButton* events = BarButtonTo("EventsScreen");
    ASSERT_NE(events, nullptr);
    EXPECT_TRUE(events->IsLocked()) << "the events are locked";
    // The lock and the button's own state are checked separately: a bar that looks locked must not
    // take a tap.
    EXPECT_FALSE(events->button->IsInteractable());

    UnlockTheEvents();
    // Looked up again because the relaunch came after the first lookup.
    events = BarButtonTo("EventsScreen");
    ASSERT_TRUE(events->GetSceneObject()->ActiveInHierarchy());
    EXPECT_FALSE(events->IsLocked());
    ASSERT_TRUE(events->button->IsInteractable());
    events->button->OnClick().Invoke();
    ASSERT_TRUE(StepUntil("EventsScreen", 300));
    driver.Run(5);

    auto* tab = engine::SceneObject::FindObjectOfType<DailyTasksTabController>();
    ASSERT_NE(tab, nullptr);
    // With exactly two displays, the loop below can sort them by one ID: ForestRush goes to rush,
    // anything else to trial. If both had the same ID, one pointer would stay null and the asserts
    // after the loop would catch it.
    ASSERT_EQ(tab->displays.size(), 2u);
    DailyTaskDisplay* rush = nullptr;
    DailyTaskDisplay* trial = nullptr;
    for (const auto& display : tab->displays) {
        ASSERT_NE(display.Get(), nullptr);
        (display.Get()->TaskDefinition()->UniqueID() == "ForestRush" ? rush : trial) = display.Get();
    }
    ASSERT_NE(rush, nullptr);
    ASSERT_NE(trial, nullptr);
    // The display order is the order among siblings, so the day's task needs the lower index.
    EXPECT_LT(rush->GetTransform()->GetSiblingIndex(), trial->GetTransform()->GetSiblingIndex());
    EXPECT_EQ(Child(rush, "Name")->GetComponent<engine::Text>()->GetText(), "Forest Rush");
    EXPECT_EQ(rush->displayState.Get()->CurrentState(), "Ready");
    EXPECT_EQ(trial->displayState.Get()->CurrentState(), "Locked");
    EXPECT_TRUE(Child(trial, "Locked")->ActiveSelf());
    EXPECT_FALSE(Child(trial, "Start")->ActiveSelf());
    // The stars show each task's difficulty; the bar holds one marker per start of the day, none used.
    ASSERT_NE(Progress(rush), nullptr);
    ASSERT_NE(Progress(trial), nullptr);
    EXPECT_EQ(StarsLit(rush), 2) << "Forest Rush is easy";
    EXPECT_EQ(StarsLit(trial), 4) << "Forest Trial is hard";
    // Frames run before the markers and the fill are read, both here and after the run.
    driver.Run(60);
    // Two markers for Forest Rush and one for Forest Trial, so the numbers of starts per day are
    // checked along with their being unused.
    EXPECT_EQ(MarkersLit(rush), (std::vector<bool>{false, false}));
    EXPECT_EQ(MarkersLit(trial), (std::vector<bool>{false}));
    EXPECT_FLOAT_EQ(Progress(rush)->startsBar.Get()->ProgressFillAmount(), 0.0f);
    ASSERT_NE(rush->priceDisplay.Get(), nullptr);
    ASSERT_NE(rush->priceButton.Get(), nullptr);
    // The argument 0 asks for the price with no start made yet, which is the state of the day
    // here.
    EXPECT_EQ(rush->priceDisplay.Get()->CurrentPrice(), rush->TaskDefinition()->GetStartPrice(0));
    // Looks just for the digit 5, leaving the rest of the label's text free.
    EXPECT_NE(rush->priceDisplay.Get()->GetSceneObject()->GetComponent<engine::RichTextLabel>()->GetText().find('5'),
              std::string::npos);

    EXPECT_FALSE(Child(rush, "Confirm")->ActiveSelf());
    // The first tap only moves the display from Ready to ConfirmStart; the energy is read after
    // it, so the difference below belongs to the second tap alone.
    rush->openConfirmButton.Get()->OnClick().Invoke();
    EXPECT_EQ(rush->displayState.Get()->CurrentState(), "ConfirmStart");
    ASSERT_TRUE(Child(rush, "Confirm")->ActiveSelf());
    const int energy = Energy();
    rush->priceButton.Get()->currencyButton.Get()->OnClick().Invoke();
    // No frame runs between the tap and this line, so the price of 5 has to be taken within the
    // click itself.
    EXPECT_EQ(Energy(), energy - 5);
    ASSERT_TRUE(StepUntil("DungeonScreen", 600)) << "the task's run did not start";
    EXPECT_EQ(Service<DailyTasksManager>()->CurrentTask()->CurrentStartCount(), 1);

    // A death ends it in the after-event window; its Continue closes it and leads to the events screen.
    driver.Run(60);
    // Ends the run directly with a death as its result, so the test does not depend on how the
    // fight goes.
    Service<GameLevelManager>()->FinishRun(RunResultType::Died);
    driver.Run(5);
    AfterEventWindowController* window = AfterEvent();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->eventTitleText.Get()->GetText(), "Forest Rush");
    engine::Button* next = nullptr;
    for (engine::Button* button : window->GetSceneObject()->GetComponentsInChildren<engine::Button>())
        if (button->GetSceneObject()->Name() == "Continue") next = button;
    ASSERT_NE(next, nullptr);
    driver.Run(60);
    next->OnClick().Invoke();
    EXPECT_TRUE(StepUntil("EventsScreen", 120));
    driver.Run(30);
    EXPECT_EQ(AfterEvent(), nullptr);
    // Back on the events screen the start made fills half of Forest Rush's bar and lights its first marker.
    auto* again = engine::SceneObject::FindObjectOfType<DailyTasksTabController>();
    ASSERT_NE(again, nullptr);
    // The pointer held so far comes from the events screen shown before the run, so the display is
    // found again on the new one.
    for (const auto& display : again->displays)
        if (display.Get()->TaskDefinition()->UniqueID() == "ForestRush") rush = display.Get();
    driver.Run(90);
    EXPECT_EQ(MarkersLit(rush), (std::vector<bool>{true, false}));
    // One start used out of two: 1 / 2 = 0.5.
    EXPECT_FLOAT_EQ(Progress(rush)->startsBar.Get()->ProgressFillAmount(), 0.5f);
    for (const engine::LogEntry& entry : log.Entries())
        EXPECT_NE(entry.level, engine::LogLevel::Error) << entry.message;
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
