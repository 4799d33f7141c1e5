// The UI hub's navigation bar across screen changes: hidden as soon as a screen without it is shown,
// slid in once a change to a screen with it has ended, and the bar's selection following the focus.

#include "view/game/QuarnisBaseScreenController.h"
#include "view/hub/WindowExtensions.h"

#include "tests/view/hub/HubLoading.h"
#include "tests/view/screens/ScreenTest.h"

#include "core/services/Services.h"

#include "base/runtime/Delegate.h"
#include "engine/core/Transform.h"
#include "engine/scenes/SceneManager.h"
#include "platform/tween/Tweens.h"

#include <gtest/gtest.h>

#include <string>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

class WindowExtensionsScreensTest : public ScreenTest {
protected:
    // Registers the scenes by name before SetUp starts the screen service and before a test
    // changes to them.
    WindowExtensionsScreensTest() {
        GameScreen("WithBar", true);
        GameScreen("WithoutBar", false);
        GameScreen("AlsoWithBar", true);
    }

    // The setup is here and not in the constructor because HubFirst is virtual: during the base
    // constructor a subclass's override would not be called yet. The two listeners are added last,
    // after the hub has loaded in either order, so the log shows the bar as the hub left it.
    void SetUp() override {
        const HubWithBar made = CreateHubWithBar();
        hub = made.hub;
        bar = made.bar;
        // The loader may bring the hub up before or after the screen service.
        if (HubFirst()) LoadHub(*hub, driver);
        Start();
        if (!HubFirst()) LoadHub(*hub, driver);
        // Heard after the hub: what the bar is like when each signal has reached the hub.
        screens->OnNewScreenShownSignal().AddListener(base::runtime::Delegate<void(ScreenDetail*)>::FromLambda(
            [this](ScreenDetail* d) { screenLog.push_back("Bar at NewShown:" + d->ScreenName + ":" + BarState()); }));
        screens->OnScreenChangedSignal().AddListener(
            base::runtime::Delegate<void(const std::string&)>::FromLambda([this](const std::string& name) {
                screenLog.push_back("Bar at Changed:" + name + ":" + BarState());
                yAtChanged = bar->GetTransform()->LocalPosition().y;
            }));
    }

    // The flag is captured by value because the builder runs later, when the scene is loaded.
    static void GameScreen(const std::string& name, bool showNavigation) {
        engine::SceneManager::RegisterBuilder(name, [showNavigation](engine::Scene) {
            auto* controller = engine::SceneObject::Create("Controller")->AddComponent<QuarnisBaseScreenController>();
            controller->ShowNavigation = showNavigation;
        });
    }

    virtual bool HubFirst() const { return false; }

    // Activity is tested first, so an inactive bar is hidden whatever its tween. A bar sliding out
    // is still active, so "sliding" does not tell the direction; a test has to know it from the
    // state before.
    std::string BarState() const {
        if (!bar->GetSceneObject()->ActiveSelf()) return "hidden";
        return platform::tween::Tweens::IsTweening(bar->GetTransform()) ? "sliding" : "shown";
    }

    WindowExtensions* hub = nullptr;
    FakeNavigationBar* bar = nullptr;
    // Taken inside the Changed signal, because frames stepped afterwards move the bar on.
    float yAtChanged = 0.0f;
};

TEST_F(WindowExtensionsScreensTest, TheBarSlidesInOnlyOnceTheChangeToAScreenWithItHasEnded) {
    ASSERT_TRUE(Change("WithBar"));
    EXPECT_EQ(screenLog.Count("Bar at NewShown:WithBar:hidden"), 1u);
    EXPECT_EQ(screenLog.Count("Bar at Changed:WithBar:sliding"), 1u);
    // The exact start of the slide in: it began within this signal and no frame has moved the bar
    // yet.
    EXPECT_EQ(yAtChanged, -800.0f);
    Step(25);
    EXPECT_EQ(BarState(), "shown");
}

class WindowExtensionsBeforeScreensTest : public WindowExtensionsScreensTest {
protected:
    // SetUp then loads the hub while there is no screen service, so the hub has to connect to the
    // signals once the service appears.
    bool HubFirst() const override { return true; }
};

TEST_F(WindowExtensionsBeforeScreensTest, AHubLoadedBeforeTheScreenServiceStillSlidesTheBarIn) {
    ASSERT_TRUE(Change("WithBar"));
    EXPECT_EQ(screenLog.Count("Bar at Changed:WithBar:sliding"), 1u);
}

TEST_F(WindowExtensionsScreensTest, AChangeToAScreenWithoutTheBarHidesItAsSoonAsTheScreenIsShown) {
    ASSERT_TRUE(Change("WithBar"));
    // Lets the slide in end first, so that "sliding" in the next change can only mean the slide
    // out.
    Step(25);
    screenLog.clear();
    ASSERT_TRUE(Change("WithoutBar"));
    EXPECT_EQ(screenLog.Count("Bar at NewShown:WithoutBar:sliding"), 1u) << "the slide out has begun";
    Step(25);
    EXPECT_EQ(BarState(), "hidden");
}

TEST_F(WindowExtensionsScreensTest, BetweenTwoScreensWithTheBarItStaysWhereItIs) {
    ASSERT_TRUE(Change("WithBar"));
    Step(25);
    screenLog.clear();
    ASSERT_TRUE(Change("AlsoWithBar"));
    EXPECT_EQ(screenLog.Count("Bar at Changed:AlsoWithBar:shown"), 1u);
    // This fixture leaves the bar at its initial local position, so its default y is 0 here, not
    // the 50 of the navigation tests.
    EXPECT_EQ(bar->GetTransform()->LocalPosition().y, 0.0f);
}

TEST_F(WindowExtensionsScreensTest, AChangeThatShowedAScreenWithTheBarButNeverEndedDoesNotShowItLater) {
    ASSERT_TRUE(Change("WithBar"));
    // Hides the bar by hand, so that if it is seen again at the end, the unfinished change must
    // have brought it in.
    hub->SetNavigationVisibility(false);
    Step(25);
    // A change whose later step failed: the screen with the bar was shown, the change never reported.
    screens->DispatchNewScreenShownSignal(screens->ActiveScreen());
    // This change does end and so sends the Changed signal that the earlier show request would
    // have been waiting for. Were the request still pending, the bar would be sliding in and not
    // hidden.
    ASSERT_TRUE(Change("WithoutBar"));
    EXPECT_EQ(BarState(), "hidden") << "the request of the unfinished change is not carried over";
}

TEST_F(WindowExtensionsScreensTest, AFocusedOrOpenedGameScreenUpdatesTheBarsSelection) {
    ASSERT_TRUE(Change("WithBar"));
    const int afterChange = bar->selectionUpdates;
    // The count runs from the bar's creation, so it also shows that loading the hub asks for no
    // update.
    EXPECT_EQ(afterChange, 2) << "once when opened, once when focused";
    auto* controller = dynamic_cast<QuarnisBaseScreenController*>(screens->ActiveSceneController());
    ASSERT_NE(controller, nullptr);
    // The focus has to be lost first, so that the next call is a real gain of focus and not a
    // repeat.
    controller->SetFocus(false);
    EXPECT_EQ(bar->selectionUpdates, afterChange) << "losing the focus asks nothing";
    controller->SetFocus(true);
    EXPECT_EQ(bar->selectionUpdates, afterChange + 1);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
