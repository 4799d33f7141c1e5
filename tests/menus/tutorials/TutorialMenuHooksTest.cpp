/*
 * Checks the small pieces through which tutorial steps read and steer the menus: conditions on a
 * currency balance and on a view's visibility, an action that closes the top window, and an action
 * and a wait that scroll the shop. For the shop, a recording view is registered with the hub and
 * ends a scroll only on demand. That lets the tests place the end of a scroll before or after a
 * cancel.
 */
#include "menus/tutorials/TutorialActions.h"
#include "menus/tutorials/TutorialConditions.h"
#include "menus/tutorials/WaitUntilShopScrollToTab.h"

#include "tests/economy/ui/CurrencyUiTest.h"
#include "tests/menus/windows/MenuWindowFixture.h"
#include "tests/view/hub/HubLoading.h"

#include "menus/windows/NoticeContext.h"

#include "view/hub/IShopTabScroller.h"
#include "view/hub/IShopView.h"
#include "view/hub/WindowExtensions.h"
#include "view/views/ViewIdentifier.h"
#include "view/windows/WindowState.h"

#include "core/services/DefaultGame.h"

#include "engine/assets/Asset.h"
#include "engine/assets/Resources.h"
#include "engine/core/SceneObject.h"
#include "engine/core/ScriptBehaviour.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using engine::SceneObject;

// ---- Conditions ----

class CurrencyAmountConditionTest : public CurrencyUiTest {};

TEST_F(CurrencyAmountConditionTest, TheRealBalanceIsReadAndWithoutAWalletItIsZero) {
    CurrencyAmountCondition condition;
    condition.currency = gold;
    condition.activationRule = ComparisonActivationRule::LessThan;
    condition.activationVal = 1;
    EXPECT_TRUE(condition.Evaluate()); // no currency service: a balance of 0, still read

    RegisterCurrencies();
    wallet.AddCurrencySilent<int>(gold, 120, DirtyFlag::NoChange); // the display does not follow
    // Starts at a value that is neither the balance nor the zero of a missing wallet, so 120 can
    // only come from the call.
    int value = -1;
    ASSERT_TRUE(condition.TryGetValue(value));
    EXPECT_EQ(value, 120);
    condition.activationRule = ComparisonActivationRule::GreaterOrEqualsTo;
    condition.activationVal = 120;
    EXPECT_TRUE(condition.Evaluate());
    // The two values bracket the balance: "at least 120" holds and "at least 121" does not.
    condition.activationVal = 121;
    EXPECT_FALSE(condition.Evaluate());
}

TEST(ViewVisibilityConditionTest, ItFollowsTheViewsIdentifierAndIsFalseWithoutOne) {
    ViewVisibilityCondition condition;
    EXPECT_FALSE(condition.Evaluate());
    // An identifier that was just created counts as not visible, so it gives the same answer as
    // none at all.
    condition.viewID = engine::Asset::CreateInstance<ViewIdentifier>();
    EXPECT_FALSE(condition.Evaluate());
    condition.viewID->SetIsVisible(true);
    EXPECT_TRUE(condition.Evaluate());
    condition.activationRule = BoolActivationRule::IsFalse;
    EXPECT_FALSE(condition.Evaluate());
}

// ---- Closing the window on top ----

TEST_F(MenuWindowFixture, CloseWindowOnTopClosesOnlyTheTopmostWindowWithoutAResult) {
    CloseWindowOnTop action;
    action.Execute(); // nothing open: nothing happens
    // Opened straight on the service, this window lies underneath and has to survive the action.
    const auto notice = service->OpenWindowOnRoot(engine::Resources::Load<WindowDefinition>("Windows/Notice"),
                                                  ObjectValue::Of(NoticeContext("Below", nullptr, {})));
    OpenWindow<BaseWindowController>("Language");
    ASSERT_TRUE(record);
    ASSERT_EQ(service->GetTopWindow(), record);

    action.Execute();
    driver.Run(3);
    EXPECT_FALSE(service->IsWindowOpened(record));
    // The closed window does report back, once, but the result it carries is null.
    ASSERT_EQ(results.size(), 1u);
    ASSERT_TRUE(results.back());
    EXPECT_TRUE(results.back()->Result().IsNull());
    EXPECT_TRUE(service->IsWindowOpened(notice));
    EXPECT_EQ(service->GetTopWindow(), notice);
}

// ---- The shop scroll ----

// A shop view whose scroller records what it is asked and ends a scroll only when told.
class RecordingShopView : public engine::ScriptBehaviour, public IShopView, public IShopTabScroller {
public:
    // The const method of the interface hands out a non-const scroller, hence the cast; null plays
    // a view that has no scroller.
    IShopTabScroller* TabScroller() const override {
        return withScroller ? const_cast<RecordingShopView*>(this) : nullptr;
    }
    void ScrollToTab(ShopTab tab, bool immediate, const Action& onCompleted) override {
        calls.push_back("tab " + std::to_string(static_cast<int>(tab)) + (immediate ? " immediate" : " animated") +
                        (onCompleted ? " with callback" : ""));
        completion = onCompleted;
    }
    void CancelScroll() override { calls.push_back("cancel"); }
    void EndScroll() {
        // The stored callback is taken out before it is called, so a second EndScroll does nothing
        // and a scroll started from within the callback keeps its own completion.
        const Action ended = completion;
        completion = {};
        if (ended) ended();
    }

    bool withScroller = true;
    std::vector<std::string> calls;
    Action completion;
};

class ShopScrollHooksTest : public engine::test::EngineTest {
protected:
    ShopScrollHooksTest() { SceneObject::Create("Game")->AddComponent<DefaultGame>(); }

    // The hub is loaded before the view is registered with it. The arguments let a test break the
    // chain from hub to view to scroller at either link.
    void MakeHub(bool withView, bool withScroller = true) {
        hub = SceneObject::Create("Hub")->AddComponent<WindowExtensions>();
        LoadHub(*hub, driver);
        if (!withView) return;
        view = SceneObject::Create("ShopView")->AddComponent<RecordingShopView>();
        view->withScroller = withScroller;
        hub->RegisterShopView(view);
    }
    ATutorialWaitUntil::Callback Count() {
        return ATutorialWaitUntil::Callback::FromLambda([this] { ++called; });
    }

    WindowExtensions* hub = nullptr;
    RecordingShopView* view = nullptr;
    int called = 0;
};

TEST_F(ShopScrollHooksTest, TheActionScrollsTheShopToItsTabAnimatedWithoutACallback) {
    ScrollShopToTab action;
    action.tab = ShopTab::Coins;
    action.Execute(); // no hub: nothing
    MakeHub(true);
    action.Execute();
    EXPECT_EQ(view->calls, std::vector<std::string>{"tab 4 animated"});
}

TEST_F(ShopScrollHooksTest, TheWaitEndsWhenTheAnimatedScrollReachesItsTabOnce) {
    MakeHub(true);
    WaitUntilShopScrollToTab wait;
    wait.tab = ShopTab::Diamonds;
    wait.RegisterCallback(Count());
    // Registering the callback is what starts the scroll; the wait stays open until the scroller
    // reports the end.
    EXPECT_EQ(view->calls, std::vector<std::string>{"tab 5 animated with callback"});
    EXPECT_EQ(called, 0);
    view->EndScroll();
    EXPECT_EQ(called, 1);
    EXPECT_EQ(wait.ToString(), "Wait until scroll shop to tab 'Diamonds'");
}

TEST_F(ShopScrollHooksTest, ACancelledWaitStopsTheScrollAndItsLateEndCallsNobody) {
    MakeHub(true);
    WaitUntilShopScrollToTab wait;
    wait.tab = ShopTab::Chests;
    wait.RegisterCallback(Count());
    // Copied before the cancel, to play a scroller that still reports the end of a scroll that was
    // called off.
    const IShopTabScroller::Action late = view->completion;
    wait.Cancel();
    EXPECT_EQ(view->calls.back(), "cancel");
    late();
    EXPECT_EQ(called, 0);

    // A new registration is not ended by the end of the earlier scroll either.
    wait.RegisterCallback(Count());
    // The old callback must not end the new wait although both come from the same object, so the
    // wait has to tell its registrations apart.
    late();
    EXPECT_EQ(called, 0);
    view->EndScroll();
    EXPECT_EQ(called, 1);
}

TEST_F(ShopScrollHooksTest, WhereNoScrollCanRunTheWaitEndsAtOnce) {
    struct Case {
        const char* name;
        bool hub, view, scroller;
    };
    for (const Case c : {Case{"no hub", false, false, false}, Case{"no shop view", true, false, false},
                         Case{"no scroller", true, true, false}}) {
        SCOPED_TRACE(c.name);
        called = 0;
        if (c.hub) MakeHub(c.view, c.scroller);
        WaitUntilShopScrollToTab wait;
        wait.tab = ShopTab::Coins;
        wait.RegisterCallback(Count());
        // The count is already 1 when RegisterCallback returns; a wait that stayed open here would
        // have no scroll to end it.
        EXPECT_EQ(called, 1);
        if (hub != nullptr) engine::Object::DestroyImmediate(hub->GetSceneObject());
        if (view != nullptr) engine::Object::DestroyImmediate(view->GetSceneObject());
        // Cleared so that the next case does not destroy these objects a second time.
        hub = nullptr;
        view = nullptr;
    }
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
