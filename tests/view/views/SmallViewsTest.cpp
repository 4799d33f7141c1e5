/*
 * Checks two small views by the entries they leave in a log. A notifier passes its show and hide
 * on to an identifier asset, which raises signals and tracks whether it is on screen for the first
 * time. The button view turns a click into its hook and then its event while it is shown. The
 * signal and event handlers sit on the fixture and write to the same log as the views.
 */
#include "tests/view/behaviours/RecordingViews.h"

#include "view/views/SingleButtonViewBehaviour.h"
#include "view/views/ViewIdentifier.h"
#include "view/views/ViewStateNotifier.h"

#include "engine/assets/Asset.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

class SmallViewsTest : public ViewTest {
public:
    // These handlers are public because a test body, being a derived class, could not take the
    // address of a protected member through the base's name.
    void Shown() { log.push_back("Signal:Show"); }
    void Hidden() { log.push_back("Signal:Hide"); }
    void Clicked() { log.push_back("OnClickEvent"); }
    // The fixture itself, for binding its members (the test body is a class derived from it).
    SmallViewsTest* Self() { return this; }
};

TEST_F(SmallViewsTest, TheIdentifierIsFirstTimeVisibleOnlyUntilTheFirstHide) {
    auto identifier = engine::Asset::CreateInstance<ViewIdentifier>();
    auto* root = Add<RecordingParent>("root");
    auto* notifier = Add<Recording<ViewStateNotifier>>("notifier", root->GetSceneObject());
    notifier->identifier = identifier;
    identifier->ShowSignal().AddListener(base::signals::Signal<>::Callback::Bind(Self(), &SmallViewsTest::Shown));
    identifier->HideSignal().AddListener(base::signals::Signal<>::Callback::Bind(Self(), &SmallViewsTest::Hidden));
    EXPECT_FALSE(identifier->IsFirstTimeVisible());

    struct Step {
        bool show;
        bool visible, firstTime;
    };
    // The first show sets both flags, the hide clears both, and the second show sets visible
    // alone.
    const Step steps[] = {{true, true, true}, {false, false, false}, {true, true, false}};
    for (const Step& step : steps) {
        if (step.show) {
            root->OnShowView(nullptr);
        } else {
            root->OnHideView(nullptr);
        }
        EXPECT_EQ(identifier->IsVisible(), step.visible);
        EXPECT_EQ(identifier->IsFirstTimeVisible(), step.firstTime);
    }
    EXPECT_EQ(Only("Signal"), (EventLog{"Signal:Show", "Signal:Hide", "Signal:Show"}));
    identifier->HideSignal().RemoveAllListeners(); // the world's tear-down hides the view after the fixture
}

class ButtonView : public Recording<SingleButtonViewBehaviour> {
public:
    ButtonView(std::string name, EventLog& log) : Recording(std::move(name), log), _log(log) {}

protected:
    void OnButtonClicked() override { _log.push_back("OnButtonClicked"); }

private:
    EventLog& _log;
};

TEST_F(SmallViewsTest, AClickWhileShownRunsTheHookBeforeTheEventAndNothingWhileHidden) {
    auto* root = Add<RecordingParent>("root");
    auto* view = Add<ButtonView>("button", root->GetSceneObject());
    auto* button = view->GetSceneObject()->AddComponent<engine::Button>();
    view->Reset(); // designer aid: takes the button of its object
    EXPECT_EQ(view->Button.Get(), button);
    view->ClickEvent.Add(base::runtime::Delegate<void()>::Bind(Self(), &SmallViewsTest::Clicked));

    button->OnClick().Invoke(); // not shown yet
    root->OnShowView(nullptr);
    // A second show must not subscribe to the button again, or the single click below would log
    // its pair twice.
    root->OnShowView(nullptr);
    button->OnClick().Invoke();
    root->OnHideView(nullptr);
    button->OnClick().Invoke();
    // Three clicks leave one pair, from the click made while shown. The child is logged before its
    // parent, and the repeated show adds no entry.
    EXPECT_EQ(Only("On"), (EventLog{"OnShow:button", "OnShow:root", "OnButtonClicked", "OnClickEvent", "OnHide:button",
                                    "OnHide:root"}));
}

TEST_F(SmallViewsTest, ADispatchWithoutSubscribersRunsTheHookOnly) {
    auto* view = Add<ButtonView>("button");
    // Called directly, with no button, parent or subscriber and without a show, so the whole log
    // can be compared and not just a filtered part.
    view->DispatchClickEvent();
    EXPECT_EQ(log, (EventLog{"OnButtonClicked"}));
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
