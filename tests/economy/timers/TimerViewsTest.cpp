/*
 * Follows timer views from the service to the label they write. A TimerView gets its state and
 * time through a BaseTimerController, while a SimpleTimerView listens to the service through its
 * own TimerListener. Showing and hiding go through the parent view behaviour at the root. The
 * tests read three traces: the label's text, the log of applied state presets and the log of
 * refreshes. Timers run on the manual clock and refreshes on the driver's frames, so a test must
 * move each of the two on its own.
 */
#include "economy/timers/BaseTimerController.h"
#include "economy/timers/SimpleTimerView.h"
#include "economy/timers/TimeUpdateEvent.h"
#include "economy/timers/TimerView.h"

#include "view/behaviours/ParentViewBehaviour.h"
#include "view/states/BaseStatePreset.h"

#include "tests/economy/timers/TimerTest.h"

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/templates/Instantiate.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using Log = std::vector<std::string>;

// Holds the log by reference, so the log has to outlive the preset and every view that may still
// apply it.
class LogPreset : public BaseStatePreset {
public:
    LogPreset(std::string name, Log& log) : _name(std::move(name)), _log(log) {}
    void Apply() override { _log.push_back(_name); }

private:
    std::string _name;
    Log& _log;
};

class TimerViewsTest : public TimerTest {
protected:
    TimerViewsTest() {
        driver.SetFrameTime(0.125f); // exact, so that two frames are the refresh period
        NewService(1);
        root = engine::SceneObject::Create("Root")->AddComponent<ParentViewBehaviour>();
        label = engine::SceneObject::CreateWith<engine::RectTransform>("Label")->AddComponent<engine::RichTextLabel>();
    }
    // The world is reset here and not left to the base destructor: presets and updates belong to
    // this class and are gone by the time that one runs, while views destroyed with the world may
    // still write to them. The time scale is global, so it is put back for the tests that follow.
    ~TimerViewsTest() override {
        engine::World::Reset();
        engine::Time::SetTimeScale(1.0f);
    }

    // The view hangs under root, which is how OnShowView and OnHideView called on root reach it.
    // All views write to the same label and all four presets to the same log, so tests with
    // several views clear or account for both.
    template <class View>
    View* NewView() {
        engine::SceneObject* object = engine::SceneObject::Create("View");
        object->GetTransform()->SetParent(root->GetTransform());
        auto* view = object->AddComponent<View>();
        view->SetTimeText(label);
        view->SetIdleStatePreset(std::make_shared<LogPreset>("idle", presets));
        view->SetRunningStatePreset(std::make_shared<LogPreset>("running", presets));
        view->SetPausedStatePreset(std::make_shared<LogPreset>("paused", presets));
        view->SetExpiredStatePreset(std::make_shared<LogPreset>("expired", presets));
        return view;
    }
    // A timer view following a controller of the id, the controller past its first frame.
    TimerView* NewTimerView(const std::string& id) {
        controller = engine::SceneObject::Create("Controller")->AddComponent<BaseTimerController>();
        controller->SetTimerID(id);
        driver.Step();
        TimerView* view = NewView<TimerView>();
        view->SetBaseTimerController(controller);
        view->TimeUpdateEvent = std::make_shared<TimeUpdateEvent>();
        // The event is raised before the new text is written, so each entry holds the text of the
        // refresh before it. A view's first entry is whatever the label held until then.
        view->TimeUpdateEvent->AddListener(TimeUpdateEvent::Listener::FromLambda([this](BaseTimerController* c) {
            updates.push_back(label->GetText() + (c == controller ? "" : " (another controller)"));
        }));
        return view;
    }
    const std::string& Text() const { return label->GetText(); }

    ParentViewBehaviour* root = nullptr;
    engine::RichTextLabel* label = nullptr;
    BaseTimerController* controller = nullptr;
    Log presets;
    Log updates; // the text shown when each refresh began
};

TEST_F(TimerViewsTest, ARunningTimerShowsItsTimeInTheChosenFormat) {
    struct Case {
        TimerView::TimerDisplayFormat format;
        TimeSpan left;
        const char* text;
    };
    // HighestTwo pads the second unit, so 27 h reads 1d03h. HighestOne drops the rest without
    // rounding, so 3 min 4 s reads 3m.
    const Case cases[] = {
        {TimerView::TimerDisplayFormat::HighestTwo, TimeSpan(1, 3, 0, 0), "1d03h"},
        {TimerView::TimerDisplayFormat::Digital, TimeSpan(1, 2, 3, 4), "01:02:03:04"},
        {TimerView::TimerDisplayFormat::HighestOne, TimeSpan(0, 0, 3, 4), "3m"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        service->CreateTimer("t", c.left);
        TimerView* view = NewTimerView("t");
        view->SetDisplayFormat(c.format);
        root->OnShowView(nullptr);
        EXPECT_EQ(Text(), c.text);
        EXPECT_EQ(presets, Log{"running"});
        root->OnHideView(nullptr);
        // View and controller go before the next round, since a leftover view under root would be
        // shown again and add its own entries to the log.
        engine::Object::DestroyImmediate(view->GetSceneObject());
        engine::Object::DestroyImmediate(controller->GetSceneObject());
        presets.clear();
    }
}

TEST_F(TimerViewsTest, AnExpiredTimerAppliesTheExpiredPresetAndShowsNoTime) {
    service->CreateTimer("t", 3.0f);
    TimerView* view = NewTimerView("t");
    view->SetDisplayFormat(TimerView::TimerDisplayFormat::Digital);
    root->OnShowView(nullptr);
    // The clock lands exactly on the end of the 3 s; nothing left already counts as expired. The
    // frame after it lets the change reach the view.
    clock->Advance(TimeSpan::FromSeconds(3));
    driver.Step();
    EXPECT_EQ(Text(), "00:00");
    EXPECT_EQ(presets, (Log{"running", "expired"}));
    EXPECT_FALSE(view->IsRefreshing());
    view->SetDisplayFormat(TimerView::TimerDisplayFormat::HighestTwo);
    // The view no longer refreshes by itself, so the state is handed in again to draw the zero
    // time in the other format.
    view->UpdateState(TimerState::Expired);
    EXPECT_EQ(Text(), "0s");
}

TEST_F(TimerViewsTest, ARunningViewRefreshesEveryQuarterSecondOfRealTimeAlsoWhenTimeStands) {
    service->CreateTimer("t", 100.0f);
    TimerView* view = NewTimerView("t");
    // With a scale of 0 the scaled frame time is zero; refreshes that still come must be counted
    // in unscaled time.
    engine::Time::SetTimeScale(0.0f);
    root->OnShowView(nullptr);
    EXPECT_EQ(updates, Log{""}); // the refresh of the show itself
    // Eight frames of 0.125 s make one second, or four refreshes. The clock moves 1 s per frame,
    // so 2 s pass between refreshes: 100 s fall to 98, 96, 94 and 92. The log lags by one refresh
    // and ends at 1m34s, while the label already shows 1m32s.
    for (int frame = 0; frame < 8; ++frame) {
        clock->Advance(TimeSpan::FromSeconds(1));
        driver.Step();
    }
    EXPECT_EQ(updates, (Log{"", "1m40s", "1m38s", "1m36s", "1m34s"}));
    EXPECT_EQ(Text(), "1m32s");
    EXPECT_TRUE(view->IsRefreshing());
}

TEST_F(TimerViewsTest, APausedTimerShowsItsFrozenTimeOnce) {
    service->CreateTimer("t", 100.0f);
    service->PauseRunningTimer("t");
    TimerView* view = NewTimerView("t");
    root->OnShowView(nullptr);
    // Neither the 30 s on the clock nor the eight frames change anything: the one refresh of the
    // show is the last, and the 100 s stay whole.
    clock->Advance(TimeSpan::FromSeconds(30));
    driver.Run(8);
    EXPECT_EQ(Text(), "1m40s");
    EXPECT_EQ(updates.size(), 1u);
    EXPECT_EQ(presets, Log{"paused"});
    EXPECT_FALSE(view->IsRefreshing());
}

TEST_F(TimerViewsTest, HidingATimerViewStopsItAndShowingItResumesFromTheController) {
    service->CreateTimer("t", 100.0f);
    TimerView* view = NewTimerView("t");
    root->OnShowView(nullptr);
    driver.Run(2);
    root->OnHideView(nullptr);
    // Hiding resets the text to zero time, although the timer itself goes on.
    EXPECT_EQ(Text(), "0s");
    EXPECT_FALSE(view->IsRefreshing());
    const std::size_t refreshes = updates.size();
    service->PauseRunningTimer("t"); // not followed while hidden
    driver.Run(4);
    EXPECT_EQ(updates.size(), refreshes);
    EXPECT_EQ(presets, Log{"running"});
    service->UnpauseTimer("t");
    // The state is read anew from the controller on showing, so "running" is logged a second time
    // and the pause in between leaves no entry. The clock was not moved, so the full 100 s are
    // still there.
    root->OnShowView(nullptr);
    EXPECT_EQ(Text(), "1m40s");
    EXPECT_TRUE(view->IsRefreshing());
    EXPECT_EQ(presets, (Log{"running", "running"}));
}

TEST_F(TimerViewsTest, AFormatOutsideTheFiveIsAnError) {
    service->CreateTimer("t", 100.0f);
    TimerView* view = NewTimerView("t");
    // Setting the format is accepted without a check; the error comes when the view next has to
    // write a time.
    view->SetDisplayFormat(static_cast<TimerView::TimerDisplayFormat>(5));
    EXPECT_THROW(view->UpdateState(TimerState::Expired), std::out_of_range);
}

TEST_F(TimerViewsTest, ASimpleViewFollowsItsListenerWhileHiddenAndAppliesItsStateWhenShown) {
    auto* view = NewView<SimpleTimerView>();
    // No timer "t" exists yet, so following it applies no preset. Creating the timer afterwards is
    // what brings the view to life, without root having been shown.
    view->UpdateTimerListener(std::make_shared<TimerListener>("t")); // enabled before it is followed
    EXPECT_TRUE(presets.empty());
    service->CreateTimer("t", 100.0f);
    EXPECT_EQ(presets, Log{"running"});
    EXPECT_EQ(Text(), "1m40s");
    EXPECT_TRUE(view->IsRefreshing());
    clock->Advance(TimeSpan::FromSeconds(10));
    driver.Run(2);
    EXPECT_EQ(Text(), "1m30s");

    // Cleared so that the entry after the next frame can come from the show alone.
    presets.clear();
    root->OnShowView(nullptr);
    EXPECT_TRUE(presets.empty());
    driver.Step(); // applied at the end of the frame in which it was shown
    EXPECT_EQ(presets, Log{"running"});
    root->OnHideView(nullptr);
    EXPECT_FALSE(view->IsRefreshing());
    EXPECT_EQ(Text(), "1m30s"); // the text stays
}

TEST_F(TimerViewsTest, ACopiedSimpleViewFollowsItsOwnListenerOfTheSameId) {
    service->CreateTimer("t", 100.0f);
    engine::SceneObject* original = engine::SceneObject::Create("Original");
    // Inactive, the original does not enable its listener, which therefore stays Undefined. The
    // copy is made active and reads the running timer, so a listener shared between the two could
    // not give both results.
    original->SetActive(false);
    auto* view = original->AddComponent<SimpleTimerView>();
    view->GetTimerListener()->_timerID = "t";
    engine::SceneObject* copy = engine::Instantiate(original);
    copy->SetActive(true);
    auto* copied = copy->GetComponent<SimpleTimerView>();
    ASSERT_NE(copied->GetTimerListener(), view->GetTimerListener());
    EXPECT_EQ(copied->GetTimerListener()->TimerID(), "t");
    EXPECT_EQ(copied->GetTimerListener()->State(), TimerState::Running);
    EXPECT_EQ(view->GetTimerListener()->State(), TimerState::Undefined);
}

TEST_F(TimerViewsTest, ADestroyedViewIsNeverRefreshedAgain) {
    auto* simple = NewView<SimpleTimerView>();
    simple->UpdateTimerListener(std::make_shared<TimerListener>("t"));
    service->CreateTimer("t", 100.0f); // running while hidden
    ASSERT_TRUE(simple->IsRefreshing());
    engine::Object::Destroy(simple->GetSceneObject());
    // Destroy takes effect at the end of the frame, so one frame has to pass before the label is
    // marked. Any later refresh would overwrite the mark.
    driver.Step();
    label->SetText("left alone");
    clock->Advance(TimeSpan::FromSeconds(10));
    driver.Run(4);
    EXPECT_EQ(Text(), "left alone");

    TimerView* view = NewTimerView("t");
    root->OnShowView(nullptr);
    EXPECT_EQ(Text(), "1m30s");
    // Added after the logging listener, so the refresh is logged first and then destroys its own
    // view. The lambda keeps a raw view pointer, which holds as long as the event is not raised
    // again after that.
    view->TimeUpdateEvent->AddListener(TimeUpdateEvent::Listener::FromLambda(
        [view](BaseTimerController*) { engine::Object::DestroyImmediate(view->GetSceneObject()); }));
    driver.Run(2); // destroyed within its own refresh, which then ends
    // The first entry is the mark found by the refresh of the show, the second the text found by
    // the refresh that ended the view.
    EXPECT_EQ(updates, (Log{"left alone", "1m30s"}));
    EXPECT_EQ(Text(), "0s"); // hidden as it went
    label->SetText("left alone");
    driver.Run(4);
    EXPECT_EQ(updates.size(), 2u);
    EXPECT_EQ(Text(), "left alone");
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
