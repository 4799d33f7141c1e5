// The one shop view and its two hosts, the shop screen and the shop window: where the view is, which
// section they scroll to, and the shop chest tile that switches between key, video and gems.
#include "menus/windows/QNOpenChestExchangeButtonWithTimer.h"
#include "menus/windows/ShopScreenController.h"
#include "menus/windows/ShopViewController.h"
#include "menus/windows/ShopWindowController.h"

#include "meta/shop/IAutoScroller.h"
#include "meta/shop/IShopChestManager.h"
#include "meta/shop/ShopTabScroller.h"

#include "tests/economy/offers/OfferWorld.h"
#include "tests/economy/ui/CurrencyUiTest.h"
#include "tests/view/hub/HubLoading.h"

#include "economy/currencies/CurrencyDefinitionInt.h"
#include "economy/currencies/CurrencySO.h"
#include "economy/currencies/Wallet.h"
#include "economy/offers/ABaseOfferGenerator.h"
#include "economy/offers/AOfferDefinition.h"
#include "economy/offers/IAPOfferDefinition.h"
#include "economy/offers/IOfferManager.h"
#include "economy/offers/VirtualCurrencyOfferDefinition.h"
#include "economy/records/CurrencyAmountInt.h"
#include "economy/rewards/CurrencyIntRewardDefinition.h"
#include "economy/timers/TimerListener.h"
#include "economy/timers/TimerState.h"
#include "economy/ui/CurrencyDisplay.h"

#include "view/behaviours/ObjectValue.h"
#include "view/hub/WindowExtensions.h"
#include "view/states/MultiStatePresetBehaviour.h"

#include "core/services/DefaultGame.h"
#include "core/services/Services.h"

#include "engine/assets/Asset.h"
#include "engine/assets/InvalidCastException.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using engine::SceneObject;

// The shop's tab scroller with its auto scroller, keeping what both are asked in one list.
class RecordingTabs : public ShopTabScroller {
public:
    // Writes the tab as its enum number, so Coins reads "tab:4:animated" and Diamonds
    // "tab:5:animated". The completion action is dropped and never called, so nothing that waits
    // for the end of a scroll would go on.
    void ScrollToTab(ShopTab tab, bool immediate, const Action&) override {
        calls.push_back("tab:" + std::to_string(static_cast<int>(tab)) + (immediate ? ":immediate" : ":animated"));
    }
    std::vector<std::string> calls;
};

// Records into the list of the tab scroller rather than one of its own, so the order of a jump to
// the top and a scroll to a tab can be checked. Only ScrollToTop leaves an entry, and only once
// tabs is set; the other requests do nothing.
class TopRecorder : public engine::ScriptBehaviour, public IAutoScroller {
public:
    void ScrollTo(const engine::RectTransform*, bool, Callback) override {}
    void ScrollToTop(bool immediate, Callback) override {
        if (tabs != nullptr) tabs->calls.push_back(immediate ? "top:immediate" : "top:animated");
    }
    void ScrollToBottom(bool, Callback) override {}
    void CancelScroll() override {}
    RecordingTabs* tabs = nullptr;
};

// Sets up a loaded hub and a holder, the parent under which NewView places a view and to which the
// tests expect a released view to return. The helpers build the view and its two hosts separately,
// so a test decides which of them exist and in which order.
class ShopHostsTest : public OfferWorld {
protected:
    ShopHostsTest() {
        SceneObject::Create("Game")->AddComponent<DefaultGame>();
        hub = SceneObject::Create("Hub")->AddComponent<WindowExtensions>();
        LoadHub(*hub, driver);
        holder = Rect("Holder", nullptr);
    }

    static engine::RectTransform* Rect(const std::string& name, engine::RectTransform* parent) {
        SceneObject* object = SceneObject::CreateWith<engine::RectTransform>(name);
        if (parent != nullptr) object->GetTransform()->SetParent(parent, false);
        // The cast holds because CreateWith made the object with a RectTransform as its transform.
        return static_cast<engine::RectTransform*>(object->GetTransform());
    }
    ShopViewController* NewView() {
        engine::RectTransform* rect = Rect("ShopView", holder);
        SceneObject* object = rect->GetSceneObject();
        // The object stays inactive while it is put together, so that activating it at the end
        // finds both scrollers in place.
        object->SetActive(false);
        engine::RectTransform* scrollerRect = Rect("Tabs", rect);
        // Overwrites the fixture's pointer: after a second call, tabs would refer to the newest
        // view's recorder only.
        tabs = scrollerRect->GetSceneObject()->AddComponent<RecordingTabs>();
        auto* top = scrollerRect->GetSceneObject()->AddComponent<TopRecorder>();
        top->tabs = tabs;
        tabs->autoScroller = top;
        auto* view = object->AddComponent<ShopViewController>();
        view->tabScroller = tabs;
        object->SetActive(true);
        return view;
    }
    ShopScreenController* NewScreen() {
        engine::RectTransform* rect = Rect("ShopScreen", nullptr);
        auto* screen = rect->GetSceneObject()->AddComponent<ShopScreenController>();
        // The root is a child of the host, not the host itself; the tests compare the view's
        // parent with this object.
        screen->shopViewRoot = Rect("Root", rect);
        return screen;
    }
    ShopWindowController* NewWindow() {
        engine::RectTransform* rect = Rect("ShopWindow", nullptr);
        auto* window = rect->GetSceneObject()->AddComponent<ShopWindowController>();
        window->shopViewRoot = Rect("Root", rect);
        return window;
    }
    static ObjectValue Context(const std::shared_ptr<CurrencyDefinitionInt>& currency) {
        // Converted to the base pointer first, so the value is wrapped as an
        // ABaseCurrencyDefinition pointer and not as the concrete type.
        return ObjectValue::Of(std::shared_ptr<ABaseCurrencyDefinition>(currency));
    }
    static engine::Transform* ParentOf(const ShopViewController* view) { return view->GetTransform()->Parent(); }

    WindowExtensions* hub = nullptr;
    engine::RectTransform* holder = nullptr;
    RecordingTabs* tabs = nullptr;
    // These three have the same type and are given nothing but an id, so where the shop treats
    // them differently, the id is what tells them apart.
    std::shared_ptr<CurrencyDefinitionInt> diamond = NamedCurrency("Diamond");
    std::shared_ptr<CurrencyDefinitionInt> energy = NamedCurrency("EnergyRegen");
    std::shared_ptr<CurrencyDefinitionInt> key = NamedCurrency("chest_key_rare");

private:
    // Static, because the member initialisers above call it while the fixture is still being
    // built.
    static std::shared_ptr<CurrencyDefinitionInt> NamedCurrency(const std::string& id) {
        auto currency = engine::Asset::CreateInstance<CurrencyDefinitionInt>();
        currency->SetUniqueID(id);
        return currency;
    }
};

// Chests is also the fallback: no currency at all, energy and keys end up there, and only gems and
// gold have sections of their own.
TEST_F(ShopHostsTest, ACurrencyChoosesItsSection) {
    const struct {
        const char* what;
        const ABaseCurrencyDefinition* currency;
        ShopTab tab;
    } cases[] = {{"none", nullptr, ShopTab::Chests},
                 {"gems", diamond.get(), ShopTab::Diamonds},
                 {"gold", gold.get(), ShopTab::Coins},
                 {"energy", energy.get(), ShopTab::Chests},
                 {"keys", key.get(), ShopTab::Chests}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ShopViewController::DetermineTab(c.currency), c.tab);
    }
}

TEST_F(ShopHostsTest, AssigningTakesTheNewParentsLayoutAtScaleOne) {
    ShopViewController* view = NewView();
    auto* rect = static_cast<engine::RectTransform*>(view->GetTransform());
    // Scale 2 and a depth of 7 are values the move has to replace; a view that kept its own layout
    // would fail the scale and depth checks.
    rect->SetLocalScale({2.0f, 2.0f, 2.0f});
    rect->SetLocalPosition({5.0f, 6.0f, 7.0f});
    engine::RectTransform* root = Rect("Root", nullptr);
    // Each of these differs from the others, so a value copied into the wrong property would not
    // match.
    root->SetAnchorMin({0.0f, 0.1f});
    root->SetAnchorMax({1.0f, 0.9f});
    root->SetSizeDelta({-20.0f, -40.0f});
    root->SetAnchoredPosition({3.0f, -8.0f});
    view->AssignTo(root);
    EXPECT_EQ(ParentOf(view), root);
    EXPECT_EQ(rect->AnchorMin(), engine::Vector2(0.0f, 0.1f));
    EXPECT_EQ(rect->AnchorMax(), engine::Vector2(1.0f, 0.9f));
    EXPECT_EQ(rect->SizeDelta(), engine::Vector2(-20.0f, -40.0f));
    EXPECT_EQ(rect->LocalScale(), engine::Vector3::One());
    // The position is compared after the parent, anchors and size, because an anchored position
    // only has meaning relative to them.
    EXPECT_EQ(rect->AnchoredPosition(), engine::Vector2(3.0f, -8.0f));
    EXPECT_EQ(rect->LocalPosition().z, 0.0f);
    // Release goes back to the parent the view had before AssignTo, not merely out of the root.
    view->Release();
    EXPECT_EQ(ParentOf(view), holder);
}

TEST_F(ShopHostsTest, TheViewMovesToTheShownHostAndOnlyTheWindowGivesItBack) {
    ShopViewController* view = NewView();
    ShopScreenController* screen = NewScreen();
    ShopWindowController* window = NewWindow();
    screen->OnShowView(nullptr);
    EXPECT_EQ(ParentOf(view), screen->shopViewRoot.Get());

    // The screen has not been hidden, so the window has to take the view from a host that is still
    // shown.
    window->PrepareToOpenWindow(Context(gold));
    window->OnShowView(nullptr);
    EXPECT_EQ(ParentOf(view), window->shopViewRoot.Get()) << "out of the screen";
    window->OnHideView(nullptr);
    // The view returns to its first parent, the holder, and not to the screen it was taken from.
    EXPECT_EQ(ParentOf(view), holder);

    // The first hide happens while the view is in the holder. The show then fetches it again, and
    // the last hide must leave it under the screen's root.
    screen->OnHideView(nullptr);
    screen->OnShowView(nullptr);
    screen->OnHideView(nullptr);
    EXPECT_EQ(ParentOf(view), screen->shopViewRoot.Get()) << "the screen keeps the view when it hides";
}

TEST_F(ShopHostsTest, TheWindowJumpsToTheTopThenScrollsToItsContextsSectionAndKeepsIt) {
    NewView();
    ShopWindowController* window = NewWindow();
    // The context has to be handed over before the showing, as it decides which section the
    // showing scrolls to.
    window->PrepareToOpenWindow(Context(diamond));
    window->OnShowView(nullptr);
    // The order matters: the immediate jump comes first, so the animated scroll to Diamonds, tab
    // 5, starts from the top.
    EXPECT_EQ(tabs->calls, (std::vector<std::string>{"top:immediate", "tab:5:animated"}));
    window->OnHideView(nullptr);

    tabs->calls.clear();
    // An empty context must not reset the section to the Chests fallback.
    window->PrepareToOpenWindow({});
    window->OnShowView(nullptr);
    EXPECT_EQ(tabs->calls, (std::vector<std::string>{"top:immediate", "tab:5:animated"}))
        << "without a context, the last context's section";
    EXPECT_EQ(window->CurrentTab(), ShopTab::Diamonds);
}

TEST_F(ShopHostsTest, AShortfallScrollsTheShownHostOnly) {
    NewView();
    ShopScreenController* screen = NewScreen();
    ShopWindowController* window = NewWindow();
    // Both hosts exist but neither has been shown, so the hub's signal must reach no scroller.
    hub->NotEnoughCurrencyHandler.Dispatch(gold);
    EXPECT_TRUE(tabs->calls.empty()) << "neither host is shown";

    screen->OnShowView(nullptr);
    hub->NotEnoughCurrencyHandler.Dispatch(gold);
    // Exactly one entry, for gold's tab 4: showing the screen has added no scroll of its own,
    // unlike showing the window.
    EXPECT_EQ(tabs->calls, (std::vector<std::string>{"tab:4:animated"}));
    screen->OnHideView(nullptr);

    tabs->calls.clear();
    window->PrepareToOpenWindow({});
    window->OnShowView(nullptr);
    // Clears a second time to drop the entries made by the showing itself, so that only the answer
    // to the signal remains.
    tabs->calls.clear();
    hub->NotEnoughCurrencyHandler.Dispatch(diamond);
    EXPECT_EQ(tabs->calls, (std::vector<std::string>{"tab:5:animated"}));
    window->OnHideView(nullptr);
    hub->NotEnoughCurrencyHandler.Dispatch(gold);
    // Still the one entry from before: with the window hidden and the screen hidden earlier, the
    // gold signal adds nothing.
    EXPECT_EQ(tabs->calls.size(), 1U);
}

TEST_F(ShopHostsTest, WithoutAShopViewAHostLogsOnceAndPlacesTheViewOnceItRegisters) {
    ShopWindowController* window = NewWindow();
    // Starts capturing before the first showing, since the error is expected only once across all
    // three.
    engine::LogCapture log;
    window->PrepareToOpenWindow(Context(gold));
    window->OnShowView(nullptr);
    window->OnHideView(nullptr);
    window->OnShowView(nullptr);
    window->OnHideView(nullptr);
    window->OnShowView(nullptr);
    std::size_t errors = 0;
    for (const auto& entry : log.Entries())
        errors += entry.message.find("No shop view is registered") != std::string::npos;
    EXPECT_EQ(errors, 1U);
    EXPECT_EQ(window->shopViewRoot->ChildCount(), 0U);
    // Ends the third showing, so that the one after the view is created is a fresh showing and not
    // a repeated call.
    window->OnHideView(nullptr);

    ShopViewController* view = NewView();
    // PrepareToOpenWindow is not called again. The gold context from the start still picks tab 4,
    // and this time no jump to the top is expected.
    window->OnShowView(nullptr);
    EXPECT_EQ(ParentOf(view), window->shopViewRoot.Get());
    EXPECT_EQ(tabs->calls, (std::vector<std::string>{"tab:4:animated"}));
}

// Made inside the hub's own template, the view wakes before the hub is a service: it registers with
// the hub above it.
TEST_F(ShopHostsTest, AViewMadeWithTheHubRegistersWithItBeforeTheHubIsAService) {
    // Removes the hub the fixture loaded, and the check below confirms that its service went with
    // it; otherwise the view could register there instead.
    engine::Object::DestroyImmediate(hub->GetSceneObject());
    ASSERT_EQ(Service<WindowExtensions>(), nullptr);
    // LoadHub is left out on purpose of the case: this hub exists in the scene but is not yet
    // available as a service.
    auto* pending = SceneObject::CreateWith<engine::RectTransform>("Hub")->AddComponent<WindowExtensions>();
    // Puts the holder below the new hub, so that the view made in it can reach the hub by going up
    // its parents.
    holder->SetParent(pending->GetTransform(), false);
    ShopViewController* view = NewView();
    EXPECT_EQ(pending->ShopViewController(), view);
}

// An offer service over a map of offers.
class MapOffers : public IOfferManager {
public:
    // An unknown id gives null instead of adding an empty entry, as operator[] would.
    std::shared_ptr<AOfferDefinition> GetOffer(const std::string& id) override {
        const auto found = offers.find(id);
        return found != offers.end() ? found->second : nullptr;
    }
    std::shared_ptr<IAPOfferDefinition> GetRealCurrencyOffer(const std::string& id) override {
        // Null both for an unknown id and for an offer of another kind, because the cast passes
        // null through.
        return std::dynamic_pointer_cast<IAPOfferDefinition>(GetOffer(id));
    }
    std::shared_ptr<AVirtualCurrencyOfferDefinition> GetVirtualCurrencyOffer(const std::string& id) override {
        return std::dynamic_pointer_cast<AVirtualCurrencyOfferDefinition>(GetOffer(id));
    }
    bool DisplayOffer(const CurrencyAmountList*) override { return false; }
    bool ShowClaimWindow(const std::shared_ptr<IRewardInstance>&) override { return false; }
    // Public, so that tests can remove or replace an offer between two updates of a tile.
    std::map<std::string, std::shared_ptr<AOfferDefinition>> offers;

protected:
    std::shared_ptr<ABaseOfferGenerator> FindOfferGenerator(bool (*)(const ABaseOfferGenerator&)) override {
        return nullptr;
    }
};

// Hands out the same timer for each chest type and notes which type was asked for. The timer
// belongs to this object, so its address is valid only as long as the object lives.
class FixedTimerChests : public IShopChestManager {
public:
    bool StartTimer(ShopChestType, int) override { return true; }
    TimerListener* GetTimerController(ShopChestType chest) override {
        asked.push_back(chest);
        return &timer;
    }
    void UpdateNotification() override { ++recounts; }
    std::optional<std::string> GetBaseChestID(const std::string&) const override { return std::nullopt; }
    TimerListener timer;
    std::vector<ShopChestType> asked;
    int recounts = 0;
};

// Adds a wallet with gems and keys, three offers and one chest timer to the hub world. Tests steer
// a tile through the key balance, the timer state and the contents of the offer map.
class ChestTileTest : public ShopHostsTest {
protected:
    ChestTileTest() {
        RegisterService<ICurrencyManager>(std::make_shared<WalletOnlyCurrencies>(&wallet));
        // Offers and chests are registered by address and remain members of the fixture, which is
        // why the destructor withdraws them.
        RegisterService<IOfferManager>(&offers);
        RegisterService<IShopChestManager>(&chests);
        for (const char* id : {"RareChest", "RareChestKey", "RareChestVideo"}) {
            // The key offer costs 1 key and the other two 90 gems each. As the gem and video
            // offers share price and reward, only the id tells which of them a tile shows.
            auto price = std::string(id) == "RareChestKey" ? std::make_shared<CurrencyAmountInt>(key, 1)
                                                           : std::make_shared<CurrencyAmountInt>(diamond, 90);
            offers.offers[id] = std::make_shared<VirtualCurrencyOfferDefinition>(id, price, Gems(10));
        }
    }
    ~ChestTileTest() override {
        // The scene is cleared first, while the services are still registered and the members
        // alive; members are destroyed only after this body has ended.
        engine::World::Reset();
        UnregisterService<IShopChestManager>();
        UnregisterService<IOfferManager>();
    }
    QNOpenChestExchangeButtonWithTimer* NewTile() {
        SceneObject* object = SceneObject::CreateWith<engine::RectTransform>("Tile");
        // Inactive until the ids and the chest type are set, because activating the tile already
        // makes it ask for its chest's timer.
        object->SetActive(false);
        object->AddComponent<engine::Button>();
        auto* tile = object->AddComponent<QNOpenChestExchangeButtonWithTimer>();
        tile->ButtonSwitcher = object->AddComponent<MultiStatePresetBehaviour>();
        tile->keysDisplay = SceneObject::Create("Keys")->AddComponent<CurrencyDisplay>();
        tile->GemsOfferID = "RareChest";
        tile->KeyOfferID = "RareChestKey";
        tile->VideoOfferID = "RareChestVideo";
        tile->ChestType = ShopChestType::Legendary;
        object->SetActive(true);
        return tile;
    }
    // Sets the balance outright and does not add to it, so each case starts from a known number of
    // keys.
    void Keys(int amount) { wallet.GetCurrencyPocket<int>(key)->Set(amount); }

    CurrencySO store;
    // Must stay below store, whose data and address it takes: members are built in the order of
    // declaration. The currencies come from the base fixture and are ready by then.
    Wallet wallet{"Global", store.GlobalWalletData, &store, Wallet::Definitions{diamond, key}};
    MapOffers offers;
    FixedTimerChests chests;
};

// The first row has both a key and a ready video, which shows the priority; each following row
// takes away one condition until only gems are left.
TEST_F(ChestTileTest, KeysComeFirstThenAnExpiredVideoThenGems) {
    const struct {
        const char* what;
        int keys;
        TimerState timer;
        const char* state;
        const char* offer;
    } cases[] = {
        {"a key, video ready", 1, TimerState::Expired, "Key", "RareChestKey"},
        {"no key, video ready", 0, TimerState::Expired, "Video", "RareChestVideo"},
        {"no key, cool-down running", 0, TimerState::Running, "Gems", "RareChest"},
    };
    QNOpenChestExchangeButtonWithTimer* tile = NewTile();
    // Asked for during NewTile, before any update, and with the type that was set while the object
    // was inactive.
    EXPECT_EQ(chests.asked.front(), ShopChestType::Legendary);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Keys(c.keys);
        tile->UpdateDisplay(c.timer);
        EXPECT_EQ(tile->ButtonSwitcher->CurrentState(), c.state);
        ASSERT_TRUE(tile->OfferDefinition());
        EXPECT_EQ(tile->OfferDefinition()->OfferID(), c.offer);
        EXPECT_FALSE(tile->OfferInstance()) << "shown without an instance";
    }
    const auto shownKeys = std::dynamic_pointer_cast<CurrencyAmountInt>(tile->keysDisplay->CurrentAmount());
    ASSERT_TRUE(shownKeys);
    EXPECT_EQ(shownKeys->CurrencyDefinition(), key);
    // The last case left 0 keys in the wallet, so this 1 is not the current balance; 1 key is the
    // price of the key offer.
    EXPECT_EQ(shownKeys->Value(), 1);
    // The tile follows its chest's cool-down.
    Keys(0);
    // Only the timer's signal is sent and UpdateDisplay is not called, so the change from Gems to
    // Video shows that the tile listens to the timer.
    chests.timer.SignalOnTimerStateChange().Dispatch(TimerState::Expired);
    EXPECT_EQ(tile->ButtonSwitcher->CurrentState(), "Video");
    Keys(1);
    // The wallet holds a key again, but with its offer gone there is no price to check it against,
    // so the tile goes on to the video.
    offers.offers.erase("RareChestKey");
    tile->UpdateDisplay(TimerState::Expired);
    EXPECT_EQ(tile->ButtonSwitcher->CurrentState(), "Video") << "without the key offer the key check fails";
}

TEST_F(ChestTileTest, AKeyOfferOfAnotherKindIsAnInvalidCast) {
    QNOpenChestExchangeButtonWithTimer* tile = NewTile();
    // A missing key offer merely costs the tile its Key state, as the test above shows. An offer
    // of the wrong kind under that id is an error instead, and the update throws rather than
    // moving on to gems.
    offers.offers["RareChestKey"] = RealOffer("RareChestKey", 10);
    EXPECT_THROW(tile->UpdateDisplay(TimerState::Running), engine::InvalidCastException);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
