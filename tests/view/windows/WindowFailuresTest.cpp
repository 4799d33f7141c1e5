// Windows that cannot be opened, hooks that throw, and what the service builds when it starts.

#include "tests/view/windows/WindowTest.h"

#include "view/behaviours/BaseParentViewBehaviour.h"
#include "view/behaviours/EventBehaviour.h"
#include "view/windows/WindowPositionTranslator.h"

#include "core/services/Services.h"

#include "engine/assets/InvalidCastException.h"
#include "engine/scenes/Scenes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"

#include <gtest/gtest.h>

#include <exception>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

// Event nodes that note the events they handle; the service takes them as its layer nodes.
class RecordingNode : public EventBehaviour {
protected:
    // Leaves propagation on, so the event travels on to the next node. As each node notes its
    // object's name, the log reads as the path the event took.
    void HandleGameEvent(std::string_view eventID, bool& stopPropagation, const ObjectValue&) override {
        stopPropagation = false;
        Note("node:" + GetSceneObject()->Name() + ":" + std::string(eventID));
    }
};
// The same recorder built on a parent view, for the top layer, whose view is expected to be shown
// by the service at start-up.
class RecordingParentView : public BaseParentViewBehaviour {
protected:
    void HandleGameEvent(std::string_view eventID, bool& stopPropagation, const ObjectValue&) override {
        stopPropagation = false;
        Note("node:" + GetSceneObject()->Name() + ":" + std::string(eventID));
    }
};

class WindowFailuresTest : public WindowTest {
protected:
    // An exception_ptr cannot be read directly, so each one is rethrown and caught to get its
    // message. Something not derived from std::exception would escape from here and fail the test.
    std::vector<std::string> Errors() {
        std::vector<std::string> out;
        for (const std::exception_ptr& error : errors) {
            try {
                std::rethrow_exception(error);
            } catch (const std::exception& e) {
                out.emplace_back(e.what());
            }
        }
        return out;
    }
    // Collects the signalled exceptions in order of arrival. A test has to call this before the
    // opening that is meant to fail, or it misses the signal.
    void ListenToErrors() {
        service->WindowErrorSignal().AddListener(base::signals::Signal<std::exception_ptr>::Callback::FromLambda(
            [this](std::exception_ptr error) { errors.push_back(error); }));
    }
    std::vector<std::exception_ptr> errors;
};

TEST_F(WindowFailuresTest, AWindowThatCannotBeLoadedOpensNothingAndGivesItsRecordBack) {
    Start();
    EXPECT_EQ(service->OpenWindowOnRoot(nullptr, ObjectValue{}), nullptr);
    for (const char* name : {"Missing", "NoController"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(Open(name), nullptr);
        // A count back at the initial size shows that the record used for the attempt was
        // returned. A leak would leave the pool one short after the first name.
        EXPECT_EQ(service->DetailPool().Count(), WindowManager::InitialPoolSize);
        EXPECT_TRUE(service->OpenedWindows().empty());
        EXPECT_TRUE(service->Storage().WindowsDictionary().empty());
    }
    // Destruction can be put off to the end of the frame, so the layer is counted after a step.
    driver.Step();
    EXPECT_EQ(service->MainUI->ChildCount(), 0u) << "the copy without a controller is not left behind";
}

TEST_F(WindowFailuresTest, AResourceThatIsNotAWindowTemplateIsAnInvalidCast) {
    Start();
    // Unlike a missing resource, one of the wrong type throws at the opener. The record must find
    // its way back to the pool on that path as well.
    EXPECT_THROW(Open("NotATemplate"), engine::InvalidCastException);
    EXPECT_EQ(service->DetailPool().Count(), WindowManager::InitialPoolSize);
}

TEST_F(WindowFailuresTest, AWindowWhosePreparationThrowsIsSignalledAndNeverLeftDrawnOrStored) {
    struct Case {
        const char* name;
        bool destroyOnCrash;
        bool rethrow;
    };
    Start();
    ListenToErrors();
    // The two switches vary independently of the cleanup. In all three cases the error is
    // signalled once, nothing is stored or counted as preloaded, and the record returns to the
    // pool.
    for (const Case c : {Case{"hidden, then destroyed", false, false}, Case{"destroyed at once", true, false},
                         Case{"rethrown", false, true}}) {
        SCOPED_TRACE(c.name);
        errors.clear();
        service->DestroyWindowOnCrash = c.destroyOnCrash;
        service->RethrowErrorInWindows = c.rethrow;
        // Rethrowing changes what the opener sees, an exception in place of a null record. The
        // signal is still raised, as the check on Errors shows.
        if (c.rethrow) {
            EXPECT_THROW(Open("FailingStored"), std::runtime_error);
        } else {
            EXPECT_EQ(Open("FailingStored"), nullptr);
        }
        EXPECT_EQ(Errors(), std::vector<std::string>{"prepare failed on purpose"});
        EXPECT_TRUE(service->OpenedWindows().empty());
        EXPECT_TRUE(service->Storage().WindowsDictionary().empty());
        EXPECT_FALSE(service->IsWindowPreloaded(Def("FailingStored")));
        EXPECT_EQ(service->DetailPool().Count(), WindowManager::InitialPoolSize);
        // When the window is not destroyed at once, its copy waits for the end of the frame. The
        // first and third cases therefore still find one child here, and the second finds none.
        ASSERT_EQ(service->MainUI->ChildCount(), c.destroyOnCrash ? 0u : 1u);
        // A copy that is still waiting must be neither drawn nor clickable: alpha 0, no blocked
        // raycasts and a disabled raycaster.
        if (!c.destroyOnCrash) {
            const engine::SceneObject* root = service->MainUI->GetChild(0)->GetSceneObject();
            const auto* group = root->GetComponent<engine::CanvasGroup>();
            EXPECT_EQ(group->Alpha(), 0.0f);
            EXPECT_FALSE(group->BlocksRaycasts());
            EXPECT_FALSE(root->GetComponent<engine::GraphicRaycaster>()->Enabled());
        }
        driver.Step();
        EXPECT_EQ(service->MainUI->ChildCount(), 0u);
    }
}

TEST_F(WindowFailuresTest, AFailedOpeningCallsTheClosedCallbackOnceWithNoResult) {
    Start();
    ListenToErrors();
    EXPECT_EQ(Open("FailingStored"), nullptr);
    // The opener is told twice over: Open answers null, and the closed callback gets a data object
    // that names the definition and holds a null result.
    ASSERT_EQ(results.size(), 1u);
    ASSERT_TRUE(results[0]);
    EXPECT_TRUE(results[0]->Result().IsNull());
    EXPECT_EQ(results[0]->WindowDefinition(), Def("FailingStored"));
    // Runs past the destruction of the failed copy, which must not call the callback a second
    // time.
    driver.Run(3);
    EXPECT_EQ(results.size(), 1u);
}

TEST_F(WindowFailuresTest, AWindowClosedWhilePreparingNeverShowsAndItsCloserHearsOnce) {
    struct Case {
        const char* name;
        const char* definition;
        bool immediately;
    };
    Start();
    for (const Case c : {Case{"closed", "Stored", false}, Case{"closed immediately", "Stored", true},
                         Case{"animated, closed", "Animated", false}}) {
        SCOPED_TRACE(c.name);
        results.clear();
        WindowLog().clear();
        // The hook is static and still installed when the window is opened again below. This flag
        // lets it close the first opening only.
        bool armed = true;
        RecordingWindow::onPrepare = [&c, &armed](RecordingWindow& window) {
            // The exchange disarms the hook before the close is requested, so a nested run of the
            // hook would return here and not ask twice.
            if (!std::exchange(armed, false)) return;
            if (c.immediately) {
                window.CloseWindowImmediately(ObjectValue::Of(7));
            } else {
                window.CloseWindow(ObjectValue::Of(7));
            }
        };
        // The close comes while Open is still preparing the window, so there is no open window to
        // hand back and the answer is null.
        EXPECT_EQ(Open(c.definition), nullptr);
        // Gives a late show or a second callback time to turn up before the log and the results
        // are checked.
        driver.Run(3);
        EXPECT_TRUE(service->OpenedWindows().empty());
        EXPECT_TRUE(LogWith("OnWindowOpening").empty());
        EXPECT_TRUE(LogWith("ShowWindow").empty());
        EXPECT_TRUE(LogWith("OnWindowOpened").empty());
        // Exactly one result holding 7: the value passed by the closer, not the null that a failed
        // opening delivers.
        ASSERT_EQ(results.size(), 1u);
        ASSERT_TRUE(results[0]->Result().Is<int>());
        EXPECT_EQ(*results[0]->Result().As<int>(), 7);

        // The instance is fit to open again.
        const WindowDetail::Ptr again = Open(c.definition);
        ASSERT_TRUE(again);
        EXPECT_TRUE(service->IsWindowOpened(again));
        // Leaves no window open, so the next round's check on the opened windows starts from an
        // empty list.
        service->CloseWindowImmediately(again);
    }
}

TEST_F(WindowFailuresTest, ExceptionsFromOpenedAndReadyHooksAreSignalledAndTheOpeningGoesOn) {
    Start();
    ListenToErrors();
    const WindowDetail::Ptr record = Open("ThrowingHooks");
    ASSERT_TRUE(record);
    EXPECT_EQ(record->State(), WindowState::Opened);
    // Both messages are present, so the exception from the opened hook did not keep the ready hook
    // from running, and the order is opened before ready.
    EXPECT_EQ(Errors(), (std::vector<std::string>{"opened failed on purpose", "ready failed on purpose"}));
}

TEST_F(WindowFailuresTest, AWindowDestroyedFromOutsideIsDroppedInsteadOfUsed) {
    Start();
    const WindowDetail::Ptr pooled = Open("Stored");
    service->CloseWindowImmediately(pooled);
    const WindowDetail::Ptr open = Open("Destroyed");
    const WindowDetail::Ptr other = Open("Destroyed");
    // Destroys one window that lies in the pool and one that is open, without telling the service.
    // Their records are still held by the test.
    engine::Object::DestroyImmediate(pooled->RootSceneObject());
    engine::Object::DestroyImmediate(open->RootSceneObject());

    // The service finds the object gone, so there is nothing to close and the answer is false. The
    // record must end up as Undefined and not stay Opened.
    EXPECT_FALSE(service->CloseWindowImmediately(open));
    EXPECT_FALSE(service->IsWindowOpened(open));
    EXPECT_EQ(open->State(), WindowState::Undefined);
    const WindowDetail::Ptr reopened = Open("Stored");
    ASSERT_TRUE(reopened);
    EXPECT_NE(reopened->UniqueID(), pooled->UniqueID()) << "a new instance in place of the destroyed one";
    // Nothing asks about this window after it is destroyed, so CloseAllWindows is the first call
    // to come upon it and has to drop it without using it.
    engine::Object::DestroyImmediate(other->RootSceneObject());
    service->CloseAllWindows();
    EXPECT_TRUE(service->OpenedWindows().empty());
    EXPECT_EQ(service->WindowDetailInFocus(), nullptr);
}

TEST_F(WindowFailuresTest, ADeactivatePooledWindowTakesTheFocusInItsOwnOpening) {
    Start();
    const WindowDetail::Ptr below = Open("Stored");
    const WindowDetail::Ptr record = Open("Deactivated");
    ASSERT_TRUE(record);
    EXPECT_TRUE(record->RootSceneObject()->ActiveSelf());
    // No step lies between Open and these checks, so the focus must have moved from the window
    // below within the opening call itself.
    EXPECT_EQ(service->WindowDetailInFocus(), record);
    EXPECT_TRUE(Window(record)->HasFocus());
    EXPECT_FALSE(below->HasFocus());
    EXPECT_EQ(LogWith("OnWindowReady").back(), "Plain#2:OnWindowReady");
}

TEST_F(WindowFailuresTest, StartUpMakesTheRecordPoolAndTheLayersAndChainsTheEventTree) {
    // The nodes are added before Start because that is when the service links the ones it finds on
    // its layers and on itself.
    service->MainUI->GetSceneObject()->AddComponent<RecordingNode>();
    service->TopUI->GetSceneObject()->AddComponent<RecordingParentView>();
    service->GetSceneObject()->AddComponent<RecordingNode>();
    Start();
    EXPECT_EQ(service->DetailPool().Count(), 5u);
    const std::vector<engine::SceneObject*> roots = engine::Scenes::ActiveScene().GetRootObjects();
    // Other root objects may come before the layers, so the three last ones are compared. With
    // fewer than three, size() - 3 would wrap around to a huge index, so the test stops here.
    ASSERT_GE(roots.size(), 3u);
    EXPECT_EQ(roots[roots.size() - 3]->Name(), "TopUI");
    EXPECT_EQ(roots[roots.size() - 2]->Name(), "MainUI");
    EXPECT_EQ(roots[roots.size() - 1]->Name(), "BottomUI");
    for (engine::SceneObject* layer : {roots[roots.size() - 3], roots[roots.size() - 2], roots[roots.size() - 1]})
        EXPECT_NE(layer->GetComponent<engine::Canvas>(), nullptr) << layer->Name();
    EXPECT_EQ(service->TopUIView()->GetShowState(), ShowState::Shown);

    const WindowDetail::Ptr record = Open("Stored");
    // Drops the notes made while the window opened, leaving just the path of the event sent next.
    WindowLog().clear();
    Window(record)->SendGameEvent("Hello");
    // The window is on MainUI, yet its event also passes TopUI: the layers form a chain that ends
    // at the service. BottomUI was given no recorder, so this log says nothing about its place.
    EXPECT_EQ(WindowLog(), (std::vector<std::string>{"node:MainUI:Hello", "node:TopUI:Hello", "node:Windows:Hello"}));

    // A view placed on the top layer joins its event tree only.
    engine::SceneObject* overlay = engine::SceneObject::CreateWith<engine::RectTransform>("Overlay");
    auto* node = overlay->AddComponent<RecordingNode>();
    // With this child already in the layer, index 0 proves that the overlay was put in front. In
    // an empty layer it would be at 0 anyway.
    engine::SceneObject::CreateWith<engine::RectTransform>("First")->GetTransform()->SetParent(service->TopUI.Get());
    service->AddViewToTopUI(overlay->GetTransform(), node, true);
    EXPECT_EQ(overlay->GetTransform()->Parent(), service->TopUI.Get());
    EXPECT_EQ(overlay->GetTransform()->GetSiblingIndex(), 0);
    WindowLog().clear();
    node->SendGameEvent("Hi", ObjectValue{}, true);
    // The sending node does not note its own event. MainUI is absent because the overlay joins the
    // chain at TopUI, which comes after it.
    EXPECT_EQ(WindowLog(), (std::vector<std::string>{"node:TopUI:Hi", "node:Windows:Hi"}));
    service->RemoveViewFromTopUI(node);
    WindowLog().clear();
    // Once unlinked, the same send reaches no recorder, although the overlay is still a child of
    // the layer in the scene.
    node->SendGameEvent("Hi", ObjectValue{}, true);
    EXPECT_TRUE(WindowLog().empty());
    EXPECT_EQ(overlay->GetTransform()->Parent(), service->TopUI.Get()) << "the object stays where it is";
}

TEST_F(WindowFailuresTest, TheServiceAndItsTranslatorAreFoundInTheRegistry) {
    Start();
    // One object answers under both its concrete type and its interface, so callers may ask for
    // either.
    EXPECT_EQ(Service<WindowManager>(), service);
    EXPECT_EQ(Service<IWindowManager>(), service);
    // The definition is handed no service here, yet the window has to open on this very one.
    Def("Stored")->OpenWindow();
    EXPECT_TRUE(service->IsWindowOpened(Def("Stored")));

    engine::SceneObject* canvas = engine::SceneObject::CreateWith<engine::RectTransform>("Canvas");
    canvas->AddComponent<engine::Canvas>();
    auto* translator = canvas->AddComponent<WindowPositionTranslator>();
    EXPECT_EQ(Service<WindowPositionTranslator>(), translator);
    // Destroy takes effect later than DestroyImmediate, so the registry is asked again after a
    // step. By then the translator must have taken itself out.
    engine::Object::Destroy(canvas);
    driver.Step();
    EXPECT_EQ(Service<WindowPositionTranslator>(), nullptr);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
