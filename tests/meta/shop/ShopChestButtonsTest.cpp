// The shop chests' confirm-exchange button (gems, key or video), the chest tile's info button and the
// chest key display.
#include "meta/shop/IShopChestManager.h"
#include "meta/shop/QNConfirmExchangeChestButton.h"
#include "meta/shop/QNDisplayChestKeys.h"
#include "meta/shop/QNOpenChestExchangeButton.h"

#include "meta/chests/Chest.h"
#include "meta/chests/ChestRewardDefinition.h"
#include "meta/chests/ChestRewardInstance.h"
#include "meta/chests/ChestVisualDefinition.h"
#include "meta/chests/ClaimWindowContext.h"
#include "meta/offers/QNVirtualCurrencyOfferDefinition.h"

#include "tests/economy/offers/OfferWorld.h"
#include "tests/economy/ui/CurrencyUiTest.h"
#include "tests/persistence/savedata/SaveDataTest.h"
#include "tests/runs/ui/RecordingRewardClaimer.h"

#include "equipment/items/ItemRarityDefinition.h"

#include "services/ads/VideoButton.h"

#include "economy/currencies/CurrencyDefinitionInt.h"
#include "economy/currencies/CurrencySO.h"
#include "economy/currencies/Wallet.h"
#include "economy/records/CurrencyAmountInt.h"
#include "economy/rewards/CurrencyIntRewardDefinition.h"
#include "economy/ui/CurrencyDisplay.h"

#include "persistence/localisation/UniversalParamProvider.h"
#include "persistence/storage/DirtyFlag.h"
#include "view/behaviours/ParentViewBehaviour.h"
#include "view/states/MultiStatePresetBehaviour.h"
#include "view/windows/IWindowManager.h"
#include "view/windows/WindowDefinition.h"

#include "core/services/Services.h"

#include "engine/assets/Asset.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "platform/localisation/LabelLocalizer.h"
#include "platform/localisation/LocalizedString.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using engine::SceneObject;

// Keeps the cool-downs started and counts the badge recounts.
class RecordingShopChests : public IShopChestManager {
public:
    // Accepts each request and records chest and duration in call order, so a test can check both
    // that a cool-down was started and that none was.
    bool StartTimer(ShopChestType chest, int duration) override {
        started.emplace_back(chest, duration);
        return true;
    }
    TimerListener* GetTimerController(ShopChestType) override { return nullptr; }
    void UpdateNotification() override { ++recounts; }
    std::optional<std::string> GetBaseChestID(const std::string&) const override { return std::nullopt; }

    // Grows over the life of the fixture; tests that try several chests clear it between cases.
    std::vector<std::pair<ShopChestType, int>> started;
    int recounts = 0;
};

// Fixture for the shop's chest widgets. It combines a real wallet with recorders for claims,
// windows and cool-downs, and places the widgets under one root view, so that a test decides
// through that view when they listen to clicks.
class ShopChestButtonsTest : public SaveDataTest {
protected:
    ShopChestButtonsTest() {
        LoadAll();
        RegisterService<ICurrencyManager>(std::make_shared<WalletOnlyCurrencies>(&wallet));
        RegisterService<IGlobalRewardClaimer>(&claimer);
        RegisterService<IWindowManager>(&windows);
        RegisterService<IShopChestManager>(&shopChests);
        // The widgets built by the tests become descendants of this view, which passes showing and
        // hiding on to them.
        root = SceneObject::Create("Root")->AddComponent<ParentViewBehaviour>();
        visual->spriteClosed = engine::Asset::CreateInstance<engine::Sprite>();
        chest->_chestNameLocalized = platform::localisation::LocalizedString("Chests/Rare");
        chest->VisualDefinition = visual;
        // The chest's drop is fixed, so a successful claim is recorded as "Gold 500".
        chest->ChestDropDefinition = std::make_shared<CurrencyIntRewardDefinition>(gold, 500);
        chest->ChestSpriteItemReward = engine::Asset::CreateInstance<engine::Sprite>();
        chest->LocalizationItemCount = 4;
        // 100 gems cover the price of 90 used below, and the single rare key covers exactly one
        // key claim. The legendary key gets no amount.
        Pocket(gems, 100);
        Pocket(rareKey, 1);
    }
    // Tears down the widgets before the services they use, and unregisters the recorders while
    // these members still exist.
    ~ShopChestButtonsTest() override {
        engine::World::Reset();
        UnregisterService<IShopChestManager>();
        UnregisterService<IWindowManager>();
        UnregisterService<IGlobalRewardClaimer>();
    }

    // Runs in the member initialisers, before the constructor body, so it must not depend on the
    // state of the fixture; being static ensures that.
    static std::shared_ptr<CurrencyDefinitionInt> Currency(const std::string& id) {
        auto currency = engine::Asset::CreateInstance<CurrencyDefinitionInt>();
        currency->SetUniqueID(id);
        return currency;
    }
    // Sets the pocket to the amount rather than adding to it, which lets a test refill a spent key
    // with Pocket(rareKey, 1).
    void Pocket(const std::shared_ptr<CurrencyDefinitionInt>& currency, int amount) {
        wallet.GetCurrencyPocket<int>(currency)->Set(amount);
    }
    int Held(const std::shared_ptr<CurrencyDefinitionInt>& currency) {
        return wallet.GetCurrencyPocket<int>(currency)->Value();
    }
    static SceneObject* Child(SceneObject* parent, const std::string& name) {
        SceneObject* object = SceneObject::CreateWith<engine::RectTransform>(name);
        object->GetTransform()->SetParent(parent->GetTransform(), false);
        return object;
    }
    // Builds a complete button under the root view, with both blocks sharing one parent. A test
    // that needs separate blocks replaces InstParent afterwards.
    QNConfirmExchangeChestButton* NewButton() {
        SceneObject* object = Child(root->GetSceneObject(), "ChestButton");
        // The button stays inactive until its fields are wired, so that activation finds its parts
        // in place.
        object->SetActive(false);
        object->AddComponent<engine::Button>();
        auto* button = object->AddComponent<QNConfirmExchangeChestButton>();
        button->ButtonSwitcher = Child(object, "Switcher")->AddComponent<MultiStatePresetBehaviour>();
        button->keysDisplay = Child(object, "Keys")->AddComponent<CurrencyDisplay>();
        button->ClaimForKey = Child(object, "ForKey")->AddComponent<engine::Button>();
        SceneObject* video = Child(object, "ForVideo");
        video->AddComponent<engine::Button>();
        button->ClaimForVideo = video->AddComponent<VideoButton>();
        SceneObject* block = Child(object, "Block");
        button->DefParent = block;
        button->InstParent = block;
        button->DefName = Child(block, "DefName")->AddComponent<engine::RichTextLabel>();
        button->DefIcon = Child(block, "DefIcon")->AddComponent<engine::Image>();
        // The label, the localizer and the parameter provider sit on one object, so the parameters
        // set on the provider belong to this description.
        SceneObject* description = Child(block, "DefDescription");
        description->AddComponent<engine::RichTextLabel>();
        button->DefDescription = description->AddComponent<platform::localisation::LabelLocalizer>();
        button->DescriptionParameter = description->AddComponent<UniversalParamProvider>();
        button->InstName = Child(block, "InstName")->AddComponent<engine::RichTextLabel>();
        button->InstIcon = Child(block, "InstIcon")->AddComponent<engine::Image>();
        SceneObject* instDescription = Child(block, "InstDescription");
        instDescription->AddComponent<engine::RichTextLabel>();
        button->InstDescription = instDescription->AddComponent<platform::localisation::LabelLocalizer>();
        button->RandomItemDisplay = Child(object, "RandomItem")->AddComponent<engine::Image>();
        button->ClaimWindowDefinition = claimWindow;
        object->SetActive(true);
        return button;
    }
    // Wraps one roll of the fixture's chest in an offer. The id is more than a label: the video
    // test expects it to decide which chest's cool-down starts.
    std::shared_ptr<QNVirtualCurrencyOfferDefinition> ChestOffer(const std::string& id,
                                                                 const std::shared_ptr<CurrencyAmountInt>& price) {
        auto offer = std::make_shared<QNVirtualCurrencyOfferDefinition>(
            id, price, std::make_shared<ChestRewardDefinition>(chest, 1));
        offer->DescriptionTerm = "Chests/RareDescription";
        return offer;
    }
    std::shared_ptr<CurrencyAmountInt> Price(const std::shared_ptr<CurrencyDefinitionInt>& currency, int amount) {
        return std::make_shared<CurrencyAmountInt>(currency, amount);
    }
    // Until the root view is shown, the widgets are not expected to hear clicks, so tests call
    // this before they invoke a button.
    void Show() { root->OnShowView(nullptr); }

    std::shared_ptr<CurrencyDefinitionInt> gems = Currency("Diamond");
    std::shared_ptr<CurrencyDefinitionInt> gold = Currency("Gold");
    std::shared_ptr<CurrencyDefinitionInt> rareKey = Currency("chest_key_rare");
    std::shared_ptr<CurrencyDefinitionInt> legendaryKey = Currency("chest_key_legendary");
    // Members are initialised in the order they are declared. The wallet takes the four currencies
    // and a pointer to this store, so all of them must stay above it; in reverse order, the wallet
    // is also destroyed before the store.
    CurrencySO store;
    Wallet wallet{"Global", store.GlobalWalletData, &store, Wallet::Definitions{gems, gold, rareKey, legendaryKey}};
    RecordingClaimer claimer;
    RecordingWindows windows;
    RecordingShopChests shopChests;
    ParentViewBehaviour* root = nullptr;
    std::shared_ptr<ChestVisualDefinition> visual = engine::Asset::CreateInstance<ChestVisualDefinition>();
    std::shared_ptr<Chest> chest = engine::Asset::CreateInstance<Chest>();
    std::shared_ptr<WindowDefinition> claimWindow = engine::Asset::CreateInstance<WindowDefinition>();
};

TEST_F(ShopChestButtonsTest, ThePriceChoosesTheButtonAndAKeyPriceIsShown) {
    const struct {
        const char* what;
        std::shared_ptr<CurrencyAmountInt> price;
        const char* state;
        bool key;
    } cases[] = {
        {"free", std::make_shared<CurrencyAmountInt>(), "Video", false},
        {"rare key", Price(rareKey, 1), "Key", true},
        {"legendary key", Price(legendaryKey, 2), "Key", true},
        {"gems", Price(gems, 90), "Gems", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QNConfirmExchangeChestButton* button = NewButton();
        button->SetOffer(ChestOffer("RareChest", c.price), false, true);
        EXPECT_EQ(button->ButtonSwitcher->CurrentState(), c.state);
        EXPECT_EQ(button->HasOfferKeyCurrency(), c.key);
        if (c.key) {
            // Compares the shared pointer, so the display must hold the offer's own price object.
            EXPECT_EQ(button->keysDisplay->CurrentAmount(), c.price);
        }
    }
}

TEST_F(ShopChestButtonsTest, TheDefinitionBlockShowsTheChestItsCountAndRarities) {
    auto common = engine::Asset::CreateInstance<ItemRarityDefinition>();
    auto rare = engine::Asset::CreateInstance<ItemRarityDefinition>();
    auto epic = engine::Asset::CreateInstance<ItemRarityDefinition>();
    chest->LocalizationRarities = {common, rare, epic};
    QNConfirmExchangeChestButton* button = NewButton();
    auto offer = ChestOffer("RareChest", Price(gems, 90));
    // The first flag is false, so the button shows the chest's definition and not a rolled
    // instance.
    button->SetOffer(offer, false, true);
    EXPECT_EQ(button->DefName->GetText(), chest->ChestNameLocalized().ToString());
    EXPECT_EQ(button->DefIcon->GetSprite(), visual->spriteClosed) << "without an offer sprite, the closed chest";
    EXPECT_EQ(button->DefDescription->Term(), "Chests/RareDescription");
    // PARAM1 is the chest's item count, set to 4 by the fixture, and PARAM2 below lists its
    // rarities in their given order, with a comma and a space between them and none at the end.
    EXPECT_EQ(button->DescriptionParameter->GetParameterValue("PARAM1"), "4");
    const std::string joined = common->RichColorNameLocalized() + ", " + rare->RichColorNameLocalized() + ", " +
                               epic->RichColorNameLocalized();
    EXPECT_EQ(button->DescriptionParameter->GetParameterValue("PARAM2"), joined);
    // An empty list must give an empty text and not a stray separator.
    EXPECT_EQ(QNConfirmExchangeChestButton::GetRichTextRarityDesc({}), "");
    EXPECT_EQ(button->RandomItemDisplay->GetSprite(), chest->ChestSpriteItemReward);
    // Hiding the unused instance block would hide the definition too, as both have the same parent
    // here.
    EXPECT_TRUE(button->DefParent->ActiveSelf()) << "one parent for both blocks stays shown";

    // The sprite is set on an offer the button already shows, so it appears after UpdateOffer. It
    // takes precedence over the closed chest.
    offer->OfferSprite = engine::Asset::CreateInstance<engine::Sprite>();
    button->UpdateOffer();
    EXPECT_EQ(button->DefIcon->GetSprite(), offer->OfferSprite);

    // A missing definition also clears the icon, so the picture of the previous chest does not
    // stay next to the "Not Found" text.
    button->ShowRewardDefinitionGraphic(nullptr);
    EXPECT_EQ(button->DefName->GetText(), "Not Found");
    EXPECT_EQ(button->DefDescription->Term(), "Not Found");
    EXPECT_EQ(button->DefIcon->GetSprite(), nullptr);
}

TEST_F(ShopChestButtonsTest, ARolledChestFillsTheInstanceBlockAndEachBlockHidesItsOwnParent) {
    QNConfirmExchangeChestButton* button = NewButton();
    // Gives the instance block its own parent, so that the two blocks can be shown and hidden
    // independently of each other.
    SceneObject* instanceBlock = Child(button->GetSceneObject(), "InstanceBlock");
    button->InstParent = instanceBlock;
    button->InstName->GetTransform()->SetParent(instanceBlock->GetTransform(), false);
    auto offer = ChestOffer("RareChest", Price(gems, 90));
    offer->OfferSprite = engine::Asset::CreateInstance<engine::Sprite>();
    // The first flag is true now, so the button rolls an instance and fills the instance block
    // from it.
    button->SetOffer(offer, true, true);
    ASSERT_TRUE(button->OfferInstance());
    EXPECT_TRUE(instanceBlock->ActiveSelf());
    EXPECT_FALSE(button->DefParent->ActiveSelf()) << "the definition block's own parent is hidden";
    EXPECT_EQ(button->InstName->GetText(), chest->ChestNameLocalized().ToString());
    EXPECT_EQ(button->InstIcon->GetSprite(), offer->OfferSprite);
    EXPECT_EQ(button->InstDescription->Term(), "Chests/RareDescription");
    EXPECT_EQ(button->ButtonSwitcher->CurrentState(), "Gems");

    // The same offer is set again without a roll, which must swap the two blocks back.
    button->SetOffer(offer, false, true);
    EXPECT_TRUE(button->DefParent->ActiveSelf());
    EXPECT_FALSE(instanceBlock->ActiveSelf()) << "the instance block's own parent is hidden";

    button->ShowRewardInstanceGraphic(nullptr);
    EXPECT_EQ(button->InstName->GetText(), "Not Found");
    EXPECT_EQ(button->InstDescription->Term(), "Not Found");
    EXPECT_EQ(button->InstIcon->GetSprite(), nullptr);
}

TEST_F(ShopChestButtonsTest, AKeyClaimClaimsThenSpendsTheKeyAndRecountsTheBadges) {
    QNConfirmExchangeChestButton* button = NewButton();
    button->SetOffer(ChestOffer("RareChestKey", Price(rareKey, 1)), false, true);
    Show();
    button->ClaimForKey->OnClick().Invoke();
    // The recorded claim, the spent key (1 minus 1 leaves 0) and one badge recount must all follow
    // from the single click; a key claim starts no cool-down.
    EXPECT_EQ(claimer.claimed, (std::vector<std::string>{"Gold 500"}));
    EXPECT_EQ(Held(rareKey), 0);
    EXPECT_EQ(shopChests.recounts, 1);
    EXPECT_TRUE(shopChests.started.empty());
    ASSERT_EQ(windows.opened.size(), 1U);
    // The context stores a shared pointer, so both the pointer to it and the pointer it holds are
    // checked before use.
    const auto* context = windows.opened[0].context.As<std::shared_ptr<ClaimWindowContext>>();
    ASSERT_TRUE(context && *context);
    EXPECT_EQ((*context)->ChestVisual(), visual);
    EXPECT_TRUE((*context)->ClaimAgainFunc()) << "a shop chest is offered again";

    // With no key left the key claim gives nothing.
    button->ClaimForKey->OnClick().Invoke();
    EXPECT_EQ(claimer.claimed.size(), 1U);
    EXPECT_EQ(Held(rareKey), 0);

    // Hidden, the button hears neither its key button nor its own.
    Pocket(rareKey, 1);
    root->OnHideView(nullptr);
    button->ClaimForKey->OnClick().Invoke();
    button->Button->OnClick().Invoke();
    EXPECT_EQ(claimer.claimed.size(), 1U);
}

TEST_F(ShopChestButtonsTest, AVideoClaimSpendsNothingAndStartsTheCoolDownOfItsChest) {
    // The three ids differ in the chest they name, and each must start the cool-down of its own
    // chest type.
    const struct {
        const char* id;
        ShopChestType chest;
    } cases[] = {{"RareChestVideo", ShopChestType::Rare},
                 {"LegendaryChestVideo", ShopChestType::Legendary},
                 {"UltimateChestVideo", ShopChestType::Ultimate}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        // The recorder is shared by the cases, so it is emptied to let the size check below see
        // one start per case.
        shopChests.started.clear();
        QNConfirmExchangeChestButton* button = NewButton();
        // The price names gems but amounts to 0, so the gems held must still be 100 after the
        // claim.
        button->SetOffer(ChestOffer(c.id, std::make_shared<CurrencyAmountInt>(gems, 0)), false, true);
        Show();
        // Dispatching the signal takes the place of watching a video; the claim starts from here
        // and not from a click.
        button->ClaimForVideo->SignalVideoWatched().Dispatch();
        EXPECT_EQ(Held(gems), 100);
        ASSERT_EQ(shopChests.started.size(), 1U);
        // The button passes a duration of 0.
        EXPECT_EQ(shopChests.started[0], std::make_pair(c.chest, 0));
        EXPECT_FALSE(button->OfferInstance()) << "the claimed roll is not offered again";
    }
    // The claims are not cleared between the cases, so one from each of the three adds up here.
    EXPECT_EQ(claimer.claimed.size(), 3U);

    // A button that shows rolls shows a fresh one after a claim.
    QNConfirmExchangeChestButton* rolling = NewButton();
    // With the first flag true the button displays a roll, so after a claim it must replace the
    // used one instead of being left empty as in the cases above.
    rolling->SetOffer(ChestOffer("RareChestVideo", std::make_shared<CurrencyAmountInt>(gems, 0)), true, true);
    Show();
    // Holding the old instance keeps it alive, so the new one cannot reuse its address and the
    // comparison below is meaningful.
    const std::shared_ptr<VirtualCurrencyOfferInstance> shown = rolling->OfferInstance();
    ASSERT_TRUE(shown);
    rolling->ClaimForVideo->SignalVideoWatched().Dispatch();
    EXPECT_TRUE(rolling->OfferInstance());
    EXPECT_NE(rolling->OfferInstance(), shown);

    // From here the claimer does not grant the reward. The flag can stay set, because another test
    // gets its own fixture and claimer.
    claimer.failSilently = true;
    shopChests.started.clear();
    QNConfirmExchangeChestButton* button = NewButton();
    button->SetOffer(ChestOffer("RareChestVideo", std::make_shared<CurrencyAmountInt>(gems, 0)), false, true);
    Show();
    button->ClaimForVideo->SignalVideoWatched().Dispatch();
    // The cool-down has to depend on the claim's outcome: were it started regardless, the player
    // would lose the free video without getting a reward.
    EXPECT_TRUE(shopChests.started.empty()) << "a refused claim keeps the free video";
}

TEST_F(ShopChestButtonsTest, TheChestTilesInfoButtonOpensTheRewardDefinition) {
    SceneObject* object = Child(root->GetSceneObject(), "Tile");
    // As with the chest button, the tile's info button and window are assigned before the object
    // becomes active.
    object->SetActive(false);
    object->AddComponent<engine::Button>();
    auto* tile = object->AddComponent<QNOpenChestExchangeButton>();
    tile->infoButton = Child(object, "Info")->AddComponent<engine::Button>();
    tile->InfoWindowDefinition = engine::Asset::CreateInstance<WindowDefinition>();
    object->SetActive(true);
    auto offer = ChestOffer("RareChest", Price(gems, 90));
    tile->SetOffer(offer, false, true);
    Show();
    tile->infoButton->OnClick().Invoke();
    ASSERT_EQ(windows.opened.size(), 1U);
    EXPECT_EQ(windows.opened[0].definition, tile->InfoWindowDefinition);
    // The context is asked for a pointer to the interface type, so the tile has to store the
    // reward under that type and not under the concrete chest reward.
    const auto* reward = windows.opened[0].context.As<std::shared_ptr<IRewardDefinition>>();
    ASSERT_TRUE(reward);
    // Equal pointers mean that the window receives the offer's own definition and not a new one.
    EXPECT_EQ(*reward, offer->RewardDefinition());

    root->OnHideView(nullptr);
    tile->infoButton->OnClick().Invoke();
    // The count is still the 1 from the click made while the view was shown.
    EXPECT_EQ(windows.opened.size(), 1U) << "hidden, the tile no longer hears its info button";
}

TEST_F(ShopChestButtonsTest, TheKeyDisplaySwitchesByTheKeysAndRefreshesOnceAtTheEndOfTheFrame) {
    SceneObject* object = Child(root->GetSceneObject(), "KeyDisplay");
    object->SetActive(false);
    auto* display = object->AddComponent<QNDisplayChestKeys>();
    // The fields are filled while the object is inactive, before the display can look at the key
    // or its objects.
    display->_keyCurrency = rareKey;
    SceneObject* enabled = Child(object, "HasKey");
    SceneObject* disabled = Child(object, "NoKey");
    display->_objectsToEnableIfKeyAvailable = {enabled};
    display->_objectsToDisableIfKeyAvailable = {disabled};
    display->_keyAvailableValueTextDisplay = Child(object, "Count")->AddComponent<engine::RichTextLabel>();
    object->SetActive(true);
    int refreshes = 0;
    // Counts how often the display announces a refresh, which is how the test tells one update
    // from two.
    display->RefreshSignal().AddListener(base::signals::Signal<>::Callback::FromLambda([&] { ++refreshes; }));
    // The key is put in before the view is shown, so the display has to read the pocket on showing
    // and not wait for a change.
    Pocket(rareKey, 1);
    Show();
    EXPECT_EQ(display->_keyAvailableValueTextDisplay->GetText(), "1") << "one key is enough";
    EXPECT_TRUE(enabled->ActiveSelf());
    EXPECT_FALSE(disabled->ActiveSelf());

    // Two writes in the same frame, the second of which removes the key.
    wallet.SetCurrency<int>(rareKey, 1, DirtyFlag::NoChange);
    wallet.SetCurrency<int>(rareKey, 0, DirtyFlag::NoChange);
    // Neither showing the view nor the two writes have raised the signal yet; the refresh waits
    // for the end of the frame.
    EXPECT_EQ(refreshes, 0);
    driver.Step();
    // Both writes are merged into one refresh, which sees the last value, 0.
    EXPECT_EQ(refreshes, 1);
    // The objects switch over to the state without a key, but the text is written just when a key
    // is there, so it still reads 1 while the pocket holds 0.
    EXPECT_EQ(display->_keyAvailableValueTextDisplay->GetText(), "1") << "with no key the text keeps its value";
    EXPECT_FALSE(enabled->ActiveSelf());
    EXPECT_TRUE(disabled->ActiveSelf());
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
