/*
 * Tests the small components placed on buttons and canvases: closing the surrounding window with a
 * set value, opening another window, quitting after a confirmation, and giving a canvas the window
 * camera. The fixture starts the service in its constructor, so a test can open a host window at
 * once and click a child by invoking its click event. Outcomes are read from the results gathered
 * by the base fixture, from the window records and from static state in Application and Bridge.
 * That static state outlasts a case, so the loops clear the quit request, and the recorded calls
 * where they matter, before they act.
 */
#include "tests/view/windows/WindowTest.h"

#include "view/windows/utilities/CloseWindowButton.h"
#include "view/windows/utilities/ConfirmationWindowController.h"
#include "view/windows/utilities/MoveCanvasToWindowCamera.h"
#include "view/windows/utilities/OpenWindowButton.h"
#include "view/windows/utilities/QuitGameButton.h"

#include "engine/core/Application.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "platform/localisation/LabelLocalizer.h"
#include "platform/sdk/android/Bridge.h"
#include "platform/sdk/android/Call.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using platform::sdk::android::Bridge;
using platform::sdk::android::Call;

class WindowButtonsTest : public WindowTest {
protected:
    WindowButtonsTest() { Start(); }

    // The result of Find is used unchecked, so the name must be that of an existing child of the
    // window's root.
    static engine::SceneObject* Child(const WindowDetail::Ptr& record, const std::string& name) {
        return record->RootSceneObject()->GetTransform()->Find(name)->GetSceneObject();
    }
    // Raises the click event directly, with no pointer or raycast, so it reaches just the
    // listeners subscribed at that moment.
    static void Click(engine::SceneObject* object) { object->GetComponent<engine::Button>()->OnClick().Invoke(); }
};

TEST_F(WindowButtonsTest, ACloseButtonClosesItsWindowWithItsResult) {
    WindowDetail::Ptr record = Open("ButtonHost");
    ASSERT_EQ(record->State(), WindowState::Opened);
    Click(Child(record, "Close"));
    ASSERT_EQ(results.size(), 1u);
    int asInt = 0;
    bool asBool = true;
    EXPECT_TRUE(results[0]->TryCastResult(asInt));
    EXPECT_EQ(asInt, 5);
    // The stored value is an int. Asking for a bool is refused, although C++ itself would convert
    // 5 to true.
    EXPECT_FALSE(results[0]->TryCastResult(asBool));

    struct Case {
        ReturnType type;
        bool immediately;
        bool isNull, isString, isBool;
    };
    // ReturnString and ReturnBool are both filled in for every case, so ReturnValue alone decides
    // what comes back. With Nothing the result is null although "yes" and true are there to be
    // taken.
    for (const Case c :
         {Case{ReturnType::Nothing, false, true, false, false}, Case{ReturnType::String, true, false, true, false},
          Case{ReturnType::Bool, false, false, false, true}}) {
        SCOPED_TRACE(static_cast<int>(c.type));
        // The list grows with each close, so it is emptied to let the size check below count this
        // case alone.
        results.clear();
        record = Open("ButtonHost");
        auto* button = Child(record, "Close")->GetComponent<CloseWindowButton>();
        // All the fields are set again in every case, since an instance that comes back from the
        // pool may still hold those of the case before.
        button->ReturnValue = c.type;
        button->CloseImmediately = c.immediately;
        button->ReturnString = "yes";
        button->ReturnBool = true;
        Click(Child(record, "Close"));
        ASSERT_EQ(results.size(), 1u);
        EXPECT_EQ(results[0]->Result().IsNull(), c.isNull);
        EXPECT_EQ(results[0]->Result().Is<std::string>(), c.isString);
        EXPECT_EQ(results[0]->Result().Is<bool>(), c.isBool);
    }
}

TEST_F(WindowButtonsTest, ACloseButtonWithAReturnTypeOutsideTheEnumIsAnError) {
    WindowDetail::Ptr record = Open("ButtonHost");
    auto* button = Child(record, "Close")->GetComponent<CloseWindowButton>();
    button->ReturnValue = static_cast<ReturnType>(7);
    // OnClicked is called directly, so the exception comes straight from the handler. It has to be
    // thrown before a close is requested, which is why the window must still be Opened afterwards.
    EXPECT_THROW(button->OnClicked(), std::out_of_range);
    EXPECT_EQ(record->State(), WindowState::Opened);
}

TEST_F(WindowButtonsTest, ACloseButtonListensToItsButtonOnlyWhileShown) {
    WindowDetail::Ptr record = Open("ButtonHost");
    engine::Button* button = Child(record, "Close")->GetComponent<engine::Button>();
    EXPECT_EQ(button->OnClick().ListenerCount(), 1u);
    service->CloseWindowImmediately(record); // pooled by hiding: the button's view is hidden
    EXPECT_EQ(button->OnClick().ListenerCount(), 0u);
    // The pool hands back the same instance, so the pointer taken before the close still names the
    // live button. A count of 1 and not 2 shows that showing it again does not pile a second
    // listener on the first.
    record = Open("ButtonHost");
    EXPECT_EQ(button->OnClick().ListenerCount(), 1u);
}

TEST_F(WindowButtonsTest, AnOpenButtonOpensItsWindowAndPassesOnTheRecordAndTheResult) {
    WindowDetail::Ptr host = Open("ButtonHost");
    auto* opener = Child(host, "Child")->GetComponent<OpenWindowButton>();
    std::vector<WindowDetail::Ptr> opened;
    std::vector<WindowDetail::ReturnDataPtr> closed;
    // These listeners sit on the opener component and not on the service. The first hears of the
    // record when the window opens, the second gets the return data when that window closes.
    opener->OpenCallbackEvents.AddListener(engine::PersistentEventOf<WindowDetail::Ptr>::Listener::FromLambda(
        [&opened](WindowDetail::Ptr record) { opened.push_back(record); }));
    opener->CloseCallbackEvents.AddListener(
        engine::PersistentEventOf<WindowDetail::ReturnDataPtr>::Listener::FromLambda(
            [&closed](WindowDetail::ReturnDataPtr data) { closed.push_back(data); }));
    // With the override on, the opener passes its own Context, and the string must arrive
    // unchanged as the child window's context.
    opener->OverrideContext = true;
    opener->Context = ObjectValue::Of(std::string("hello"));

    Click(Child(host, "Child"));
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0]->WindowDefinition()->ID, "ButtonChild");
    ASSERT_NE(Window(opened[0]), nullptr);
    ASSERT_TRUE(Window(opened[0])->lastContext.Is<std::string>());
    EXPECT_EQ(*Window(opened[0])->lastContext.As<std::string>(), "hello");
    // The child closes itself through its controller, and its 3 must travel back to the close
    // event of the button that opened it.
    Window(opened[0])->CloseWindowImmediately(ObjectValue::Of(3));
    ASSERT_EQ(closed.size(), 1u);
    EXPECT_EQ(*closed[0]->Result().As<int>(), 3);

    // Without a definition a click does nothing: the count stays at 1 and, the earlier child being
    // closed already, no ButtonChild window is open.
    opener->WindowDefinition.reset();
    Click(Child(host, "Child"));
    EXPECT_EQ(opened.size(), 1u);
    EXPECT_EQ(service->GetOpenedWindow(std::string("ButtonChild")), nullptr);
}

TEST_F(WindowButtonsTest, TheQuitButtonQuitsOnlyWhenTheConfirmationAnswersTrue) {
    // Pinned to a desktop player, because on Android quitting raises no quit request and the flag
    // checked below would stay false.
    engine::Application::SetPlatform(engine::RuntimePlatform::LinuxPlayer);
    WindowDetail::Ptr host = Open("ButtonHost");
    struct Case {
        const char* name;
        ObjectValue result;
        bool quits;
    };
    // Only a bool holding true counts as consent. The int 1 is there to show that the answer is
    // matched by type and not by truthiness, and a null result is a refusal too.
    const Case cases[] = {{"true", ObjectValue::Of(true), true},
                          {"false", ObjectValue::Of(false), false},
                          {"none", ObjectValue{}, false},
                          {"int 1", ObjectValue::Of(1), false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The request is a static flag. The "true" case runs first and sets it, so without this
        // the cases after it would start with a quit already requested.
        engine::Application::ClearQuitRequest();
        Click(Child(host, "Quit"));
        WindowDetail::Ptr confirmation = service->GetOpenedWindow(std::string("Confirmation"));
        ASSERT_TRUE(confirmation);
        EXPECT_EQ(Controller<ConfirmationWindowController>(confirmation)->TitleLocalize.Get()->Term(), "Quit/Title");
        // The click does no more than open the confirmation; nothing may be requested until it is
        // answered.
        EXPECT_EQ(engine::Application::QuitRequested(), false);
        confirmation->WindowController()->CloseWindowImmediately(c.result);
        EXPECT_EQ(engine::Application::QuitRequested(), c.quits);
    }
}

TEST_F(WindowButtonsTest, QuittingOnAndroidSendsTheAppToTheBackground) {
    struct Case {
        engine::RuntimePlatform platform;
        bool quits;
        std::vector<Call> calls;
    };
    // The two platforms are mirror images: Android makes one recorded bridge call and leaves the
    // quit flag unset, while the Windows player sets the flag and makes no bridge call.
    const Case cases[] = {
        {engine::RuntimePlatform::Android, false, {{"android.app.Activity", "moveTaskToBack", {"true"}}}},
        {engine::RuntimePlatform::WindowsPlayer, true, {}},
    };
    for (const Case& c : cases) {
        engine::Application::ClearQuitRequest();
        Bridge::ClearCalls();
        engine::Application::SetPlatform(c.platform);
        // Called directly, so no confirmation window comes into it.
        QuitGameButton::QuitGame();
        EXPECT_EQ(engine::Application::QuitRequested(), c.quits);
        EXPECT_EQ(Bridge::Calls(), c.calls);
    }
}

TEST_F(WindowButtonsTest, ACanvasMovedToTheWindowCameraTakesTheServicesCameraWhenItStarts) {
    auto* camera = engine::SceneObject::Create("WindowCamera")->AddComponent<engine::Camera>();
    // Has to be set before the step below, because the canvas component reads the service's camera
    // when it starts.
    service->MainCamera = camera;
    engine::SceneObject* object = engine::SceneObject::Create("Canvas");
    auto* canvas = object->AddComponent<engine::Canvas>();
    object->AddComponent<MoveCanvasToWindowCamera>();
    // Adding the component assigns nothing yet. The camera arrives with the next step.
    EXPECT_EQ(canvas->WorldCamera(), nullptr);
    driver.Step();
    EXPECT_EQ(canvas->WorldCamera(), camera);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
