/*
 * Checks the shop button that exchanges one currency for another, using a real currency manager
 * that starts with 1000 gold and 30 diamonds. A button takes its amounts from the bundle table,
 * from a bundle handed to it, or from the template amounts set on it. Showing the root view sets
 * up the buttons below it and makes them respond; hiding it stops that. Tests therefore create a
 * button, show the root, click, and compare the balances.
 */
#include "meta/shop/ShopCurrencyExchange.h"

#include "tests/persistence/savedata/SaveDataTest.h"

#include "economy/currencies/BundleInfo.h"
#include "economy/currencies/CurrencyDefinitionInt.h"
#include "economy/currencies/QuarnisCurrencyManager.h"
#include "economy/currencies/ShopBundleDefinitions.h"
#include "economy/currencies/ShopData.h"
#include "economy/records/CurrencyAmountInt.h"
#include "economy/ui/CurrencyDisplay.h"

#include "view/behaviours/ParentViewBehaviour.h"

#include "persistence/storage/DirtyFlag.h"

#include "core/data/SInt.h"

#include "engine/assets/Asset.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using SInt = Vanto::DataStructures::Protected::SInt;

// Each test gets fresh balances and an empty shop root, and adds its own buttons through
// NewButton.
class ShopCurrencyExchangeTest : public SaveDataTest {
protected:
    ShopCurrencyExchangeTest() {
        LoadAll();
        gold->SetUniqueID("Gold");
        // The starting amounts are set before the currency manager loads, since the balances
        // checked below count from them.
        gold->InitialAmount = 1000;
        diamond->SetUniqueID("Diamond");
        diamond->InitialAmount = 30;
        // The first bundle costs exactly the 30 diamonds held at the start. The other two have a
        // price of 0 and a content of 0, the cases a click must refuse.
        bundles->ShopDefinitions = {Bundle("gold_for_gems", diamond, 30, gold, 1200),
                                    Bundle("free_gold", diamond, 0, gold, 500), Bundle("empty", diamond, 10, gold, 0)};
        currencies = engine::SceneObject::Create("Currencies")->AddComponent<QuarnisCurrencyManager>();
        currencies->_DestroyProtectionType = DestroyProtectionType::None;
        currencies->CurrencyDefinitions = {gold, diamond};
        currencies->ShopBundleDefinitions = bundles;
        currencies->StartRoutine(currencies->LoadingRoutine());
        driver.Run(2);
        root = engine::SceneObject::Create("Shop")->AddComponent<ParentViewBehaviour>();
    }
    ~ShopCurrencyExchangeTest() override { engine::World::Reset(); }

    static ShopData Bundle(const std::string& id, std::shared_ptr<CurrencyDefinitionInt> price, int priceAmount,
                           std::shared_ptr<CurrencyDefinitionInt> content, int contentAmount) {
        ShopData bundle;
        bundle.Id = id;
        bundle.ShopPriceID = std::move(price);
        bundle.SetShopPrice(SInt(priceAmount));
        bundle.ShopContentID = std::move(content);
        bundle.SetShopContent(SInt(contentAmount));
        return bundle;
    }
    // A button of the bundle with the template price 5 gems for 100 gold, under the shop root.
    ShopCurrencyExchange* NewButton(const std::string& bundleID) {
        // The object is placed under the root before it is activated, so the root's show and hide
        // calls reach it. The fixture remembers just the newest button, so after a second call
        // Click no longer presses the first one.
        engine::SceneObject* object = engine::SceneObject::Create("Exchange");
        object->GetTransform()->SetParent(root->GetTransform());
        object->SetActive(false);
        button = object->AddComponent<engine::Button>();
        auto* exchange = object->AddComponent<ShopCurrencyExchange>();
        exchange->BundleID = bundleID;
        exchange->ExchangePrice = CurrencyAmountInt(diamond, 5);
        exchange->BoughtCurrency = CurrencyAmountInt(gold, 100);
        exchange->ExchangePriceDisplay = engine::SceneObject::Create("Price")->AddComponent<CurrencyDisplay>();
        exchange->BoughtCurrencyDisplay = engine::SceneObject::Create("Bought")->AddComponent<CurrencyDisplay>();
        object->SetActive(true);
        return exchange;
    }
    // Reads the real balance, whereas Shown reads the balance presented to the player, which is
    // kept separately and may lag behind.
    int Value(const std::shared_ptr<CurrencyDefinitionInt>& currency) {
        return currencies->GetCurrencyPocket<int>(currency)->Value();
    }
    int Shown(const std::shared_ptr<CurrencyDefinitionInt>& currency) {
        return currencies->GetCurrencyPocket<int>(currency)->DisplayValue();
    }
    // Yields -1 when the display has no amount or one of another type; a null amount passes
    // through the cast as null.
    static int DisplayedValue(const CurrencyDisplay* display) {
        const auto* amount = dynamic_cast<const CurrencyAmountInt*>(display->CurrentAmount().get());
        return amount ? amount->Value() : -1;
    }
    // Raises the click event directly, without pointer input, so what happens depends on whether
    // the exchange is listening at that moment.
    void Click() { button->OnClick().Invoke(); }

    std::shared_ptr<CurrencyDefinitionInt> gold = engine::Asset::CreateInstance<CurrencyDefinitionInt>();
    std::shared_ptr<CurrencyDefinitionInt> diamond = engine::Asset::CreateInstance<CurrencyDefinitionInt>();
    std::shared_ptr<ShopBundleDefinitions> bundles = engine::Asset::CreateInstance<ShopBundleDefinitions>();
    QuarnisCurrencyManager* currencies = nullptr;
    ParentViewBehaviour* root = nullptr;
    engine::Button* button = nullptr;
};

// Holding 30 for a price of 30 is enough, so the comparison must include equality: diamonds drop
// to 0 and gold rises from 1000 to 2200. No frame is run between the click and the checks, so the
// shown balances have to be updated within the click itself.
TEST_F(ShopCurrencyExchangeTest, HoldingExactlyThePriceExchangesItAndTheShownBalanceCatchesUpAtOnce) {
    ShopCurrencyExchange* exchange = NewButton("gold_for_gems");
    root->OnShowView(nullptr);
    EXPECT_TRUE(exchange->IsSetupDone());
    EXPECT_EQ(DisplayedValue(exchange->ExchangePriceDisplay.Get()), 30);
    EXPECT_EQ(DisplayedValue(exchange->BoughtCurrencyDisplay.Get()), 1200);

    Click();
    EXPECT_EQ(Value(diamond), 0);
    EXPECT_EQ(Value(gold), 2200);
    EXPECT_EQ(Shown(gold), 2200);
    EXPECT_EQ(Shown(diamond), 0);
    ASSERT_TRUE(exchange->LastPurchase().has_value());
    EXPECT_TRUE(exchange->LastPurchase()->IsValid());

    // With no diamonds left, the second click must change nothing.
    Click();
    EXPECT_EQ(Value(diamond), 0);
    EXPECT_EQ(Value(gold), 2200);
}

TEST_F(ShopCurrencyExchangeTest, ABundleMissingFromTheTableExchangesTheTemplateAmounts) {
    NewButton("no_such_bundle");
    root->OnShowView(nullptr);
    Click();
    // The template applies: 30 - 5 leaves 25 diamonds, and 1000 + 100 gives 1100 gold.
    EXPECT_EQ(Value(diamond), 25);
    EXPECT_EQ(Value(gold), 1100);
}

TEST_F(ShopCurrencyExchangeTest, AGivenBundleAppliesOnlyItsSingleAmountsAndWithoutABundleIdAClickDoesNothing) {
    ShopCurrencyExchange* exchange = NewButton("");
    auto bundle = std::make_shared<BundleInfo>();
    bundle->Init();
    // Two prices are ambiguous for a button with one price, so the template's 5 stays, while the
    // single content of 700 replaces the template's 100.
    bundle->VirtualPrices = {CurrencyAmountInt(diamond, 1), CurrencyAmountInt(gold, 2)};
    bundle->ContentCurrencies = {CurrencyAmountInt(gold, 700)};
    exchange->SetBundleInfo(bundle);
    root->OnShowView(nullptr);
    EXPECT_EQ(exchange->ExchangePrice.Value(), 5);
    EXPECT_EQ(exchange->BoughtCurrency.Value(), 700);

    Click();
    EXPECT_EQ(Value(diamond), 30);
    EXPECT_EQ(Value(gold), 1000);
    EXPECT_FALSE(exchange->LastPurchase().has_value());

    // A content with items keeps the template content.
    ShopCurrencyExchange* other = NewButton("");
    // Now the roles are swapped: the single price of 9 is taken, but the item makes the content
    // more than a plain currency amount, so 100 stays.
    bundle->ContentItems["sword"] = 1;
    bundle->VirtualPrices = {CurrencyAmountInt(gold, 9)};
    other->SetBundleInfo(bundle);
    // The root is already shown, so this button is set up directly instead of through another show
    // call.
    other->Setup();
    EXPECT_EQ(other->BoughtCurrency.Value(), 100);
    EXPECT_EQ(other->ExchangePrice.Value(), 9);
}

TEST_F(ShopCurrencyExchangeTest, APriceOrContentBelowOneIsRefusedWithAnErrorNamingTheBundle) {
    for (const char* id : {"free_gold", "empty"}) {
        SCOPED_TRACE(id);
        NewButton(id);
        root->OnShowView(nullptr);
        // Capturing starts after the view is shown, so the error has to come from the click and
        // not from the setup.
        engine::LogCapture log;
        Click();
        EXPECT_TRUE(log.Contains(std::string("[ShopCurrencyExchange] The bundle '") + id + "' is refused"));
        EXPECT_EQ(Value(diamond), 30);
        EXPECT_EQ(Value(gold), 1000);
        // The button is hidden and destroyed before the next bundle, so the next show call doesn't
        // reach a leftover one.
        root->OnHideView(nullptr);
        engine::Object::DestroyImmediate(button->GetSceneObject());
    }
    ShopCurrencyExchange* exchange = NewButton("no_such_bundle");
    // The id isn't in the table, so this template amount is what gets checked. Without the
    // refusal, the click would take 5 diamonds and also 50 gold.
    exchange->BoughtCurrency = CurrencyAmountInt(gold, -50);
    root->OnShowView(nullptr);
    engine::LogCapture log;
    Click();
    EXPECT_TRUE(log.Contains("The bundle 'no_such_bundle' is refused"));
    EXPECT_EQ(Value(diamond), 30);
    EXPECT_EQ(Value(gold), 1000);
}

TEST_F(ShopCurrencyExchangeTest, TooLittleOfThePriceExchangesNothing) {
    NewButton("gold_for_gems");
    // 29 is one short of the price, the nearest balance that must fail.
    currencies->SetCurrency<int>(diamond, 29, DirtyFlag::NoChange);
    root->OnShowView(nullptr);
    Click();
    EXPECT_EQ(Value(diamond), 29);
    EXPECT_EQ(Value(gold), 1000);
}

TEST_F(ShopCurrencyExchangeTest, TheDisplaysAndTheButtonFollowOnlyWhileShown) {
    ShopCurrencyExchange* exchange = NewButton("gold_for_gems");
    root->OnShowView(nullptr);
    exchange->ExchangePrice = CurrencyAmountInt(diamond, 7);
    // Gold isn't the price currency, yet after its balance changes the price display must show the
    // new 7.
    currencies->SetCurrency<int>(gold, 10, DirtyFlag::NoChange);
    EXPECT_EQ(DisplayedValue(exchange->ExchangePriceDisplay.Get()), 7);

    root->OnHideView(nullptr);
    exchange->ExchangePrice = CurrencyAmountInt(diamond, 8);
    // The same kind of change while hidden must leave the display at 7, and the click below must
    // not spend anything.
    currencies->SetCurrency<int>(gold, 20, DirtyFlag::NoChange);
    EXPECT_EQ(DisplayedValue(exchange->ExchangePriceDisplay.Get()), 7);
    Click();
    EXPECT_EQ(Value(diamond), 30);

    // Showing the view again refreshes the display to 8 and makes the button respond again. The
    // price set by hand survives instead of going back to the bundle's 30, so the click leaves 30
    // - 8 = 22 diamonds.
    root->OnShowView(nullptr);
    EXPECT_EQ(DisplayedValue(exchange->ExchangePriceDisplay.Get()), 8);
    Click();
    EXPECT_EQ(Value(diamond), 22);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
