// The energy window: its texts and availability, the gem and the video refills, the shortfall, and the
// remote pricing.
#include "menus/windows/EnergyWindowController.h"

#include "tests/menus/play/PlayScreenFixture.h"

#include "runs/ui/PurchaseWithIngameCurrencyButton.h"

#include "services/ads/VideoButton.h"

#include "view/states/AToggleableBehaviour.h"

#include "persistence/globaldata/GlobalData.h"
#include "persistence/remote/RemoteConfigFetcher.h"
#include "persistence/remote/RemoteConfigGlobalData.h"

#include "engine/core/ConstructionBatch.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <optional>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

// Fills in the pure update with nothing, since the tests read the state that was set and need no
// visible change.
class StateToggle : public AToggleableBehaviour {
public:
    void UpdateState() override {}
};

class EnergyWindowTest : public PlayScreenFixture {
protected:
    // Builds the buy button, the video button and the toggle on objects of their own, so they can
    // outlive the window. The batch begins last and lasts to the end of the constructor, so the
    // window wakes with its fields assigned.
    EnergyWindowTest() {
        // In order: a refill costs 10 gems, gives 15 energy for gems and 5 energy for a video.
        pricing->data = {10, 15, 5};
        engine::SceneObject* object = engine::SceneObject::Create("Energy");
        engine::SceneObject* buyObject = engine::SceneObject::Create("Buy");
        gemButton = buyObject->AddComponent<engine::Button>();
        buy = buyObject->AddComponent<PurchaseWithIngameCurrencyButton>();
        buy->_purchaseButton = gemButton;
        engine::SceneObject* videoObject = engine::SceneObject::Create("Video");
        videoButton = videoObject->AddComponent<engine::Button>();
        video = videoObject->AddComponent<VideoButton>();
        video->_Button = videoButton;
        toggle = engine::SceneObject::Create("Toggle")->AddComponent<StateToggle>();
        engine::ConstructionBatch batch;
        window = object->AddComponent<EnergyWindowController>();
        window->diamondBuyButton = buy;
        window->adButton = video;
        window->energyCurrency = energy;
        window->diamondCurrency = gems;
        window->energyAdsLeftCurrency = adsLeft;
        window->energyPricingDefinition = pricing;
        window->adsLeftText = adsText = Text("AdsLeft");
        window->gemsRewardAmountText = gemsText = Text("GemsAmount");
        window->adRewardAmountText = adText = Text("AdAmount");
        window->adPurchaseAvailableToggle = toggle;
    }
    // Listens for the close request before showing anything, so an early request would be counted
    // too. The window is shown before its buy button. Requests are merely counted; nothing here
    // closes the window in answer to them.
    void Open() {
        window->OnCloseRequestSignal()->AddListener(BaseWindowController::CloseRequestSignal::Callback::FromLambda(
            [this](bool, ObjectValue, WindowDetail::ClosedCallback) { ++closes; }));
        window->OnShowView(nullptr);
        buy->OnShowView(nullptr);
    }
    static engine::Text* Text(const std::string& name) {
        return engine::SceneObject::Create(name)->AddComponent<engine::Text>();
    }

    std::shared_ptr<EnergyPricingDefinition> pricing = engine::Asset::CreateInstance<EnergyPricingDefinition>();
    engine::Button* gemButton = nullptr;
    PurchaseWithIngameCurrencyButton* buy = nullptr;
    engine::Button* videoButton = nullptr;
    VideoButton* video = nullptr;
    StateToggle* toggle = nullptr;
    EnergyWindowController* window = nullptr;
    engine::Text* adsText = nullptr;
    engine::Text* gemsText = nullptr;
    engine::Text* adText = nullptr;
    int closes = 0;
};

TEST_F(EnergyWindowTest, TheShowAndEveryCurrencyChangeWriteThePriceTheAdvertsLeftAndTheAmounts) {
    // Set before the show, so the texts checked first are those written by the show itself.
    SetAmount(adsLeft, 2);
    Open();
    ASSERT_NE(buy->PurchaseCost(), nullptr);
    EXPECT_EQ(buy->PurchaseCost()->CurrencyDefinition(), gems);
    EXPECT_EQ(buy->PurchaseCost()->GetFormattedValue(false), "10");
    EXPECT_EQ(adsText->GetText(), "2");
    EXPECT_EQ(gemsText->GetText(), "15");
    EXPECT_EQ(adText->GetText(), "5");
    EXPECT_TRUE(toggle->State());
    EXPECT_TRUE(videoButton->Interactable());

    // The window is not shown again from here on: the text, the toggle and the video button must
    // follow the currency's own change, down to zero and back up to one.
    SetAmount(adsLeft, 0);
    EXPECT_EQ(adsText->GetText(), "0");
    EXPECT_FALSE(toggle->State());
    EXPECT_FALSE(videoButton->Interactable());
    SetAmount(adsLeft, 1);
    EXPECT_TRUE(toggle->State());
    EXPECT_TRUE(videoButton->Interactable());
}

TEST_F(EnergyWindowTest, TheGemRefillSpendsTheGemsAddsItsEnergyAndCloses) {
    // Exactly the price, the smallest amount that still buys: 10 - 10 leaves 0 gems, and the
    // energy grows from 3 to 3 + 15 = 18.
    SetAmount(gems, 10);
    SetEnergy(3);
    Open(); // no adverts left: the gem refill still sells
    gemButton->OnClick().Invoke();
    EXPECT_EQ(Amount(gems), 0);
    EXPECT_EQ(Energy(), 18);
    EXPECT_EQ(closes, 1);
}

TEST_F(EnergyWindowTest, OneGemShortOpensTheShopOnGemsAndTheWindowStays) {
    // One below the price of 10. Nothing is spent or granted, and no close is requested, so the
    // player can return to the refill after visiting the shop.
    SetAmount(gems, 9);
    Open();
    gemButton->OnClick().Invoke();
    EXPECT_EQ(Amount(gems), 9);
    EXPECT_EQ(Energy(), 0);
    EXPECT_EQ(closes, 0);
    ASSERT_EQ(OpenedWindows(), std::vector<const WindowDefinition*>{shopWindow.get()});
    // The context must hold the currency as a shared pointer to its base type; the same object
    // under the derived pointer type would be a different type to look up.
    const auto* currency = windows.opened[0].context.As<std::shared_ptr<ABaseCurrencyDefinition>>();
    ASSERT_NE(currency, nullptr);
    EXPECT_EQ(currency->get(), gems.get());
}

TEST_F(EnergyWindowTest, AWatchedVideoAddsItsEnergySpendsOneAdvertAndCloses) {
    SetAmount(adsLeft, 2);
    Open();
    // Raises the watched signal directly, without playing a video. The energy goes from 0 to 5 and
    // the adverts left from 2 to 1.
    video->SignalVideoWatched().Dispatch();
    EXPECT_EQ(Energy(), 5);
    EXPECT_EQ(Amount(adsLeft), 1);
    EXPECT_EQ(closes, 1);
}

TEST_F(EnergyWindowTest, EachShowReadsThePricingAgainAndWithoutAnAdvertsCounterNoVideoIsOffered) {
    SetAmount(adsLeft, 3);
    // Changed after the window was built but before its show, so the old 10, 15 and 5 would appear
    // if the numbers had been copied at construction.
    pricing->data = {12, 20, 6};
    // The counter's amount of 3 no longer matters once the window has no counter: it shows 0 and
    // offers no video.
    window->energyAdsLeftCurrency = nullptr;
    Open();
    EXPECT_EQ(buy->PurchaseCost()->GetFormattedValue(false), "12");
    EXPECT_EQ(gemsText->GetText(), "20");
    EXPECT_EQ(adText->GetText(), "6");
    EXPECT_EQ(adsText->GetText(), "0");
    EXPECT_FALSE(toggle->State());
    EXPECT_FALSE(videoButton->Interactable());
}

TEST_F(EnergyWindowTest, ADestroyedWindowHearsNoPurchaseVideoOrCurrencyChange) {
    SetAmount(gems, 10);
    Open();
    // Only the window's object is destroyed. The buy and video buttons stay alive and keep raising
    // their signals, so the window must have stopped listening to them and to the currencies.
    engine::Object::DestroyImmediate(window->GetSceneObject());
    gemButton->OnClick().Invoke(); // the button still sells: the window that would grant is gone
    video->SignalVideoWatched().Dispatch();
    SetAmount(adsLeft, 2);
    EXPECT_EQ(Energy(), 0);
    EXPECT_EQ(closes, 0);
}

// One remote record and its outcome. A value of nullopt leaves the record out of the table
// altogether, which differs from a record with unreadable text.
struct RemoteEnergyCase {
    const char* name;
    std::optional<const char*> value;
    EnergyPricingDefinitionData after;
    int warnings;
};

class RemoteEnergyPricing : public PlayScreenFixture, public ::testing::WithParamInterface<RemoteEnergyCase> {};

TEST_P(RemoteEnergyPricing, ReplacesTheThreeNumbersTogetherOrKeepsThemAll) {
    const RemoteEnergyCase& c = GetParam();
    auto pricing = engine::Asset::CreateInstance<EnergyPricingDefinition>();
    pricing->data = {10, 15, 5};
    pricing->remoteDefinition.RemoteId = "energy_pricing";
    // The table connects the two sides: the pricing is listed as an asset to update, and its
    // RemoteId is the key under which its record is found.
    auto table = engine::Asset::CreateInstance<RemoteConfigGlobalData>();
    table->UpdatedAssets = {pricing};
    if (c.value) table->DefaultValues = {{"energy_pricing", *c.value}};
    GlobalData::RegisterData(table);
    // Capturing starts right before the values are applied, so messages from the setup are not
    // counted.
    engine::LogCapture log;
    RemoteConfigFetcher::FinishWithoutFetch();
    EXPECT_EQ(pricing->GemsPrice(), c.after.gemsPrice);
    EXPECT_EQ(pricing->GemsRewardAmount(), c.after.gemsRewardAmount);
    EXPECT_EQ(pricing->AdRewardAmount(), c.after.adRewardAmount);
    // Counts just the messages carrying the pricing's own tag; whatever another part of the
    // program logs about the same record does not affect the result.
    int warnings = 0;
    for (const engine::LogEntry& entry : log.Entries())
        warnings += entry.message.find("[EnergyPricingDefinition]") != std::string::npos ? 1 : 0;
    EXPECT_EQ(warnings, c.warnings);
}

// In the last case one negative price rejects the whole record: 25 and 7 would be valid, yet 10,
// 15 and 5 all stay, with one warning. Text that is not JSON and a missing record also change
// nothing, but without a warning from the pricing. The case names become part of the test names,
// so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Records, RemoteEnergyPricing,
    ::testing::Values(
        RemoteEnergyCase{"Replaced", R"({"gemsPrice":20,"gemsRewardAmount":25,"adRewardAmount":7})", {20, 25, 7}, 0},
        RemoteEnergyCase{"NotJson", "{gemsPrice", {10, 15, 5}, 0},
        RemoteEnergyCase{"Missing", std::nullopt, {10, 15, 5}, 0},
        RemoteEnergyCase{"Negative", R"({"gemsPrice":-1,"gemsRewardAmount":25,"adRewardAmount":7})", {10, 15, 5}, 1}),
    [](const ::testing::TestParamInfo<RemoteEnergyCase>& info) { return std::string(info.param.name); });

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
