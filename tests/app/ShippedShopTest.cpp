// The shipped shop: the one shop view made with the UI hub under its holder, taken in turn by the shop
// screen and the shop window, scrolled to the section of the missing currency; the play screen's way
// in, the coin bundles, and a purchase one gem short opening the window on the gems.
#include "tests/app/NavigationBarButtons.h"
#include "tests/app/ShippedGameTest.h"

#include "menus/windows/ShopScreenController.h"
#include "menus/windows/ShopViewController.h"
#include "menus/windows/ShopWindowController.h"

#include "meta/shop/ShopCurrencyExchange.h"
#include "meta/shop/ShopTabScroller.h"

#include "runs/ui/PurchaseWithIngameCurrencyButton.h"
#include "runs/worlds/GameModeManager.h"

#include "view/hub/WindowExtensions.h"
#include "view/windows/WindowDefinition.h"
#include "view/windows/WindowManager.h"

#include "economy/currencies/ICurrencyManager.h"
#include "economy/records/ABaseCurrencyDefinition.h"
#include "economy/records/ICurrencyAmount.h"

#include "persistence/startup/Game.h"
#include "persistence/startup/LoaderSettings.h"
#include "persistence/storage/DirtyFlag.h"

#include "core/services/Services.h"

#include "engine/assets/Resources.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/scenes/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <memory>
#include <string>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

// Works the shop through its controllers and button handlers, with no mouse. The helpers look the
// services and the view up at each call and keep nothing, so they answer for the game as it
// stands, also after a reboot.
class ShippedShop : public ShippedGameTest {
protected:
    // Boots twice: the tutorial can be marked as done only once the first boot has made the
    // manager, and the second boot then leads to the play screen. If the wait fails, the assertion
    // ends this helper and not the test that called it.
    void BootToPlayScreen() {
        engine::SceneManager::LoadScene(LoaderSettings::MasterScene(), engine::LoadSceneMode::Single);
        driver.Run(120);
        Service<GameModeManager>()->SetTutorialCompleted();
        driver.Run(60);
        Game::RebootGame();
        driver.Run(2);
        ASSERT_TRUE(StepUntil("PlayScreen", 600));
        driver.Run(10);
    }
    static std::shared_ptr<ABaseCurrencyDefinition> Currency(const std::string& name) {
        return engine::Resources::Load<ABaseCurrencyDefinition>("Currencies/" + name);
    }
    static void Hold(const std::string& currency, int amount) {
        // Sets the balance instead of adding to it. The change is flagged for the end of the
        // frame, and the tests run two frames after it before they press anything.
        Service<ICurrencyManager>()->SetCurrency<int>(Currency(currency), amount, DirtyFlag::OnEndOfFrame);
    }
    // Exactly that amount is in the wallet.
    static bool Holds(const std::string& currency, int amount) {
        // The manager is asked only whether a balance suffices, so equality takes two questions:
        // exactly 5 are held when 5 is enough and 6 is not. The amount must stay below the largest
        // int because of the + 1.
        ICurrencyManager* currencies = Service<ICurrencyManager>();
        return currencies->HasEnoughCurrency<int>(Currency(currency), amount) &&
               !currencies->HasEnoughCurrency<int>(Currency(currency), amount + 1);
    }
    static ShopViewController* View() {
        // Null when the service has no view yet or holds another kind of controller, which the
        // callers check for.
        return dynamic_cast<ShopViewController*>(Service<WindowExtensions>()->ShopViewController());
    }
    static std::string ParentName(const ShopViewController* view) {
        const engine::Transform* parent = view->GetTransform()->Parent();
        return parent != nullptr ? parent->GetSceneObject()->Name() : std::string();
    }
    // The view covers its host's root exactly.
    static bool FillsRoot(const ShopViewController* view) {
        // A view without a parent ends as false here, since casting null gives null. Comparing
        // world corners takes in anchors, offsets and scale together, and half a unit is left for
        // rounding: an edge 0.4 off passes, one 0.6 off fails.
        const auto* root = dynamic_cast<const engine::RectTransform*>(view->GetTransform()->Parent());
        const auto* rect = dynamic_cast<const engine::RectTransform*>(view->GetTransform());
        if (root == nullptr || rect == nullptr) return false;
        const auto outer = root->GetWorldCorners();
        const auto inner = rect->GetWorldCorners();
        for (std::size_t i = 0; i < outer.size(); ++i)
            if (std::abs(outer[i].x - inner[i].x) > 0.5f || std::abs(outer[i].y - inner[i].y) > 0.5f) return false;
        return true;
    }
    static ShopWindowController* OpenWindow() { return engine::SceneObject::FindObjectOfType<ShopWindowController>(); }
    // The section of the tab lies in the shop's viewport, so the player sees it.
    static bool SectionInView(ShopTab tab) {
        if (View() == nullptr) return false;
        const auto* tabs = dynamic_cast<const ShopTabScroller*>(View()->TabScroller());
        const engine::RectTransform* section = tabs != nullptr ? tabs->GetRect(tab) : nullptr;
        const auto* viewport =
            dynamic_cast<const engine::RectTransform*>(View()->GetTransform()->Find("Scroll")->Find("Viewport"));
        if (section == nullptr || viewport == nullptr) return false;
        const auto shown = viewport->GetWorldCorners();
        const auto part = section->GetWorldCorners();
        // Corners 0 and 2 are opposite ones, giving the lowest and the highest y. Only the
        // section's middle has to be in view, as a section may be taller than the viewport: one
        // from 100 to 300 has its middle at 200 and counts in a viewport from 150 to 900, though
        // its lowest 50 are cut off.
        const float middle = (part[0].y + part[2].y) / 2;
        return middle >= shown[0].y && middle <= shown[2].y;
    }
};

TEST_F(ShippedShop, TheOneViewMovesBetweenItsHolderTheWindowAndTheScreenScrolledToTheMissingCurrency) {
    BootToPlayScreen();
    // This pointer is kept for the whole test. Every later check of a parent is made on it, so a
    // host that made a view of its own instead of taking this one would fail.
    ShopViewController* view = View();
    ASSERT_NE(view, nullptr) << "the view is made at start-up, before any host needs it";
    EXPECT_EQ(ParentName(view), "ShopHolder");
    EXPECT_FALSE(view->IsVisible());

    struct Case {
        const char* currency;
        ShopTab tab;
    };
    // Gold and gems each lead to the section that sells them, energy to the chests. Each round
    // starts and ends with the view in its holder, so no round depends on the tab of the one
    // before.
    for (const Case& c :
         {Case{"Gold", ShopTab::Coins}, Case{"Diamond", ShopTab::Diamonds}, Case{"Energy", ShopTab::Chests}}) {
        SCOPED_TRACE(c.currency);
        Service<WindowExtensions>()->ShowShop(Currency(c.currency));
        driver.Run(60);
        // Looked up again in each round, because the round closes its window at the end.
        ShopWindowController* window = OpenWindow();
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->CurrentTab(), c.tab);
        // The parent is compared as an object, not by name, so the view must hang under this very
        // window's root.
        EXPECT_EQ(view->GetTransform()->Parent(), window->shopViewRoot.Get());
        EXPECT_TRUE(FillsRoot(view));
        EXPECT_TRUE(view->IsVisible());
        EXPECT_TRUE(SectionInView(c.tab));
        // The click handler is invoked directly, so this shows what the button does and not
        // whether the mouse can reach it.
        window->GetSceneObject()
            ->GetTransform()
            ->Find("Panel")
            ->Find("Close")
            ->GetSceneObject()
            ->GetComponent<engine::Button>()
            ->OnClick()
            .Invoke();
        driver.Run(60);
        EXPECT_EQ(ParentName(view), "ShopHolder") << "the window gives the view back";
        EXPECT_FALSE(view->IsVisible());
    }

    UINavigationButton* shopButton = BarButtonTo("ShopScreen");
    ASSERT_NE(shopButton, nullptr) << "the navigation bar's way into the shop";
    shopButton->button->OnClick().Invoke();
    ASSERT_TRUE(StepUntil("ShopScreen", 300));
    driver.Run(5);
    auto* screen = engine::SceneObject::FindObjectOfType<ShopScreenController>();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(view->GetTransform()->Parent(), screen->shopViewRoot.Get());
    EXPECT_TRUE(FillsRoot(view));
    EXPECT_TRUE(view->IsVisible());
    EXPECT_TRUE(screen->ShowNavigation);
    ASSERT_EQ(screen->OverlayCurrencies.size(), 2u);

    // A shortfall while the screen is shown scrolls the screen's view.
    Service<WindowExtensions>()->NotEnoughCurrencyHandler.Dispatch(Currency("Diamond"));
    driver.Run(60);
    EXPECT_TRUE(SectionInView(ShopTab::Diamonds));

    // The coin bundles exchange gems for gold.
    Hold("Diamond", 25);
    Hold("Gold", 0);
    driver.Run(2);
    auto* small = dynamic_cast<ShopCurrencyExchange*>(view->GetTransform()
                                                          ->Find("Scroll")
                                                          ->Find("Viewport")
                                                          ->Find("Content")
                                                          ->Find("Coins")
                                                          ->Find("Small")
                                                          ->GetSceneObject()
                                                          ->GetComponent<ShopCurrencyExchange>());
    ASSERT_NE(small, nullptr);
    small->GetSceneObject()->GetComponent<engine::Button>()->OnClick().Invoke();
    driver.Run(2);
    EXPECT_TRUE(Holds("Diamond", 5));
    EXPECT_TRUE(Holds("Gold", 1000));

    // Away and back: the kept screen still holds the view.
    BarButtonTo("PlayScreen")->button->OnClick().Invoke();
    ASSERT_TRUE(StepUntil("PlayScreen", 300));
    // Leaving the screen hides the view without handing it to the holder; the parent checked after
    // the return is still the screen's root.
    EXPECT_FALSE(view->IsVisible());
    ASSERT_TRUE(Service<ScreenManager>()->ChangeScreen("ShopScreen"));
    ASSERT_TRUE(StepUntil("ShopScreen", 300));
    driver.Run(5);
    // Compared with the pointer from the start of the test: the service must still hand out the
    // same view after all the moves.
    ASSERT_EQ(View(), view);
    // Goes through the screen found before leaving, so it also relies on the screen being kept
    // while another one is shown.
    EXPECT_EQ(view->GetTransform()->Parent(), screen->shopViewRoot.Get());
    EXPECT_TRUE(view->IsVisible());
}

TEST_F(ShippedShop, APurchaseOneGemShortOpensTheShopWindowOnTheGems) {
    BootToPlayScreen();
    auto* windows = Service<WindowManager>();
    windows->OpenWindowOnRoot(engine::Resources::Load<WindowDefinition>("Windows/Definitions/Energy"), {});
    driver.Run(30);
    PurchaseWithIngameCurrencyButton* gems = nullptr;
    // A button without a cost is passed over before its currency is asked for, and the one priced
    // in gems is taken wherever it stands in the window.
    for (auto* button : engine::SceneObject::FindObjectsOfType<PurchaseWithIngameCurrencyButton>(false))
        if (button->PurchaseCost() && button->PurchaseCost()->CurrencyDefinition() == Currency("Diamond"))
            gems = button;
    ASSERT_NE(gems, nullptr);
    // The price is read from the button, so the test follows the content when it changes. It must
    // be above 0, or one gem less would be a negative balance: a price of 10 makes the wallet hold
    // 9.
    const int price = gems->PurchaseCost()->GetValue<int>();
    ASSERT_GT(price, 0);
    Hold("Diamond", price - 1);
    driver.Run(2);
    gems->PurchaseButton()->OnClick().Invoke();
    driver.Run(60);
    ShopWindowController* window = OpenWindow();
    ASSERT_NE(window, nullptr);
    // The tab shows that the missing currency was passed on to the window, the next check that the
    // view really scrolled there.
    EXPECT_EQ(window->CurrentTab(), ShopTab::Diamonds);
    EXPECT_TRUE(SectionInView(ShopTab::Diamonds));
    EXPECT_TRUE(Holds("Diamond", price - 1)) << "nothing was spent";
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
