// The game's confirm-exchange buttons, the tiles that open their windows, the two confirm windows, the
// universal price and the gem pack ribbon.
#include "meta/chests/ChestRewardInstance.h"
#include "meta/chests/ClaimWindowContext.h"
#include "meta/offers/AQNConfirmOfferExchangeButton.h"
#include "meta/offers/AdPrice.h"
#include "meta/offers/ConfirmClaimBuyWindowController.h"
#include "meta/offers/ConfirmClaimExchangeWindowController.h"
#include "meta/offers/CurrencyPrice.h"
#include "meta/offers/DiamondIAPPurchaseButton.h"
#include "meta/offers/QNConfirmExchangeAdvertisingDealButton.h"
#include "meta/offers/QNConfirmExchangeCurrencyButton.h"
#include "meta/offers/QNOpenDailyDealExchangeButton.h"
#include "meta/offers/QNOpenVCOfferExchangeButton.h"
#include "meta/offers/QNOpenVCOfferVideoButton.h"
#include "meta/offers/QNVirtualCurrencyOfferDefinition.h"
#include "meta/offers/UniversalPriceButton.h"
#include "meta/records/OfferDataSO.h"
#include "meta/shop/AdvertisingCornerManager.h"
#include "meta/timedchests/TimedChest.h"

#include "tests/economy/offers/OfferWorld.h"
#include "tests/economy/ui/CurrencyUiTest.h"
#include "tests/persistence/savedata/SaveDataTest.h"
#include "tests/runs/ui/RecordingRewardClaimer.h"

#include "services/ads/VideoButton.h"
#include "services/records/EventRewardCollected.h"

#include "view/behaviours/ParentViewBehaviour.h"
#include "view/game/WindowProvider.h"
#include "view/hub/WindowExtensions.h"
#include "view/states/MultiStatePresetBehaviour.h"
#include "view/states/ToggleText.h"
#include "view/windows/WindowReturnData.h"

#include "economy/currencies/CurrencyDefinitionInt.h"
#include "economy/currencies/CurrencySO.h"
#include "economy/currencies/Wallet.h"
#include "economy/records/MultiRewardInstance.h"
#include "economy/rewards/CurrencyIntRewardDefinition.h"
#include "economy/rewards/CurrencyIntRewardInstance.h"
#include "economy/ui/ARewardInstanceDisplayController.h"

#include "persistence/globaldata/GlobalData.h"
#include "persistence/savedata/AppDataSO.h"
#include "persistence/savedata/SaveData.h"
#include "persistence/startup/Game.h"

#include "core/services/EventAggregator.h"
#include "core/services/EventHandler.h"
#include "core/services/Services.h"

#include "engine/assets/Asset.h"
#include "engine/assets/InvalidCastException.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using engine::SceneObject;

// Fixes the answer of ShouldClaimAgain by template argument, so a test can run the claim-again
// path of the abstract button without the rules by which a concrete button decides it. The rest of
// the behaviour is inherited unchanged.
template <bool Again>
class TestConfirmButton : public AQNConfirmOfferExchangeButton {
public:
    bool ShouldClaimAgain() const override { return Again; }
};

// Records the windows opened on the root with their closed callbacks, and gives each a record.
class KeepingWindows : public RecordingWindows {
public:
    RecordPtr OpenWindowOnRoot(const DefinitionPtr& definition, const ObjectValue& context,
                               const WindowDetail::ClosedCallback& closed,
                               const WindowDetail::RecordCallback& opened) override {
        // One call adds one entry to the base class's opened list and one to each list here, so
        // the same index means the same window in all three. That holds only while a test leaves
        // opened alone: after opened.clear() the callbacks and records still start at the first
        // window.
        RecordingWindows::OpenWindowOnRoot(definition, context, closed, opened);
        callbacks.push_back(closed);
        // The caller gets a real record, which it can subscribe to. Nothing closes it by itself: a
        // test must invoke OnClosing on the kept record to play the closing of the window.
        records.push_back(std::make_shared<WindowDetail>());
        return records.back();
    }
    std::vector<WindowDetail::ClosedCallback> callbacks;
    std::vector<WindowDetail::Ptr> records;
};

// Visitor handed to WindowProvider::Fields, which calls it with the name and the slot of a field.
// It holds references to the two shared pointers, so it must not outlive them; the fixture uses it
// as a local and drops it at once.
struct FieldSetter {
    const std::shared_ptr<WindowDefinition>& shop;
    const std::shared_ptr<WindowDefinition>& energy;
    template <class T>
    void operator()(const char* field, T& slot) {
        // The type test has to be done at compile time: the call is instantiated for other field
        // types too, and assigning a window definition to those would not compile. The name then
        // picks between the two windows, and a slot with another name keeps its value.
        if constexpr (std::is_same_v<T, std::shared_ptr<WindowDefinition>>) {
            if (std::string(field) == "Shop") slot = shop;
            if (std::string(field) == "Energy") slot = energy;
        }
    }
};

// Common ground for the offer tests: a real wallet behind the currency service, with recorders in
// place of the reward claimer and the window manager. A test clicks a button and then reads the
// balance, claimer.claimed, windows.opened and purchases to see what the click caused.
class ConfirmExchangeTest : public SaveDataTest {
protected:
    ConfirmExchangeTest() {
        // The Game component comes first because the constructor later registers onPurchase with
        // Game::EventAggregator().
        SceneObject::Create("Events")->AddComponent<Game>();
        LoadAll();
        RegisterService<ICurrencyManager>(std::make_shared<WalletOnlyCurrencies>(&wallet));
        RegisterService<IGlobalRewardClaimer>(&claimer);
        RegisterService<IWindowManager>(&windows);
        // Buttons look up the shop and energy windows through global data, so the provider must
        // carry the fixture's own definitions. Tests can then compare a recorded definition with
        // shop or energyWindow by pointer.
        auto provider = engine::Asset::CreateInstance<WindowProvider>();
        FieldSetter setter{shop, energyWindow};
        provider->Fields(setter);
        GlobalData::RegisterData<WindowProvider>(provider);
        Game::EventAggregator()->Register(onPurchase);
        root = SceneObject::Create("Root")->AddComponent<ParentViewBehaviour>();
        // The balance each test starts from. Prices in the tests are chosen around it: 100 is just
        // affordable, 101 is one short.
        Gold(100);
    }
    // The window manager and the claimer were registered by the address of members, and onPurchase
    // captures this, so all three must be withdrawn before the members die. The world is reset
    // while both services are still registered. The aggregator can be null here, hence the check.
    ~ConfirmExchangeTest() override {
        if (EventAggregator* events = Game::EventAggregator()) events->Unregister(onPurchase);
        engine::World::Reset();
        UnregisterService<IWindowManager>();
        UnregisterService<IGlobalRewardClaimer>();
    }

    // Sets the balance outright and does not add to it: Gold(10) after Gold(100) leaves 10.
    void Gold(int amount) { wallet.GetCurrencyPocket<int>(gold)->Set(amount); }
    int GoldHeld() { return wallet.GetCurrencyPocket<int>(gold)->Value(); }
    static SceneObject* UiObject(const std::string& name, SceneObject* parent) {
        SceneObject* object = SceneObject::CreateWith<engine::RectTransform>(name);
        if (parent != nullptr) object->GetTransform()->SetParent(parent->GetTransform(), false);
        return object;
    }
    // Builds a button under root, so that the tests can drive it with root's OnShowView and
    // OnHideView. The engine::Button is put on before T and is there when T is added; the daily
    // deal test reads tile->Button without having set it.
    template <class T>
    T* NewButton() {
        SceneObject* object = UiObject("Exchange", root->GetSceneObject());
        object->AddComponent<engine::Button>();
        return object->AddComponent<T>();
    }
    // A definition grants 30 diamonds, while Instance below carries 5. The amount in
    // claimer.claimed therefore tells which of the two a reward came from.
    std::shared_ptr<QNVirtualCurrencyOfferDefinition> Offer(const std::string& id, int price) {
        return std::make_shared<QNVirtualCurrencyOfferDefinition>(
            id, std::make_shared<CurrencyAmountInt>(gold, price),
            std::make_shared<CurrencyIntRewardDefinition>(diamond, 30));
    }
    std::shared_ptr<VirtualCurrencyOfferInstance> Instance(const std::string& id, int price) {
        return std::make_shared<VirtualCurrencyOfferInstance>(id,
                                                              std::make_shared<CurrencyIntRewardInstance>(diamond, 5),
                                                              std::make_shared<CurrencyAmountInt>(gold, price));
    }
    // Reads the context of a recorded window as a shared pointer to T. The result is null when the
    // context holds something else, and at() throws when no such window was opened. The raw
    // pointer is owned by the recorded entry, so it is valid only as long as that entry is kept in
    // opened.
    template <class T>
    const T* Context(std::size_t index) const {
        const auto* held = windows.opened.at(index).context.As<std::shared_ptr<T>>();
        return held ? held->get() : nullptr;
    }

    std::shared_ptr<CurrencyDefinitionInt> gold = NewCurrency<CurrencyDefinitionInt>("Gold");
    std::shared_ptr<CurrencyDefinitionInt> diamond = NewCurrency<CurrencyDefinitionInt>("Diamond");
    std::shared_ptr<CurrencyDefinitionInt> energy = NewCurrency<CurrencyDefinitionInt>("EnergyRegen");
    CurrencySO store;
    // Members are built in declaration order, so gold, energy and store must stay above the wallet
    // that takes them. Only gold and energy get pockets; diamond appears in rewards alone, which
    // the recording claimer notes down without touching the wallet.
    Wallet wallet{"Global", store.GlobalWalletData, &store, Wallet::Definitions{gold, energy}};
    RecordingClaimer claimer;
    KeepingWindows windows;
    std::shared_ptr<WindowDefinition> shop = engine::Asset::CreateInstance<WindowDefinition>();
    std::shared_ptr<WindowDefinition> energyWindow = engine::Asset::CreateInstance<WindowDefinition>();
    std::shared_ptr<WindowDefinition> claimWindow = engine::Asset::CreateInstance<WindowDefinition>();
    std::vector<EventPurchaseCompleted> purchases;
    // Copies each purchase event into purchases. The lambda captures this, so the handler may stay
    // registered only while the fixture lives.
    EventHandler<EventPurchaseCompleted> onPurchase =
        EventHandler<EventPurchaseCompleted>::FromLambda([this](EventPurchaseCompleted& e) { purchases.push_back(e); });
    ParentViewBehaviour* root = nullptr;
};

// The full path of a paid exchange: 100 gold less the price of 60 leaves 40, and the reward is the
// definition's 30 diamonds. The log must carry the offer's id and the 60 that was spent, not the
// balance that remains.
TEST_F(ConfirmExchangeTest, AGrantedClaimComesFirstThenThePriceTheClaimWindowAndTheLog) {
    auto* button = NewButton<QNConfirmExchangeCurrencyButton>();
    button->ClaimWindowDefinition = claimWindow;
    button->SetOffer(Offer("gems_30", 60), true, true);
    root->OnShowView(nullptr);
    button->OnClick();
    EXPECT_EQ(GoldHeld(), 40);
    EXPECT_EQ(claimer.claimed, (std::vector<std::string>{"Diamond 30"}));
    ASSERT_EQ(windows.opened.size(), 1U);
    EXPECT_EQ(windows.opened[0].definition, claimWindow);
    const ClaimWindowContext* context = Context<ClaimWindowContext>(0);
    ASSERT_NE(context, nullptr);
    EXPECT_EQ(context->ChestVisual(), nullptr) << "a currency bundle has no chest";
    EXPECT_FALSE(context->ClaimAgainFunc()) << "a currency bundle is not offered again";
    ASSERT_EQ(purchases.size(), 1U);
    EXPECT_EQ(purchases[0].PurchaseName, "gems_30");
    EXPECT_EQ(purchases[0].Type, PurchaseType::Coins);
    ASSERT_TRUE(purchases[0].CurrencySpent);
    EXPECT_EQ(purchases[0].CurrencySpent->Value(), 60);
    EXPECT_TRUE(SaveData::OfferData()->IsDirty());
}

// A claimer that answers that the reward can be claimed and then grants nothing.
class RefusingClaimer : public RecordingClaimer {
public:
    bool TryClaimSilently(const std::shared_ptr<IRewardInstance>&, bool) override { return false; }
};

// The price of 60 is covered by the 100 gold, so the refusal of the claimer is the only thing that
// can stop this exchange. The balance must stay at 100, which shows that payment depends on a
// granted claim.
TEST_F(ConfirmExchangeTest, ARefusedClaimSpendsNothingYetMarksTheOffersSave) {
    RefusingClaimer refusing;
    // The fixture's claimer is taken out first, so that the refusing one is what the button finds
    // when it is clicked.
    UnregisterService<IGlobalRewardClaimer>();
    RegisterService<IGlobalRewardClaimer>(&refusing);
    auto* button = NewButton<QNConfirmExchangeCurrencyButton>();
    button->ClaimWindowDefinition = claimWindow;
    button->SetOffer(Instance("deal", 60), true);
    // Cleared after SetOffer, so that a dirty flag at the end can only stem from the click and not
    // from the set-up.
    SaveData::OfferData()->ClearDirty();
    button->OnClick();
    EXPECT_EQ(GoldHeld(), 100);
    EXPECT_TRUE(windows.opened.empty());
    EXPECT_TRUE(purchases.empty());
    EXPECT_TRUE(SaveData::OfferData()->IsDirty());
}

TEST_F(ConfirmExchangeTest, TheColourFollowsTheWalletAndAShortIntPriceOpensTheShopOnItsCurrency) {
    // The two prices sit on either side of the limit: 100 gold covers a price of 100, so the
    // toggle is on, and falls one short of 101, so it is off.
    for (const auto& [price, on] : std::vector<std::pair<int, bool>>{{100, true}, {101, false}}) {
        auto* button = NewButton<QNConfirmExchangeCurrencyButton>();
        button->ButtonColor = UiObject("Colour", button->GetSceneObject())->AddComponent<ToggleText>();
        button->SetOffer(Offer("coins", price), false, true);
        // Root is still shown from the pass before, so it is hidden first. Each new button then
        // gets a true change to the shown state, on which its colour is brought up to date.
        root->OnHideView(nullptr);
        root->OnShowView(nullptr);
        EXPECT_EQ(button->ButtonColor->State(), on) << price;
    }
    auto* button = NewButton<QNConfirmExchangeCurrencyButton>();
    button->SetOffer(Offer("coins", 150), false, true);
    button->OnClick();
    ASSERT_EQ(windows.opened.size(), 1U);
    EXPECT_EQ(windows.opened[0].definition, shop);
    // The shop receives the currency that is lacking, held as a pointer to the base definition
    // type. It is the currency of the price, gold, and not the diamonds of the reward.
    const auto* currency = windows.opened[0].context.As<std::shared_ptr<ABaseCurrencyDefinition>>();
    ASSERT_NE(currency, nullptr);
    EXPECT_EQ(*currency, gold);
    EXPECT_TRUE(claimer.claimed.empty());
    EXPECT_EQ(GoldHeld(), 100);
}

// A negative price needs a check of its own. Comparing it with the balance would let it through,
// since 100 gold covers -50, and taking -50 away would add gold.
TEST_F(ConfirmExchangeTest, APriceBelowZeroIsRefusedWithAnErrorNamingTheOffer) {
    auto* button = NewButton<QNConfirmExchangeCurrencyButton>();
    const auto instance = Instance("broken_deal", -50);
    button->SetOffer(instance, true);
    // Capturing starts after SetOffer, so the message has to come from HandleExchange itself. That
    // method is called directly, and its false result tells the caller that nothing was exchanged.
    engine::LogCapture capture;
    EXPECT_FALSE(button->HandleExchange(nullptr, instance));
    EXPECT_TRUE(capture.Contains("'broken_deal' has a price below 0"));
    EXPECT_EQ(GoldHeld(), 100);
    EXPECT_TRUE(claimer.claimed.empty());
}

// Follows the two functions and the closing link that DisplayReward hands to the claim window. The
// reward shown is a chest around 5 diamonds, while the offer's definition grants 30, so the test
// can tell what is displayed from what is claimed again.
TEST_F(ConfirmExchangeTest, AClaimAgainOfferTakesTheChestOfTheFirstChestLeafAndClosesTheParentWithTheClaimWindow) {
    auto* button = NewButton<TestConfirmButton<true>>();
    button->ClaimWindowDefinition = claimWindow;
    auto* parent = UiObject("Confirm", nullptr)->AddComponent<ConfirmClaimExchangeWindowController>();
    int parentCloses = 0;
    parent->OnCloseRequestSignal()->AddListener(BaseWindowController::CloseRequestSignal::Callback::FromLambda(
        [&](bool, ObjectValue, WindowDetail::ClosedCallback) { ++parentCloses; }));
    button->ParentWindowController = parent;
    auto chest = engine::Asset::CreateInstance<TimedChest>();
    chest->VisualDefinition = engine::Asset::CreateInstance<ChestVisualDefinition>();
    const std::shared_ptr<IRewardInstance> reward =
        std::make_shared<ChestRewardInstance>(chest, std::make_shared<CurrencyIntRewardInstance>(diamond, 5));
    const auto offer = Offer("chest", 80);
    button->SetOffer(offer, false, false);
    button->DisplayReward(reward);
    ASSERT_EQ(windows.opened.size(), 1U);
    const ClaimWindowContext* context = Context<ClaimWindowContext>(0);
    ASSERT_NE(context, nullptr);
    EXPECT_EQ(context->ChestVisual(), chest->VisualDefinition);
    ASSERT_TRUE(context->GetClaimAgainStateFunc());
    // The first pair of brackets fetches the stored function, the second runs it, and Value()
    // reads its result. The answer is worked out anew on every call: with a price of 80 it is true
    // at 100 gold and turns false at 79, in the same context.
    EXPECT_TRUE(context->GetClaimAgainStateFunc()()->Value().canClaimAgain) << "100 gold holds the 80";
    Gold(79);
    EXPECT_FALSE(context->GetClaimAgainStateFunc()()->Value().canClaimAgain);
    const auto again = context->ClaimAgainFunc()()->Value();
    EXPECT_TRUE(again.success);
    // Claiming again grants the reward of the offer's definition, 30 diamonds, and not a second
    // copy of the 5 in the chest on display.
    EXPECT_EQ(claimer.claimed.back(), "Diamond 30");

    // The price is swapped on the same offer object after the window was opened, and the stored
    // function sees it. With 500 gold a price of 0 would be affordable, so the false answer comes
    // from the rule about free prices and not from the balance.
    offer->Price = std::make_shared<CurrencyAmountInt>(gold, 0);
    Gold(500);
    EXPECT_FALSE(context->GetClaimAgainStateFunc()()->Value().canClaimAgain) << "a free price is never offered again";

    EXPECT_EQ(parentCloses, 0);
    // The closing is played by hand on the record that OpenWindowOnRoot returned. The count was
    // still 0 just before, so the parent asks to close because the claim window closes, not
    // because it was opened.
    windows.records[0]->OnClosing.Invoke(windows.records[0], nullptr);
    EXPECT_EQ(parentCloses, 1);
}

TEST_F(ConfirmExchangeTest, TheCurrencyButtonSaysNotFoundWithoutADefinitionAndElseShowsTheOffer) {
    auto* button = NewButton<QNConfirmExchangeCurrencyButton>();
    SceneObject* block = UiObject("Def", button->GetSceneObject());
    button->DefParent = block;
    button->DefName = UiObject("Name", block)->AddComponent<engine::RichTextLabel>();
    button->DefIcon = UiObject("Icon", block)->AddComponent<engine::Image>();
    button->DefDescription = UiObject("Text", block)->AddComponent<engine::RichTextLabel>();
    // A null definition is a valid input that puts a fallback text in both labels. It is tried
    // first, so that the later check on the name proves that SetOffer replaced the fallback.
    button->ShowRewardDefinitionGraphic(nullptr);
    EXPECT_EQ(button->DefName->GetText(), "Not Found");
    EXPECT_EQ(button->DefDescription->GetText(), "Not Found");
    const auto offer = Offer("gems", 10);
    // The sprite has to be on the offer before SetOffer, which draws the offer's block straight
    // away.
    offer->OfferSprite = engine::Asset::CreateInstance<engine::Sprite>();
    button->SetOffer(offer, false, true);
    EXPECT_TRUE(block->ActiveSelf());
    EXPECT_EQ(button->DefIcon->GetSprite(), offer->OfferSprite);
    EXPECT_NE(button->DefName->GetText(), "Not Found");
}

// A tile only leads to the confirm window, so its click takes no gold and claims nothing, whatever
// the balance. The second click, with 10 gold against a price of 60, must open the same kind of
// window and not the shop.
TEST_F(ConfirmExchangeTest, TilesNeverPayAndOpenTheConfirmWindowWithTheDefinitionElseTheInstance) {
    auto* tile = NewButton<QNOpenVCOfferExchangeButton>();
    tile->ClaimWindowDefinition = claimWindow;
    const auto offer = Offer("coins", 60);
    tile->SetOffer(offer, true, true);
    tile->OnClick();
    Gold(10);
    tile->OnClick();
    ASSERT_EQ(windows.opened.size(), 2U) << "with and without enough currency";
    // Index 1 is the window opened while gold was short. Its context is the definition itself, the
    // same pointer, read as the abstract offer type.
    EXPECT_EQ(*windows.opened[1].context.As<std::shared_ptr<AVirtualCurrencyOfferDefinition>>(), offer);
    EXPECT_EQ(GoldHeld(), 10);
    EXPECT_TRUE(claimer.claimed.empty());

    auto* instanceTile = NewButton<QNOpenVCOfferExchangeButton>();
    instanceTile->ClaimWindowDefinition = claimWindow;
    const auto instance = Instance("deal", 5);
    instanceTile->SetOffer(instance, true);
    instanceTile->OnClick();
    ASSERT_EQ(windows.opened.size(), 3U);
    EXPECT_EQ(*windows.opened[2].context.As<std::shared_ptr<VirtualCurrencyOfferInstance>>(), instance);

    auto* hub = SceneObject::Create("Hub")->AddComponent<WindowExtensions>();
    hub->_DestroyProtectionType = DestroyProtectionType::None;
    // The hub's loading routine is started and given one step before the closed callback is
    // played, since it is through the hub that the tile reports missing currency.
    hub->StartRoutine(hub->LoadingRoutine());
    driver.Step();
    std::vector<std::shared_ptr<ABaseCurrencyDefinition>> asked;
    hub->NotEnoughCurrencyHandler.AddListener(
        base::signals::Signal<std::shared_ptr<ABaseCurrencyDefinition>>::Callback::FromLambda(
            [&](std::shared_ptr<ABaseCurrencyDefinition> currency) { asked.push_back(currency); }));
    // Entry 0 is the closed callback of the first tile, whose offer costs gold. The bool in the
    // return data decides: false ends quietly, and true raises NotEnoughCurrencyHandler with the
    // currency of that price.
    windows.callbacks[0](std::make_shared<WindowReturnData>(claimWindow, 1, ObjectValue::Of(false)));
    EXPECT_TRUE(asked.empty());
    windows.callbacks[0](std::make_shared<WindowReturnData>(claimWindow, 1, ObjectValue::Of(true)));
    EXPECT_EQ(asked, (std::vector<std::shared_ptr<ABaseCurrencyDefinition>>{gold}));
}

// Two conditions are kept apart here. Being short, 100 gold against 500, does not stop the tile
// from opening its window, while a claimed reward does.
TEST_F(ConfirmExchangeTest, TheDailyDealTileShowsClaimedDealsAsClaimedAndStillOpensAnUnclaimedOneWhenShort) {
    auto* tile = NewButton<QNOpenDailyDealExchangeButton>();
    tile->ClaimWindowDefinition = claimWindow;
    tile->ClaimedToggle = UiObject("Claimed", tile->GetSceneObject())->AddComponent<ToggleText>();
    tile->NotificationHolder = std::make_shared<GlobalNotificationHolder>();
    const auto instance = Instance("deal", 500);
    tile->SetOffer(instance, true);
    EXPECT_FALSE(tile->ClaimedToggle->State());
    EXPECT_TRUE(tile->Button->Interactable());
    EXPECT_EQ(tile->NotificationHolder->OwnNotificationsCount(), 0) << "no daily deals service: no badge";

    tile->OnClick();
    ASSERT_EQ(windows.opened.size(), 1U) << "short of 500 gold, the unclaimed deal still opens";
    EXPECT_EQ(GoldHeld(), 100);

    // The claimed flag sits on the reward instance, which the tile shares with the test.
    // UpdateOffer then brings the toggle and the button into line with it.
    instance->RewardInstance()->SetIsClaimed(true);
    tile->UpdateOffer();
    EXPECT_TRUE(tile->ClaimedToggle->State());
    EXPECT_FALSE(tile->Button->Interactable());
    // Called directly because the button can no longer be pressed by now. The handler must check
    // the claimed flag itself, or this path would open a second window.
    tile->HandleNotEnoughCurrency();
    EXPECT_EQ(windows.opened.size(), 1U) << "a claimed deal opens nothing";
}

// The same window takes either kind of context, one after the other. Preparing it with a
// definition must also drop the instance left from the first opening, or the button would go on
// offering the old deal.
TEST_F(ConfirmExchangeTest, TheConfirmWindowShowsAnInstanceOrADefinitionAsItIs) {
    auto* window = UiObject("Confirm", nullptr)->AddComponent<ConfirmClaimExchangeWindowController>();
    window->ConfirmExchangeButton = NewButton<QNConfirmExchangeCurrencyButton>();
    const auto instance = Instance("deal", 5);
    window->PrepareToOpenWindow(ObjectValue::Of(instance));
    EXPECT_EQ(window->ConfirmExchangeButton->OfferInstance(), instance);
    // Declared with the abstract type on purpose: ObjectValue::Of takes its type from the
    // variable, and the window looks for a pointer to the abstract definition.
    const std::shared_ptr<AVirtualCurrencyOfferDefinition> offer = Offer("coins", 7);
    window->PrepareToOpenWindow(ObjectValue::Of(offer));
    EXPECT_EQ(window->ConfirmExchangeButton->OfferDefinition(), offer);
    EXPECT_FALSE(window->ConfirmExchangeButton->OfferInstance()) << "no instance rolled for a definition";
}

// The result of a close request tells how the window was left: null when it was prepared without a
// change, the change entry when it had one, and true after a successful purchase.
TEST_F(ConfirmExchangeTest, TheBuyConfirmWindowClosesWithItsChangeAndWithoutOneClosesEmpty) {
    auto* window = UiObject("Buy", nullptr)->AddComponent<ConfirmClaimBuyWindowController>();
    window->CurrencyDisplay = UiObject("Amount", window->GetSceneObject())->AddComponent<CurrencyDisplay>();
    std::vector<ObjectValue> results;
    window->OnCloseRequestSignal()->AddListener(BaseWindowController::CloseRequestSignal::Callback::FromLambda(
        [&](bool, ObjectValue result, WindowDetail::ClosedCallback) { results.push_back(result); }));
    window->PrepareToOpenWindow({});
    window->HandleBackKeyPress();
    ASSERT_EQ(results.size(), 1U) << "the mended window can always be left";
    EXPECT_TRUE(results[0].IsNull());

    // Add returns the entry that describes the change. The balance goes from 100 to 125, but the
    // window must pass on the delta of 25.
    const auto entry = wallet.GetCurrencyPocket<int>(gold)->Add(25);
    window->PrepareToOpenWindow(ObjectValue::Of(entry));
    ASSERT_TRUE(window->CurrencyDisplay->CurrentAmount());
    EXPECT_EQ(window->CurrencyDisplay->CurrentAmount()->CurrencyDefinition(), gold);
    window->OnCloseWindow();
    ASSERT_EQ(results.size(), 2U);
    ASSERT_NE(results[1].As<CurrencyPocketChangeEntry<int>>(), nullptr);
    EXPECT_EQ(results[1].As<CurrencyPocketChangeEntry<int>>()->CurrencyChange().ChangeDelta, 25);
    // A failed purchase leaves the window open, so the number of close requests stays at 2. Only
    // the successful call after it adds the third.
    window->OnClaimCloseWindow(nullptr, false, PurchaseFailureReason::Unknown);
    EXPECT_EQ(results.size(), 2U);
    window->OnClaimCloseWindow(nullptr, true, PurchaseFailureReason::Unknown);
    ASSERT_EQ(results.size(), 3U);
    EXPECT_EQ(*results[2].As<bool>(), true);
}

// Adds a fully wired price button to the offer fixture. Its three signals write into one list of
// strings, so a test can check the order between different signals, not just that each was sent.
class UniversalPriceButtonTest : public ConfirmExchangeTest {
protected:
    UniversalPriceButtonTest() {
        SceneObject* object = UiObject("Price", nullptr);
        // The object stays inactive until its parts are attached and the fields filled, and is
        // switched on at the end. Otherwise the button could become active while its fields are
        // still null.
        object->SetActive(false);
        button = object->AddComponent<UniversalPriceButton>();
        button->currencyButton = UiObject("Pay", object)->AddComponent<engine::Button>();
        auto* video = UiObject("Video", object)->AddComponent<VideoButton>();
        video->_Button = video->GetSceneObject()->AddComponent<engine::Button>();
        button->videoButton = video;
        auto* display = UiObject("Display", object)->AddComponent<UniversalPriceDisplay>();
        display->currencyDisplay = UiObject("Amount", object)->AddComponent<CurrencyDisplay>();
        display->stateToggle = UiObject("State", object)->AddComponent<MultiStatePresetBehaviour>();
        button->priceDisplay = display;
        object->SetActive(true);
        button->ButtonPressed.AddListener(
            base::signals::Signal<>::Callback::FromLambda([this] { events.emplace_back("pressed"); }));
        button->PaymentSuccessful.AddListener(base::signals::Signal<SuccessfulPaymentType>::Callback::FromLambda(
            [this](SuccessfulPaymentType type) { events.push_back(std::string(base::runtime::EnumName(type))); }));
        button->PaymentFailed.AddListener(base::signals::Signal<FailedPaymentType>::Callback::FromLambda(
            [this](FailedPaymentType type) { events.push_back(std::string(base::runtime::EnumName(type))); }));
    }
    std::shared_ptr<CurrencyPrice> Price(const std::shared_ptr<CurrencyDefinitionInt>& currency, int amount) {
        return std::make_shared<CurrencyPrice>(std::make_shared<CurrencyAmountInt>(currency, amount));
    }
    std::string State() const { return button->priceDisplay->stateToggle->CurrentState(); }

    UniversalPriceButton* button = nullptr;
    std::vector<std::string> events;
};

// The limit case: 100 gold pays a price of 100 in full and leaves 0. The payment result has to be
// sent before ButtonPressed, and the list compares both entries in that order.
TEST_F(UniversalPriceButtonTest, ExactlyEnoughCoinsArePaidThenSuccessThenPressed) {
    button->SetPrice(Price(gold, 100));
    EXPECT_TRUE(button->currencyButton->GetSceneObject()->ActiveSelf());
    EXPECT_FALSE(button->videoButton->GetSceneObject()->ActiveSelf());
    EXPECT_EQ(State(), "Currency");
    ASSERT_TRUE(button->priceDisplay->currencyDisplay->CurrentAmount());
    EXPECT_EQ(button->priceDisplay->currencyDisplay->CurrentAmount()->CurrencyDefinition(), gold);
    button->currencyButton->OnClick().Invoke();
    EXPECT_EQ(GoldHeld(), 0);
    EXPECT_EQ(events, (std::vector<std::string>{"CurrencyPaid", "pressed"}));
}

TEST_F(UniversalPriceButtonTest, AShortfallFailsThenOpensTheEnergyWindowForEnergyElseTheShopUnlessTurnedOff) {
    struct Case {
        std::shared_ptr<CurrencyDefinitionInt> currency;
        bool showOffer;
        std::vector<std::string> events;
        std::size_t windowsOpened;
    };
    // Every case asks for 101. Gold is one short of that, and energy is never filled by the
    // fixture. With the offer turned off, the failure is still reported, but neither the window
    // nor the pressed signal follows.
    const std::vector<Case> cases{{energy, true, {"NotEnoughCurrency", "pressed"}, 1},
                                  {gold, true, {"NotEnoughCurrency", "pressed"}, 1},
                                  {gold, false, {"NotEnoughCurrency"}, 0}};
    for (const Case& c : cases) {
        // The button and the recorders are shared by all cases, so both lists are emptied for each
        // one. Without this the second case would also count the events and the window of the
        // first.
        events.clear();
        windows.opened.clear();
        button->showOfferWhenNotEnoughCurrency = c.showOffer;
        button->SetPrice(Price(c.currency, 101));
        button->currencyButton->OnClick().Invoke();
        EXPECT_EQ(events, c.events) << c.currency->UniqueID();
        ASSERT_EQ(windows.opened.size(), c.windowsOpened) << c.currency->UniqueID();
        if (c.windowsOpened > 0) {
            EXPECT_EQ(windows.opened[0].definition, c.currency == energy ? energyWindow : shop)
                << c.currency->UniqueID();
        }
    }
    EXPECT_EQ(GoldHeld(), 100);
}

// For a video price the outcome comes from the video button's own signals, and ButtonPressed is
// not among the events. The click on the hidden currency button is invoked directly to show that
// the kind of price is checked, not just which button is visible.
TEST_F(UniversalPriceButtonTest, AVideoPriceReportsWatchedOrCanceledAndShowsTheAdState) {
    button->SetPrice(std::make_shared<AdPrice>());
    EXPECT_TRUE(button->videoButton->GetSceneObject()->ActiveSelf());
    EXPECT_FALSE(button->currencyButton->GetSceneObject()->ActiveSelf());
    EXPECT_EQ(State(), "Ad");
    button->videoButton->SignalVideoWatched().Dispatch();
    button->videoButton->SignalVideoCanceled().Dispatch();
    EXPECT_EQ(events, (std::vector<std::string>{"AdWatched", "AdCanceled"}));
    button->currencyButton->OnClick().Invoke();
    EXPECT_EQ(events.size(), 2U) << "a currency click pays nothing for a video price";
    EXPECT_EQ(GoldHeld(), 100);
}

TEST_F(ConfirmExchangeTest, TheGemPackRibbonShowsUntilTheProductIsBought) {
    auto* button = UiObject("GemPack", nullptr)->AddComponent<DiamondIAPPurchaseButton>();
    button->FirstTimeRibbon = UiObject("Ribbon", button->GetSceneObject());
    button->SetProductID(ProductID{"gems_pack"});
    button->HandleFirstPurchase();
    EXPECT_TRUE(button->FirstTimeRibbon->ActiveSelf());
    // Uses the same id as SetProductID, which is how the button finds the purchase. Recording it
    // changes only the save data; the ribbon is looked at again after UpdateGraphic.
    SaveData::AppData()->RegisterIAPBought("gems_pack");
    button->UpdateGraphic();
    EXPECT_FALSE(button->FirstTimeRibbon->ActiveSelf());
}

TEST_F(ConfirmExchangeTest, AWatchedVideoClaimsTheFlattenedDealOnceMarksItClaimedAndReportsTheCorner) {
    auto* corner = SceneObject::Create("Corner")->AddComponent<AdvertisingCornerManager>();
    corner->_DestroyProtectionType = DestroyProtectionType::None;
    RegisterService<AdvertisingCornerManager>(corner);
    int refreshed = 0;
    corner->OffersRefreshed.AddListener(base::signals::Signal<>::Callback::FromLambda([&] { ++refreshed; }));
    std::vector<EventRewardCollected> collected;
    auto onCollected =
        EventHandler<EventRewardCollected>::FromLambda([&](EventRewardCollected& e) { collected.push_back(e); });
    Game::EventAggregator()->Register(onCollected);

    auto* button = NewButton<QNConfirmExchangeAdvertisingDealButton>();
    button->ClaimWindowDefinition = claimWindow;
    button->AdveritisingButton = UiObject("Video", button->GetSceneObject())->AddComponent<VideoButton>();
    auto leaves = std::make_shared<RewardInstanceList>();
    leaves->push_back(std::make_shared<CurrencyIntRewardInstance>(diamond, 5));
    leaves->push_back(std::make_shared<CurrencyIntRewardInstance>(diamond, 7));
    const auto reward = std::make_shared<MultiRewardInstance>(leaves);
    // The deal has no price, since the video stands in for payment, so gold stays at 100. The test
    // keeps its own pointer to the reward and can see the claimed flag set through the deal.
    const auto deal = std::make_shared<VirtualCurrencyOfferInstance>("corner_3", reward, nullptr);
    button->SetOffer(deal, true);
    // Setting the same deal twice is deliberate. If each call added another listener for the
    // watched signal, one video would claim the reward twice.
    button->SetOffer(deal, true);
    button->AdveritisingButton->SignalVideoWatched().Dispatch();

    // The two diamond rewards of 5 and 7 are merged into one claim of 12, so the list has a single
    // entry.
    EXPECT_EQ(claimer.claimed, (std::vector<std::string>{"Diamond 12"})) << "flattened, and claimed once";
    EXPECT_TRUE(reward->IsClaimed());
    ASSERT_EQ(windows.opened.size(), 1U);
    EXPECT_EQ(windows.opened[0].definition, claimWindow);
    EXPECT_EQ(refreshed, 0);
    // The refresh of the corner is put off, so the count is still 0 right after the video and
    // becomes 1 only when the frame is stepped.
    driver.Step();
    EXPECT_EQ(refreshed, 1) << "at the end of the frame";
    ASSERT_EQ(collected.size(), 1U);
    EXPECT_EQ(collected[0].Type, RewardType::AdCorner);
    EXPECT_EQ(collected[0].RewardDesc, "corner_3");
    EXPECT_FALSE(collected[0].DoubledCurrency);
    EXPECT_TRUE(collected[0].AdWatched);
    EXPECT_EQ(GoldHeld(), 100);
    // The handler and the list it fills are locals of this test, so it must leave the aggregator
    // before they go out of scope.
    Game::EventAggregator()->Unregister(onCollected);
    UnregisterService<AdvertisingCornerManager>();
}

// A reward instance display that counts the times it was hidden.
class HideCountingInstanceDisplay : public ARewardInstanceDisplayController {
public:
    void SetRewardInstance(const IRewardInstance*) override {}
    void Hide() override { ++hides; }
    void CleanDisplay() override {}
    int hides = 0;
};

TEST_F(ConfirmExchangeTest, TheVideoDealButtonHidesItsInstanceDisplayAndItsBlockTogether) {
    auto* button = NewButton<QNConfirmExchangeAdvertisingDealButton>();
    SceneObject* block = UiObject("Inst", button->GetSceneObject());
    button->InstParent = block;
    auto* display = UiObject("Reward", button->GetSceneObject())->AddComponent<HideCountingInstanceDisplay>();
    button->RewardInstanceDisplay = display;
    button->SetOffer(Instance("deal", 10), true);
    ASSERT_TRUE(block->ActiveSelf());
    // SetOffer may hide the display while it sets things up, so the test compares with the count
    // taken here rather than with a fixed number.
    const int before = display->hides;
    button->HideRewardInstanceGraphic();
    EXPECT_FALSE(block->ActiveSelf());
    EXPECT_EQ(display->hides, before + 1);
}

// Here a watched video leads to the confirm window, and the claim is left to that window. The
// offer counts as consumed as soon as the window opens, and the tile then rolls its next instance.
TEST_F(ConfirmExchangeTest, TheVideoTileOpensAnUnclaimedRewardOnceReportsItConsumedAndRollsAnew) {
    auto* tile = NewButton<QNOpenVCOfferVideoButton>();
    tile->ClaimWindowDefinition = claimWindow;
    tile->Button = UiObject("Video", tile->GetSceneObject())->AddComponent<VideoButton>();
    // Set before SetOffer, so that the tile rolls an instance for the definition and has one to
    // open.
    tile->CreateAndShowInstance = true;
    tile->SetOffer(Offer("video_gems", 0), true, true);
    root->OnShowView(nullptr);
    // Showing the view twice must not subscribe the tile twice. With two listeners, one watched
    // video would open two windows and report the offer consumed twice.
    root->OnShowView(nullptr);
    std::vector<std::string> consumed;
    tile->OnOfferConsumedEvent().Add(IOfferConsumer::OfferConsumedEvent::DelegateType::FromLambda(
        [&](engine::Object*, const OfferConsumedArgs& args) { consumed.push_back(args.OfferID); }));
    const auto first = tile->OfferInstance();
    ASSERT_TRUE(first);
    first->RewardInstance()->SetIsClaimed(true);
    tile->Button->SignalVideoWatched().Dispatch();
    EXPECT_TRUE(windows.opened.empty()) << "a claimed reward does nothing";

    first->RewardInstance()->SetIsClaimed(false);
    tile->Button->SignalVideoWatched().Dispatch();
    ASSERT_EQ(windows.opened.size(), 1U);
    const auto* context = windows.opened[0].context.As<std::shared_ptr<VirtualCurrencyOfferInstance>>();
    ASSERT_NE(context, nullptr);
    EXPECT_EQ((*context)->OfferID(), "video_gems");
    // The window gets the very reward that was on the tile, compared by pointer, so the player
    // confirms what was shown and not a fresh roll.
    EXPECT_EQ((*context)->RewardInstance(), first->RewardInstance());
    EXPECT_EQ(consumed, (std::vector<std::string>{"video_gems"}));
    ASSERT_TRUE(tile->OfferInstance());
    // The test still holds first, so its address cannot be reused, and a different pointer proves
    // that a new instance was made.
    EXPECT_NE(tile->OfferInstance(), first) << "a new instance was rolled";
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
