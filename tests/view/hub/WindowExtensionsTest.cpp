/*
 * Checks when the hub becomes available as a service, and how shop scroll requests travel from the
 * hub through the shop view registered last to that view's tab scroller. The recording scroller
 * turns each request into text, so whole call lists can be compared, tab numbers included. It
 * stores the completion callback without running it; a test runs it itself and counts. The fixture
 * makes a hub but does not load it, and the scroll tests work on it in that state.
 */
#include "view/hub/WindowExtensions.h"

#include "tests/engine/EngineTest.h"
#include "tests/view/hub/RecordingShopTabScroller.h"

#include "core/services/DefaultGame.h"
#include "core/services/Services.h"

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using engine::SceneObject;

// Both a component and a shop view, as a view must be for the hub to keep it. The scroller is not
// owned and may be null, which stands for a view that has no tabs to scroll.
class FakeShopView : public engine::ScriptBehaviour, public IShopView {
public:
    IShopTabScroller* TabScroller() const override { return scroller; }
    IShopTabScroller* scroller = nullptr;
};

class WindowExtensionsTest : public engine::test::EngineTest {
protected:
    WindowExtensionsTest() {
        SceneObject::Create("Game")->AddComponent<DefaultGame>();
        hub = SceneObject::Create("Hub")->AddComponent<WindowExtensions>();
    }

    // View and scroller sit on separate scene objects, so a test can destroy the view and still
    // read the scroller's calls.
    FakeShopView* AddView(RecordingShopTabScroller* scroller) {
        auto* view = SceneObject::Create("Shop")->AddComponent<FakeShopView>();
        view->scroller = scroller;
        return view;
    }
    RecordingShopTabScroller* AddScroller() {
        return SceneObject::Create("Tabs")->AddComponent<RecordingShopTabScroller>();
    }

    WindowExtensions* hub = nullptr;
};

TEST_F(WindowExtensionsTest, TheHubIsRegisteredWhenItsLoadingRoutineEnds) {
    // A frame passes first to show that merely existing in the scene does not register the hub;
    // its loading routine has to run.
    driver.Step();
    EXPECT_EQ(Service<WindowExtensions>(), nullptr);
    hub->StartRoutine(hub->LoadingRoutine());
    EXPECT_EQ(Service<WindowExtensions>(), nullptr) << "the loading waits a frame";
    driver.Step();
    EXPECT_EQ(Service<WindowExtensions>(), hub);
}

TEST_F(WindowExtensionsTest, ScrollRequestsReachTheRegisteredViewsTabScroller) {
    RecordingShopTabScroller* scroller = AddScroller();
    FakeShopView* view = AddView(scroller);
    hub->RegisterShopView(view);
    EXPECT_EQ(hub->ShopViewController(), view);

    int completed = 0;
    const auto onCompleted = IShopTabScroller::Action::FromLambda([&completed] { ++completed; });
    hub->ScrollShopToTab(ShopTab::Diamonds, false, onCompleted);
    // An empty callback is allowed and is passed on too, so it replaces the one the recorder kept
    // from the scroll before. That is why a third scroll is made below before the completion is
    // run.
    hub->ScrollShopToTab(ShopTab::Coins, true, {});
    hub->CancelShopScroll();
    EXPECT_EQ(scroller->calls, (std::vector<std::string>{"scroll:5:animated", "scroll:4:immediate", "cancel"}));

    hub->ScrollShopToTab(ShopTab::Chests, false, onCompleted);
    ASSERT_TRUE(scroller->completion);
    EXPECT_EQ(scroller->completion, onCompleted) << "the caller's callback is handed on as it is";
    scroller->completion();
    EXPECT_EQ(completed, 1);
}

TEST_F(WindowExtensionsTest, WithoutAUsableViewScrollRequestsDoNothing) {
    enum class Registered { Nothing, ViewWithoutScroller, DestroyedView, NotAComponent };
    struct Case {
        // DestroyedView is a view that was usable when registered; NotAComponent is a live object
        // that implements the interface but is no component.
        Registered registered;
        bool viewKept; // ShopViewController() still gives the view
    };
    class PlainShopView : public IShopView {
    public:
        IShopTabScroller* TabScroller() const override { return nullptr; }
    };
    // The same hub serves each case, so every registration replaces the one left by the case
    // before.
    for (const Case& c : {Case{Registered::Nothing, false}, Case{Registered::ViewWithoutScroller, true},
                          Case{Registered::DestroyedView, false}, Case{Registered::NotAComponent, false}}) {
        SCOPED_TRACE(static_cast<int>(c.registered));
        RecordingShopTabScroller* scroller = AddScroller();
        PlainShopView plain;
        IShopView* registered = nullptr;
        switch (c.registered) {
        case Registered::Nothing: break;
        case Registered::ViewWithoutScroller: registered = AddView(nullptr); break;
        case Registered::DestroyedView: {
            FakeShopView* view = AddView(scroller);
            // Registered here, while the view is still alive; its object is destroyed straight
            // after, with the hub still pointing at it.
            hub->RegisterShopView(view);
            engine::Object::DestroyImmediate(view->GetSceneObject());
            break;
        }
        case Registered::NotAComponent: registered = &plain; break;
        }
        // Skipped for the destroyed view: registered is null in that case, and passing it would
        // clear the very registration under test.
        if (c.registered != Registered::DestroyedView) hub->RegisterShopView(registered);
        int completed = 0;
        hub->ScrollShopToTab(ShopTab::Premium, true,
                             IShopTabScroller::Action::FromLambda([&completed] { ++completed; }));
        hub->CancelShopScroll();
        EXPECT_EQ(hub->ShopViewController(), c.viewKept ? registered : nullptr);
        EXPECT_TRUE(scroller->calls.empty());
        // A dropped request does not count as completed, so a caller waiting for the callback gets
        // no answer.
        EXPECT_EQ(completed, 0);
    }
}

TEST_F(WindowExtensionsTest, ALaterShopViewReplacesAnEarlierOne) {
    RecordingShopTabScroller* first = AddScroller();
    RecordingShopTabScroller* second = AddScroller();
    hub->RegisterShopView(AddView(first));
    FakeShopView* later = AddView(second);
    hub->RegisterShopView(later);
    hub->ScrollShopToTab(ShopTab::DailyDeals, false, {});
    EXPECT_EQ(hub->ShopViewController(), later);
    EXPECT_TRUE(first->calls.empty());
    // The whole list is compared, so the request must arrive exactly once, and with the later view
    // alone.
    EXPECT_EQ(second->calls, std::vector<std::string>{"scroll:3:animated"});
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
