/*
 * Checks a button that sells something for in-game currency, driven through its click event rather
 * than through pointer input. The fixture builds one button priced in gold, a shop window
 * definition and recorders for opened windows and shown hints. A test sets the gold and the price,
 * calls Show(), taps, then reads the gold left, the hook count and the opened windows. Show()
 * comes before the tap because a tap on a view that is not shown is expected to do nothing.
 */
#include "runs/ui/PurchaseWithIngameCurrencyButton.h"

#include "tests/combat/support/PlayerFixture.h"
#include "tests/economy/ui/CurrencyUiTest.h"
#include "tests/runs/ui/MessageWorld.h"

#include "view/game/WindowProvider.h"
#include "view/windows/WindowDefinition.h"

#include "economy/ui/CurrencyDisplay.h"

#include "economy/records/CurrencyAmountInt.h"

#include "persistence/globaldata/GlobalData.h"

#include "engine/assets/Asset.h"
#include "engine/core/ConstructionBatch.h"
#include "engine/ui/Image.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

// A view that counts the success hook, to see it run before the signal.
class CountingPurchaseButton : public PurchaseWithIngameCurrencyButton {
public:
    int hooks = 0;
    // Stays -1 until the signal is heard. A 0 would mean that the signal came before the hook, and
    // 1 that the hook had already run.
    int hooksAtSignal = -1;
    void Heard() { hooksAtSignal = hooks; }

protected:
    void OnPurchaseSuccess() override { ++hooks; }
};

class PurchaseWithIngameCurrencyButtonTest : public CurrencyUiTest {
protected:
    PurchaseWithIngameCurrencyButtonTest() {
        RegisterCurrencies();
        shop = engine::Asset::CreateInstance<WindowDefinition>();
        auto provider = engine::Asset::CreateInstance<WindowProvider>();
        // Puts the definition into the provider's "Shop" field before the provider is registered,
        // so a test can compare the window that opened with this very object.
        WindowSetter shopSetter{"Shop", shop};
        provider->Fields(shopSetter);
        GlobalData::RegisterData<WindowProvider>(provider);

        engine::SceneObject* object = engine::SceneObject::CreateWith<engine::RectTransform>("Buy");
        object->GetTransform()->SetParent(root->GetTransform());
        // Off the origin, so the hint test can tell a hint placed at the button from one left at a
        // default position.
        object->GetTransform()->SetPosition({3.0f, 4.0f, 0.0f});
        // Lives until the constructor returns, so the batch spans both adding the components and
        // wiring the button, its graphic and the listener.
        engine::ConstructionBatch batch;
        graphic = object->AddComponent<engine::Image>();
        // Full alpha and three different colour channels let the dimming test see a change of
        // alpha apart from a change of colour.
        graphic->SetColor({0.2f, 0.4f, 0.6f, 1.0f});
        button = object->AddComponent<engine::Button>();
        button->SetTargetGraphic(graphic);
        purchase = object->AddComponent<CountingPurchaseButton>();
        purchase->_purchaseButton = button;
        purchase->SignalOnPurchaseSuccess().AddListener(
            base::signals::Signal<>::Callback::Bind(purchase, &CountingPurchaseButton::Heard));
    }

    // Prices are in gold, the currency whose pocket Gold() reads, so a sale shows up as a drop in
    // that value.
    std::shared_ptr<ICurrencyAmount> Price(int amount) {
        return std::shared_ptr<ICurrencyAmount>(CurrencyAmount<int>::CreateNew(gold, amount));
    }
    void Tap() { button->OnClick().Invoke(); }
    int Gold() { return GoldPocket()->Value(); }

    MessageWorld messages;
    FakeWindows windows;
    std::shared_ptr<WindowDefinition> shop;
    engine::Image* graphic = nullptr;
    engine::Button* button = nullptr;
    CountingPurchaseButton* purchase = nullptr;
};

TEST_F(PurchaseWithIngameCurrencyButtonTest, ATapWithExactlyThePriceSpendsItRunsTheHookThenSignalsOnce) {
    // The boundary case: 30 gold against a price of 30 is enough and leaves 0.
    GoldPocket()->Set(30);
    purchase->SetPurchaseCost(Price(30));
    Show();
    Tap();
    EXPECT_EQ(Gold(), 0);
    EXPECT_EQ(purchase->hooks, 1);
    EXPECT_EQ(purchase->hooksAtSignal, 1); // the hook ran before the signal
    EXPECT_TRUE(windows.opened.empty());
}

TEST_F(PurchaseWithIngameCurrencyButtonTest, ATapOneShortOpensTheShopOnThatCurrencyAndSpendsNothing) {
    // One below the boundary: 29 against 30 must fail without taking a part payment.
    GoldPocket()->Set(29);
    purchase->SetPurchaseCost(Price(30));
    Show();
    Tap();
    EXPECT_EQ(Gold(), 29);
    // Still the start value, so the success signal was never heard.
    EXPECT_EQ(purchase->hooksAtSignal, -1);
    ASSERT_EQ(windows.opened.size(), 1u);
    EXPECT_EQ(windows.opened[0].definition, shop);
    // The context is expected to carry the currency as a pointer to its base type, so the identity
    // check below compares raw addresses with the gold definition.
    const auto* currency = windows.opened[0].context.As<std::shared_ptr<ABaseCurrencyDefinition>>();
    ASSERT_NE(currency, nullptr);
    EXPECT_EQ(currency->get(), gold.get());
}

TEST_F(PurchaseWithIngameCurrencyButtonTest, DisabledATapOnlyShowsTheHintInTheNegativeColourAtTheButton) {
    messages.manager->_colorNegative = engine::Color(1.0f, 0.0f, 0.0f, 1.0f);
    // More than the price, so the unspent gold and the closed shop come from the disabling and not
    // from a lack of money.
    GoldPocket()->Set(100);
    purchase->SetPurchaseCost(Price(30));
    purchase->DisableWithMessage("Hints/Locked");
    Show();
    Tap();
    EXPECT_EQ(Gold(), 100);
    EXPECT_EQ(purchase->hooks, 0);
    EXPECT_TRUE(windows.opened.empty());
    ASSERT_EQ(MessageWorld::MessagesOf(*messages.hints).size(), 1u);
    MessageController* hint = MessageWorld::MessagesOf(*messages.hints)[0];
    EXPECT_EQ(hint->MessageLocalize->Term(), "Hints/Locked");
    const engine::Color32 shown = MessageWorld::Label(hint)->FaceColor();
    // Color32 holds channels from 0 to 255, so the red of 1.0 set above reads as 255.
    EXPECT_EQ(shown.r, 255);
    EXPECT_EQ(shown.g, 0);
    EXPECT_EQ(hint->GetTransform()->Position(), button->GetTransform()->Position());
}

TEST_F(PurchaseWithIngameCurrencyButtonTest, DisablingDimsToHalfAlphaOnceAndReEnablingRestoresBuying) {
    GoldPocket()->Set(30);
    purchase->SetPurchaseCost(Price(30));
    purchase->DisableWithMessage("Hints/Locked");
    // The repeat must not dim again: 1.0 halved once is 0.5, while halving twice would give 0.25.
    purchase->DisableWithMessage("Hints/Locked");
    EXPECT_EQ(graphic->GetColor().a, 0.5f);
    EXPECT_EQ(graphic->GetColor().b, 0.6f); // colour unchanged
    purchase->ReEnable();
    EXPECT_EQ(graphic->GetColor().a, 1.0f);
    EXPECT_FALSE(purchase->IsDisabledWithMessage());
    Show();
    Tap();
    EXPECT_EQ(Gold(), 0);
    EXPECT_EQ(purchase->hooks, 1);
}

TEST_F(PurchaseWithIngameCurrencyButtonTest, APriceSetWhileHiddenIsShownAtOnceAndSpentOnTheNextTap) {
    auto* display = NewView<CurrencyDisplay>("Cost");
    purchase->_costDisplay = display;
    GoldPocket()->Set(50);
    purchase->SetPurchaseCost(Price(30));
    // Replaces the first price before the view is shown. The tap must take 20 from 50 and leave
    // 30; charging the old price would leave 20.
    purchase->SetPurchaseCost(Price(20));
    ASSERT_NE(display->CurrentAmount(), nullptr);
    // CompareTo gives 0 for equal amounts, so the display is checked by value and not by object
    // identity.
    EXPECT_EQ(display->CurrentAmount()->CompareTo(Price(20).get()), 0);
    Show();
    Tap();
    EXPECT_EQ(Gold(), 30);
}

TEST_F(PurchaseWithIngameCurrencyButtonTest, ATapAfterTheViewWasHiddenDoesNothing) {
    GoldPocket()->Set(30);
    purchase->SetPurchaseCost(Price(10));
    Tap(); // never shown
    Show();
    Hide();
    // The earlier Show() must leave no click handling behind once the view is hidden, although the
    // 30 gold would cover the price of 10.
    Tap();
    EXPECT_EQ(Gold(), 30);
    EXPECT_EQ(purchase->hooks, 0);
}

TEST_F(PurchaseWithIngameCurrencyButtonTest, WithoutAPriceATapSellsNothing) {
    Show();
    EXPECT_NO_THROW(Tap());
    EXPECT_EQ(purchase->hooks, 0);
    EXPECT_TRUE(windows.opened.empty());
}

TEST_F(PurchaseWithIngameCurrencyButtonTest, ANegativePriceSellsNothingAndNamesTheButtonInAnError) {
    GoldPocket()->Set(10);
    // Subtracting -5 from 10 would raise the pocket to 15, so the unchanged 10 proves that no
    // spending took place.
    purchase->SetPurchaseCost(Price(-5));
    Show();
    // Capturing starts after Show(), so the single entry expected below belongs to the tap.
    engine::LogCapture log;
    Tap();
    EXPECT_EQ(Gold(), 10);
    EXPECT_EQ(purchase->hooks, 0);
    EXPECT_EQ(purchase->hooksAtSignal, -1);
    EXPECT_TRUE(windows.opened.empty());
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Entries()[0].level, engine::LogLevel::Error);
    EXPECT_NE(log.Entries()[0].message.find("'Buy' has a negative price"), std::string::npos);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
