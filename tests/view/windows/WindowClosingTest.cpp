// Closing windows through the service, through their controllers, from views inside them and with the
// back key; what a close request leaves on the record.

#include "tests/view/windows/WindowTest.h"

#include "view/windows/CloseWindowEvent.h"

#include "engine/assets/InvalidCastException.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

class WindowClosingTest : public WindowTest {
protected:
    // The animation sits on the same object as the controller. A test ends it by calling EndOpen
    // or EndClose, so an animated window stays in Opening or Closing for as long as the test
    // needs.
    static TestAnimation* Animation(const WindowDetail::Ptr& record) {
        return Controller<BaseWindowController>(record)->GetComponent<TestAnimation>();
    }
    // Missing data, a result of another type and a different number all answer false.
    static bool ResultIs(const WindowDetail::ReturnDataPtr& data, int expected) {
        int value = 0;
        return data && data->TryCastResult(value) && value == expected;
    }
};

TEST_F(WindowClosingTest, AnAnimatedCloseOfAnOpeningWindowIsRefusedWhileTheImmediateOneWorks) {
    Start();
    int opened = 0;
    // Opened with the full call because this test needs an opened callback of its own beside the
    // closed one.
    const WindowDetail::Ptr record = service->OpenWindowOnRoot(
        Def("Animated"), ObjectValue{}, Closed(),
        WindowDetail::RecordCallback::FromLambda([&](const WindowDetail::Ptr&) { ++opened; }));
    ASSERT_EQ(record->State(), WindowState::Opening);
    // The refusal must leave no trace: same state, no stored result, and an opening animation that
    // goes on playing.
    EXPECT_FALSE(service->CloseWindow(record, ObjectValue::Of(1)));
    EXPECT_EQ(record->State(), WindowState::Opening);
    EXPECT_EQ(record->WindowReturnData(), nullptr) << "a refused close stores no result";
    EXPECT_TRUE(Animation(record)->IsAnimating());

    EXPECT_TRUE(service->CloseWindowImmediately(record));
    EXPECT_EQ(record->State(), WindowState::Pooled);
    EXPECT_EQ(results.size(), 1u);
    EXPECT_EQ(opened, 0) << "a window closed while opening never reports opened";

    // Its opener's opened callback does not reach the next opener of the pooled instance either.
    ASSERT_EQ(Open("Animated"), record);
    // Finishes the opening for the second opener. Had the first opener's callback stayed on the
    // record, the counter would become 1 here.
    Animation(record)->EndOpen();
    EXPECT_EQ(record->State(), WindowState::Opened);
    EXPECT_EQ(opened, 0);
}

TEST_F(WindowClosingTest, ClosingWhatIsNotOpenAnswersFalse) {
    Start();
    const WindowDetail::Ptr pooled = Open("Stored");
    service->CloseWindowImmediately(pooled);
    ASSERT_EQ(pooled->State(), WindowState::Pooled);
    // The requests cover the ways to name a window: by record, by ID, by definition and by an
    // empty pointer. All must answer false, none may throw, and the pooled record must keep its
    // state.
    EXPECT_FALSE(service->CloseWindow(pooled, ObjectValue{}));
    EXPECT_FALSE(service->CloseWindowImmediately(pooled));
    EXPECT_FALSE(service->CloseWindow(std::string("Stored"), ObjectValue{}));
    EXPECT_FALSE(service->CloseWindowImmediately(Def("Stored")));
    EXPECT_FALSE(service->CloseWindow(WindowDetail::Ptr{}, ObjectValue{}));
    EXPECT_EQ(pooled->State(), WindowState::Pooled);
}

TEST_F(WindowClosingTest, ACloseWithoutResultGivesNullReturnDataWhileClosingAndANullResultWhenClosed) {
    Start();
    const WindowDetail::Ptr record = Open("Stored");
    bool closingSawNull = false;
    // A close without a result looks different at the two moments. During closing the data pointer
    // itself is null, so a listener must test it before use; once closed, the closer gets a real
    // object whose Result is null.
    record->OnClosing.Add(WindowDetail::ClosingCallback::FromLambda(
        [&](const WindowDetail::Ptr&, const WindowDetail::ReturnDataPtr& data) { closingSawNull = data == nullptr; }));
    ASSERT_TRUE(service->CloseWindow(std::string("Stored"), ObjectValue{}));
    EXPECT_TRUE(closingSawNull);
    ASSERT_EQ(results.size(), 1u);
    ASSERT_NE(results[0], nullptr);
    EXPECT_TRUE(results[0]->Result().IsNull());
    // The return data carries the window's id, and the record still has the same id after its
    // close.
    EXPECT_EQ(results[0]->UniqueID(), record->UniqueID());
    bool anything = true;
    EXPECT_FALSE(results[0]->TryCastResult(anything)) << "a null result is never a T";
}

TEST_F(WindowClosingTest, CloseAllWindowsClosesTheMostRecentFirst) {
    Start();
    std::vector<int> closing;
    service->WindowEventSignal().AddListener(
        base::signals::Signal<WindowEventType, WindowDetail::Ptr>::Callback::FromLambda(
            [&](WindowEventType type, const WindowDetail::Ptr& record) {
                // Notes the id at the Closing event, so the list shows the order in which the
                // closes began.
                if (type == WindowEventType::Closing) closing.push_back(record->UniqueID());
            }));
    Open("Stored");
    Open("Destroyed");
    Open("Stored");
    service->CloseAllWindows();
    // Ids follow the order of opening: Stored is 1, Destroyed is 2, and the second Stored is 3, a
    // new instance because the first is still open. Most recent first therefore reads 3, 2, 1.
    EXPECT_EQ(closing, (std::vector<int>{3, 2, 1}));
    EXPECT_TRUE(service->OpenedWindows().empty());
}

TEST_F(WindowClosingTest, AWindowBehaviourDeepInAChildWindowClosesOnlyThatChild) {
    Start();
    const WindowDetail::Ptr parent = Open("Parent");
    // Parent and child use the same definition, so both contain such a button. Only its place in
    // the tree can tell which window it belongs to.
    const WindowDetail::Ptr child = service->OpenWindow(Def("Parent"), parent, ObjectValue{}, Closed());
    ASSERT_TRUE(parent && child);
    auto* button = child->RootSceneObject()->GetComponentInChildren<CloseButton>();
    ASSERT_NE(button, nullptr);
    // The call names no window: the button has to find the one it sits in. Stopping at the wrong
    // level would close the parent or leave the child open.
    button->CloseWindow(false, ObjectValue::Of(std::string("done")));
    EXPECT_EQ(child->State(), WindowState::Pooled);
    EXPECT_EQ(parent->State(), WindowState::Opened);
    ASSERT_EQ(results.size(), 1u);
    std::string text;
    EXPECT_TRUE(results[0]->TryCastResult(text));
    EXPECT_EQ(text, "done");
}

TEST_F(WindowClosingTest, AWindowBehaviourMovedToAnotherWindowClosesItOnlyWhenItRelinks) {
    Start();
    for (const bool relink : {true, false}) {
        SCOPED_TRACE(relink ? "relinks" : "keeps its link");
        const WindowDetail::Ptr origin = Open("Parent");
        const WindowDetail::Ptr target = Open("Stored");
        auto* button = origin->RootSceneObject()->GetComponentInChildren<CloseButton>();
        ASSERT_NE(button, nullptr);
        // Kept so that the button can be put back at the end of the round. The next round opens
        // the Parent window again and expects to find the button inside it.
        engine::Transform* panel = button->GetTransform()->Parent();
        // Has to be set before the move, because the parent change is the moment at which the
        // button would relink.
        button->SetRelinkOnParentChange(relink);
        button->GetTransform()->SetParent(target->RootSceneObject()->GetTransform());
        button->CloseWindow(true);
        // With relinking on, the button belongs to its new window, so the target is pooled and the
        // origin stays open. With it off, the old link holds and the two outcomes swap.
        EXPECT_EQ(target->State(), relink ? WindowState::Pooled : WindowState::Opened);
        EXPECT_EQ(origin->State(), relink ? WindowState::Opened : WindowState::Pooled);
        // One of the two windows is still open whichever way the round went, so both are cleared
        // before the next one.
        service->CloseAllWindowsImmediately();
        EXPECT_TRUE(service->OpenedWindows().empty());
        button->GetTransform()->SetParent(panel);
    }
}

TEST_F(WindowClosingTest, TheCloseEventNeedsACloseWindowEventOrNothing) {
    Start();
    const WindowDetail::Ptr record = Open("Parent");
    BaseWindowController* window = Window(record);
    // An int is neither a CloseWindowEvent nor null, so the exception reaches the sender. The
    // window must survive it, since the steps below go on using it.
    EXPECT_THROW(window->SendGameEvent(CloseWindowEvent::EventName, ObjectValue::Of(3)), engine::InvalidCastException);
    window->SendGameEvent(CloseWindowEvent::EventName, ObjectValue{});
    EXPECT_EQ(record->State(), WindowState::Opened) << "a null parameter closes nothing";
    window->SendGameEvent(CloseWindowEvent::EventName, ObjectValue::Of(CloseWindowEvent(true, ObjectValue::Of(4))));
    EXPECT_EQ(record->State(), WindowState::Pooled);
}

TEST_F(WindowClosingTest, TheBackKeyClosesOnlyWithTheFlagAndReturnsTheAssetsValue) {
    Start();
    const WindowDetail::Ptr plain = Open("Stored");
    // Without the flag the key press is ignored: the window stays open and no closer hears a
    // result.
    Window(plain)->HandleBackKeyPress();
    EXPECT_EQ(plain->State(), WindowState::Opened);
    EXPECT_TRUE(results.empty());

    const WindowDetail::Ptr back = Open("BackKey");
    // The key press brings no value of its own, so the true read below can only have come from the
    // window's definition.
    Window(back)->HandleBackKeyPress();
    EXPECT_EQ(back->State(), WindowState::Pooled);
    ASSERT_EQ(results.size(), 1u);
    bool value = false;
    EXPECT_TRUE(results[0]->TryCastResult(value));
    EXPECT_TRUE(value);
}

// A request the service refuses while the window is not closing takes back what it stored.
TEST_F(WindowClosingTest, ARefusedCloseRequestLeavesNothingForALaterOpener) {
    Start();
    int staleCalls = 0;
    // Handed to the requests that will be refused. It must not run, so its counter has to stay at
    // 0 through the two successful closes that follow.
    const auto stale =
        WindowDetail::ClosedCallback::FromLambda([&](const WindowDetail::ReturnDataPtr&) { ++staleCalls; });

    // Refused while opening.
    const WindowDetail::Ptr opening = service->OpenWindowOnRoot(Def("Animated"), ObjectValue{});
    // Refused because the window is still Opening. Both the 7 and the callback have to be taken
    // off the record again.
    Window(opening)->CloseWindow(ObjectValue::Of(7), stale);
    EXPECT_EQ(opening->WindowReturnData(), nullptr);
    Animation(opening)->EndOpen();
    // This close succeeds and carries no callback. A stale one left over from the refused request
    // would be run here.
    service->CloseWindowImmediately(opening);

    // Refused while pooled.
    ASSERT_EQ(opening->State(), WindowState::Pooled);
    Window(opening)->CloseWindow(ObjectValue::Of(8), stale);
    EXPECT_EQ(opening->WindowReturnData(), nullptr);

    // The same instance comes back for a new opener. If the 8 refused in the pool had been kept,
    // this opener would receive it in place of a null result.
    ASSERT_EQ(Open("Animated"), opening);
    Animation(opening)->EndOpen();
    service->CloseWindowImmediately(opening);
    // One result and not two, because the first opening was made without a closed callback.
    ASSERT_EQ(results.size(), 1u);
    EXPECT_TRUE(results[0]->Result().IsNull());
    EXPECT_EQ(staleCalls, 0);
}

TEST_F(WindowClosingTest, ARequestRefusedWhileClosingDeliversItsNewerResultAtTheEndOfThatClose) {
    Start();
    std::vector<WindowDetail::ReturnDataPtr> second;
    const WindowDetail::Ptr record = Open("Animated");
    Animation(record)->EndOpen();
    Window(record)->CloseWindow(ObjectValue::Of(1));
    ASSERT_EQ(record->State(), WindowState::Closing);
    // A request refused during Closing is treated differently from one refused while opening or
    // pooled: a close is already under way that can deliver it. Its 2 replaces the 1, and its
    // callback is called along with the opener's.
    Window(record)->CloseWindow(ObjectValue::Of(2),
                                WindowDetail::ClosedCallback::FromLambda(
                                    [&](const WindowDetail::ReturnDataPtr& data) { second.push_back(data); }));
    Animation(record)->EndClose();
    ASSERT_EQ(results.size(), 1u);
    ASSERT_EQ(second.size(), 1u);
    EXPECT_TRUE(ResultIs(results[0], 2));
    // Compares pointers, so both callbacks must have been given the very same data object and not
    // equal copies.
    EXPECT_EQ(results[0], second[0]);
}

TEST_F(WindowClosingTest, AnImmediateCloseOfAParentClosesItsChildWindowsFirst) {
    Start();
    std::vector<int> closed;
    service->WindowEventSignal().AddListener(
        base::signals::Signal<WindowEventType, WindowDetail::Ptr>::Callback::FromLambda(
            [&](WindowEventType type, const WindowDetail::Ptr& record) {
                if (type == WindowEventType::Closed) closed.push_back(record->UniqueID());
            }));
    const WindowDetail::Ptr parent = Open("Stored");
    // Opened under the parent, so closing the parent has to take this window along although nobody
    // names it.
    const WindowDetail::Ptr child = service->OpenWindow(Def("Destroyed"), parent, ObjectValue{});
    EXPECT_TRUE(service->CloseWindowImmediately(parent));
    // The parent was opened first and has id 1, the child has id 2. The child's Closed event must
    // come before the parent's.
    EXPECT_EQ(closed, (std::vector<int>{2, 1}));
    EXPECT_EQ(child->State(), WindowState::Undefined) << "destroyed, its record cleared";
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
