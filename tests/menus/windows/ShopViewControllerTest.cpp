/*
 * Checks how a shop view and the hub find each other, and that the hub's scroll requests reach the
 * tab scroller of the view registered last. A view registers when it is created, provided a hub is
 * already available; a hub loaded afterwards does not pick it up. The tests therefore choose the
 * order of LoadHub and CreateView deliberately.
 */
#include "menus/windows/ShopViewController.h"
#include "view/hub/WindowExtensions.h"

#include "tests/engine/EngineTest.h"
#include "tests/view/hub/HubLoading.h"
#include "tests/view/hub/RecordingShopTabScroller.h"

#include "core/services/DefaultGame.h"
#include "core/services/Services.h"

#include "engine/core/SceneObject.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using engine::SceneObject;

class ShopViewControllerTest : public engine::test::EngineTest {
protected:
    ShopViewControllerTest() { SceneObject::Create("Game")->AddComponent<DefaultGame>(); }

    WindowExtensions* LoadHub() {
        auto* hub = SceneObject::Create("Hub")->AddComponent<WindowExtensions>();
        // Qualified because this method hides the namespace's function of the same name.
        test::LoadHub(*hub, driver);
        return hub;
    }
    // A shop view whose tab scroller sits on a child, as authored.
    ShopViewController* CreateView(RecordingShopTabScroller*& scroller) {
        // The caller gets the scroller through the reference parameter, to read its recorded calls
        // later.
        SceneObject* root = SceneObject::Create("ShopView");
        SceneObject* tabs = SceneObject::Create("Tabs");
        tabs->GetTransform()->SetParent(root->GetTransform(), false);
        scroller = tabs->AddComponent<RecordingShopTabScroller>();
        auto* view = root->AddComponent<ShopViewController>();
        view->tabScroller = scroller;
        return view;
    }
};

TEST_F(ShopViewControllerTest, ACreatedShopViewRegistersWithTheHubWhichScrollsItsTabs) {
    WindowExtensions* hub = LoadHub();
    ASSERT_EQ(Service<WindowExtensions>(), hub);
    RecordingShopTabScroller* firstScroller = nullptr;
    ShopViewController* first = CreateView(firstScroller);
    driver.Step();
    EXPECT_EQ(hub->ShopViewController(), first);
    EXPECT_EQ(first->TabScroller(), firstScroller);

    // The first view still exists, so the checks below show that a newer one replaces it in the
    // hub.
    RecordingShopTabScroller* laterScroller = nullptr;
    ShopViewController* later = CreateView(laterScroller);
    driver.Step();
    EXPECT_EQ(hub->ShopViewController(), later);
    hub->ScrollShopToTab(ShopTab::Coins, false, {});
    hub->CancelShopScroll();
    EXPECT_TRUE(firstScroller->calls.empty());
    // Coins is tab 4, and false for immediate is recorded as animated.
    EXPECT_EQ(laterScroller->calls, (std::vector<std::string>{"scroll:4:animated", "cancel"}));
}

TEST_F(ShopViewControllerTest, WithoutAHubOrAScrollerNothingBreaks) {
    RecordingShopTabScroller* scroller = nullptr;
    ShopViewController* view = CreateView(scroller);
    driver.Step(); // created with no hub registered
    WindowExtensions* hub = LoadHub();
    // The view is alive but was created too early, so the hub knows of none.
    EXPECT_EQ(hub->ShopViewController(), nullptr);

    // The field accepts a component of another type; TabScroller() then answers null.
    view->tabScroller = view; // a component that is no tab scroller
    EXPECT_EQ(view->TabScroller(), nullptr);
    // Registered by hand, so that the scroll request meets a view that has no usable scroller.
    hub->RegisterShopView(view);
    hub->ScrollShopToTab(ShopTab::Chests, true, {});
    EXPECT_TRUE(scroller->calls.empty());
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
