// One window's whole life in order, the opening and closing of windows without animation, ids, the
// stacking of child windows and the focus.

#include "tests/view/windows/WindowTest.h"

#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using Strings = std::vector<std::string>;

// Drives a running window service through opening, closing, stacking and focus, and compares what
// the recording windows report with a fixed order. Window methods, service events and callbacks
// can all write to one shared log, so a single list shows how they interleave. Windows with a test
// animation stay in their opening or closing state until the test ends that animation by hand; the
// others finish inside the call. Data handed to the closed callback is gathered in results. The
// tests call Start() before they open anything, and the ids they expect count from 1 in order of
// opening.
class WindowLifeTest : public WindowTest {
protected:
    // Puts the service's events into the same log as the windows' own calls, as in
    // "event:Opening:2", so that their place between those calls is checked too. An event without
    // a record is logged as "null" instead of being dereferenced.
    void LogEvents() {
        service->WindowEventSignal().AddListener(
            base::signals::Signal<WindowEventType, WindowDetail::Ptr>::Callback::FromLambda(
                [](WindowEventType type, const WindowDetail::Ptr& record) {
                    Note("event:" + std::string(base::runtime::EnumName(type)) + ":" +
                         (record ? std::to_string(record->UniqueID()) : "null"));
                }));
    }
    // Lists the main layer from bottom to top, since a later sibling lies above an earlier one.
    // The id is added because instances of one prefab share a name, as in "Plain(Clone)#2" and
    // "Plain(Clone)#3". Every child of MainUI must have a BaseWindowController on its root object,
    // as the pointer is used directly.
    static Strings MainLayerOrder(const WindowManager& windows) {
        Strings names;
        for (std::size_t i = 0; i < windows.MainUI->ChildCount(); ++i) {
            const engine::SceneObject* root = windows.MainUI->GetChild(i)->GetSceneObject();
            names.push_back(root->Name() + "#" +
                            std::to_string(root->GetComponent<BaseWindowController>()->UniqueWindowID()));
        }
        return names;
    }
};

TEST_F(WindowLifeTest, AWindowOpeningAboveAnotherAndClosingWithAResultFollowsTheOrderOfItsLife) {
    Start();
    const WindowDetail::Ptr a = Open("Stored");
    ASSERT_TRUE(a);
    // Listening starts after the first window has opened and the log is then emptied, so the
    // expected list begins with the second window's first step.
    LogEvents();
    WindowLog().clear();

    const auto opened = WindowDetail::RecordCallback::FromLambda(
        [](const WindowDetail::Ptr& record) { Note("opened:" + std::to_string(record->UniqueID())); });
    // This window is not opened through the Open() helper, so its closed callback has to fill
    // results itself.
    const auto closed = WindowDetail::ClosedCallback::FromLambda([this](const WindowDetail::ReturnDataPtr& data) {
        Note("closed");
        results.push_back(data);
    });
    // The closed callback comes before the opened one in the argument list. The call returns while
    // the window is still Opening, which leaves time to attach the callbacks below.
    const WindowDetail::Ptr b = service->OpenWindowOnRoot(Def("Animated"), ObjectValue{}, closed, opened);
    ASSERT_TRUE(b);
    b->OnClosing.Add(WindowDetail::ClosingCallback::FromLambda(
        [](const WindowDetail::Ptr&, const WindowDetail::ReturnDataPtr& data) {
            int result = 0;
            // The result is already readable when closing starts, well before the closed callback
            // delivers it: CloseWindow with 5 logs "closing:5" ahead of the close animation.
            Note(data && data->TryCastResult(result) ? "closing:" + std::to_string(result) : "closing:none");
        }));
    Window(b)->OpenFinishedCallback = AWindowAnimationController::Action::FromLambda([] { Note("openFinished"); });
    auto* animation = Controller<BaseWindowController>(b)->GetComponent<TestAnimation>();
    ASSERT_NE(animation, nullptr);
    animation->EndOpen();
    // CloseWindow only starts the closing here. The record reaches Pooled, and the closed callback
    // runs, once EndClose() has been called.
    Window(b)->CloseWindow(ObjectValue::Of(5));
    animation->EndClose();

    // Plain#1 is the lower window and Animated#2 the one above. Focus moves as soon as the opening
    // begins, but the lower window is hidden only after the open animation has ended. Closing
    // mirrors this: the lower window is shown again before the close animation starts and regains
    // focus after it. OnWindowStateChange also follows a focus or occlusion change, which is why
    // Plain#1 repeats "Opened" while its state stays the same. The closed callback comes last,
    // after the Closed event.
    const Strings expected = {
        // opening
        "Animated#2:CreateBackground",
        "Animated#2:PrepareToOpenWindow",
        "Animated#2:OnWindowStateChange:Opening",
        "Animated#2:OnWindowOpening",
        "event:Opening:2",
        "Plain#1:OnWindowFocusChange(false)",
        "Plain#1:OnWindowStateChange:Opened",
        "Animated#2:OnWindowFocusChange(true)",
        "Animated#2:OnWindowStateChange:Opening",
        "Animated#2:ShowWindow",
        "Animated#2:StartOpenAnimation",
        // end of the open animation
        "Animated#2:OnWindowOpened",
        "Animated#2:OnWindowStateChange:Opened",
        "opened:2",
        "event:Open:2",
        "Plain#1:OnWindowOccludedChange(true)",
        "Plain#1:HideWindow",
        "Plain#1:OnWindowStateChange:Opened",
        "openFinished",
        "Animated#2:OnWindowReady",
        // closing
        "Animated#2:OnWindowStateChange:Closing",
        "closing:5",
        "Animated#2:OnWindowClosing",
        "event:Closing:2",
        "Plain#1:OnWindowOccludedChange(false)",
        "Plain#1:ShowWindow",
        "Plain#1:OnWindowStateChange:Opened",
        "Animated#2:StartCloseAnimation",
        // end of the close animation
        "Animated#2:ReleaseBackground",
        "Animated#2:HideWindow",
        "Animated#2:OnWindowClosed(false)",
        "Animated#2:OnWindowFocusChange(false)",
        "Animated#2:OnWindowStateChange:Closing",
        "Plain#1:OnWindowFocusChange(true)",
        "Plain#1:OnWindowStateChange:Opened",
        "Animated#2:OnWindowStateChange:Pooled",
        "event:Closed:2",
        "closed",
    };
    EXPECT_EQ(WindowLog(), expected);
    ASSERT_EQ(results.size(), 1u);
    int number = 0;
    // Starts as true so that the failed cast below visibly overwrites it with false.
    bool flag = true;
    EXPECT_TRUE(results[0]->TryCastResult(number));
    EXPECT_EQ(number, 5);
    EXPECT_FALSE(results[0]->TryCastResult(flag));
    EXPECT_FALSE(flag) << "a failed cast gives the default value";
    EXPECT_EQ(results[0]->UniqueID(), 2);
    EXPECT_EQ(results[0]->WindowDefinition(), Def("Animated"));
    // The data checked above outlives this, because results holds its own pointer to it.
    EXPECT_EQ(b->WindowReturnData(), nullptr) << "the record drops its return data once delivered";
}

// No frame is stepped in this test, so every state checked must have been reached inside the call
// before it. The close likewise ends in Pooled without a wait.
TEST_F(WindowLifeTest, AWindowWithoutAnimationControllerOpensInOneCallAndClosesInOneCall) {
    Start();
    const WindowDetail::Ptr record = Open("Stored");
    ASSERT_TRUE(record);
    EXPECT_EQ(record->State(), WindowState::Opened);
    EXPECT_EQ(LogWith("OnWindowOpened"), Strings{"Plain#1:OnWindowOpened"});
    EXPECT_EQ(LogWith("OnWindowReady"), Strings{"Plain#1:OnWindowReady"});
    EXPECT_TRUE(service->CloseWindow(record, ObjectValue{}));
    EXPECT_EQ(record->State(), WindowState::Pooled);
    EXPECT_EQ(results.size(), 1u) << "the closed callback ran inside the close";
    // The window can still be queried after closing because "Stored" goes to the pool and keeps
    // its scene object.
    EXPECT_FALSE(Window(record)->GetComponent<engine::CanvasGroup>()->BlocksRaycasts()) << "close-finished step";
}

// The two canvas group flags are checked separately because they differ during the opening: the
// window already blocks raycasts but cannot be interacted with until the animation ends.
TEST_F(WindowLifeTest, AWindowTakesInputOnlyWhenShownInteractiveAndNotAnimating) {
    Start();
    const WindowDetail::Ptr record = Open("Animated");
    // Both pointers are fetched once and used until after the close. That works because "Animated"
    // is pooled, not destroyed, when its close animation ends.
    const auto* group = Window(record)->GetComponent<engine::CanvasGroup>();
    auto* animation = Window(record)->GetComponent<TestAnimation>();
    EXPECT_FALSE(group->Interactable()) << "opening";
    EXPECT_TRUE(group->BlocksRaycasts());
    animation->EndOpen();
    EXPECT_TRUE(group->Interactable());
    Window(record)->SetInteractive(false);
    EXPECT_FALSE(group->Interactable());
    Window(record)->SetInteractive(true);
    EXPECT_TRUE(group->Interactable());
    Window(record)->CloseWindow();
    EXPECT_FALSE(group->Interactable()) << "closing";
    animation->EndClose();
    EXPECT_FALSE(group->BlocksRaycasts());
    EXPECT_EQ(group->Alpha(), 0.0f);
}

// The first window is still open at the second call, so a new instance is needed. A look-up by
// name or by definition matches both and gives the earlier one; the second is reached through its
// id.
TEST_F(WindowLifeTest, TheSameDefinitionOpenedTwiceGivesTwoInstancesAndTheLookUpFindsTheFirst) {
    Start();
    const WindowDetail::Ptr first = Open("Destroyed");
    const WindowDetail::Ptr second = Open("Destroyed");
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->UniqueID(), 1) << "the first id after a reset";
    EXPECT_EQ(second->UniqueID(), 2);
    EXPECT_NE(first->RootSceneObject(), second->RootSceneObject());
    EXPECT_EQ(service->GetOpenedWindow(first->UniqueID()), first);
    EXPECT_EQ(service->GetOpenedWindow(second->UniqueID()), second);
    EXPECT_EQ(service->GetOpenedWindow(std::string("Destroyed")), first);
    EXPECT_EQ(service->GetOpenedWindow(Def("Destroyed")), first);
    EXPECT_EQ(Window(first)->GetOpenedWindowDetail(), first);
}

TEST_F(WindowLifeTest, AChildWindowLiesDirectlyAboveItsParentAndTheFocusFollowsTheSiblingOrder) {
    Start();
    const WindowDetail::Ptr parent = Open("Stored");
    const WindowDetail::Ptr later = Open("Destroyed");
    // The parent is passed as a window here and as a record for the second child; both forms place
    // the new window in the same way.
    const WindowDetail::Ptr child = service->OpenWindow(Def("Destroyed"), Window(parent), ObjectValue{});
    ASSERT_TRUE(parent && later && child);
    EXPECT_EQ(MainLayerOrder(*service), (Strings{"Plain(Clone)#1", "Plain(Clone)#3", "Plain(Clone)#2"}));
    EXPECT_EQ(service->WindowDetailInFocus(), later) << "the child lies below a later root window";
    EXPECT_FALSE(child->HasFocus());

    // A second child also goes directly above the parent, below the first child.
    const WindowDetail::Ptr second = service->OpenWindow(Def("Destroyed"), parent, ObjectValue{});
    // The new window takes the place right above #1 and pushes the first child up: 1, 3, 2 becomes
    // 1, 4, 3, 2.
    EXPECT_EQ(MainLayerOrder(*service),
              (Strings{"Plain(Clone)#1", "Plain(Clone)#4", "Plain(Clone)#3", "Plain(Clone)#2"}));

    const WindowDetail::Ptr top = Open("Destroyed");
    EXPECT_EQ(service->WindowDetailInFocus(), top);
    EXPECT_TRUE(top->HasFocus());
    EXPECT_FALSE(later->HasFocus());
    // With #5 and #2 gone the order is 1, 4, 3. The focus goes to #3, the topmost, although #4 was
    // opened after it.
    service->CloseWindowImmediately(top);
    service->CloseWindowImmediately(later);
    EXPECT_EQ(service->WindowDetailInFocus(), child) << "the top of the stack, not the last opened";
    EXPECT_TRUE(child->HasFocus());
    EXPECT_FALSE(second->HasFocus());
    EXPECT_EQ(service->GetTopWindow(), child);
    // The list holds definition names, not scene object names. Both children come from
    // "Destroyed", so skipping that name passes over #3 and #4 and leaves the parent.
    const std::vector<std::string> ignore{"Destroyed"};
    EXPECT_EQ(service->GetTopWindow(&ignore), parent);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
