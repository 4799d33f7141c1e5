// The special offer window over the game's offer ladder and its shared offer timer, and the reward
// row's spacing.
#include "menus/windows/QuarnisOfferRewardsDisplay.h"
#include "menus/windows/SpecialOfferRewardsDisplay.h"
#include "menus/windows/SpecialOfferWindowController.h"

#include "tests/meta/offers/SpecialOfferLadderFixture.h"

#include "meta/chests/Chest.h"
#include "meta/chests/ChestRewardInstance.h"
#include "meta/offers/QuarnisSpecialOfferRewardPack.h"
#include "meta/offers/SpecialOfferDisplay.h"

#include "equipment/items/ItemDefinition.h"
#include "equipment/items/ItemInstance.h"
#include "equipment/items/ItemRarityDefinition.h"
#include "equipment/items/ItemRewardInstance.h"

#include "services/records/IAnalytics.h"

#include "economy/currencies/CurrencyDefinitionInt.h"
#include "economy/records/MultiRewardInstance.h"
#include "economy/rewards/CurrencyIntRewardInstance.h"
#include "economy/timers/TimerState.h"

#include "view/behaviours/ObjectValue.h"

#include "core/data/JsonTypeNameAttribute.h"
#include "core/services/Services.h"

#include "base/json/JsonTypeHooks.h"
#include "base/json/JsonTypeRegistration.h"
#include "base/runtime/TypeCatalogue.h"
#include "engine/assets/Asset.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/HorizontalLayoutGroup.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using Entities::UI::Menu::SpecialOfferWindow::QuarnisOfferRewardsDisplay;
using Entities::UI::Menu::SpecialOfferWindow::SpecialOfferRewardsDisplay;
using Entities::UI::Menu::SpecialOfferWindow::SpecialOfferWindowController;

// Keeps the events with an int parameter as "name param=value".
class EventLog : public IAnalytics {
public:
    void LogEvent(const std::string& name) override { events.push_back(name); }
    // This is the overload whose value is kept, so the tests can tell a sale from a refusal: "low"
    // with parameter "bought" and value 0 is stored as "low bought=0".
    void LogEvent(const std::string& name, const std::string& parameter, std::int32_t value) override {
        events.push_back(name + " " + parameter + "=" + std::to_string(value));
    }
    // The remaining overloads store the bare name. An event sent with another parameter type
    // therefore still lands in the list and makes an exact comparison fail, instead of going
    // unnoticed.
    void LogEvent(const std::string& name, const std::string&, std::int64_t) override { events.push_back(name); }
    void LogEvent(const std::string& name, const std::string&, double) override { events.push_back(name); }
    void LogEvent(const std::string& name, const std::string&, const std::string&) override { events.push_back(name); }
    void LogEvent(const std::string& name, const AnalyticsParameters&) override { events.push_back(name); }
    void SetUserProperty(const std::string&, const std::string&) override {}
    void SetCurrentScreen(const std::string&, const std::string&) override {}
    std::vector<std::string> events;
};

// Builds one window on top of the offer ladder and records how it asks to be closed. The tests
// compare the whole closes and analytics.events lists, so a second close request or a repeated
// event fails them just as a missing one does.
class SpecialOfferWindowTest : public SpecialOfferLadderFixture {
protected:
    // The analytics service is registered before StartManager, so it is in place for whatever runs
    // from there on. The window's object stays inactive until SpecialOfferDisplay is assigned;
    // activating it earlier would let the window start without its offer view.
    SpecialOfferWindowTest() {
        RegisterService<IAnalytics>(&analytics);
        StartManager();
        engine::SceneObject* object = engine::SceneObject::Create("SpecialOfferWindow");
        object->SetActive(false);
        window = object->AddComponent<SpecialOfferWindowController>();
        engine::SceneObject* view = engine::SceneObject::Create("Offer");
        view->GetTransform()->SetParent(object->GetTransform());
        window->SpecialOfferDisplay = view->AddComponent<SpecialOfferDisplay>();
        object->SetActive(true);
        window->OnCloseRequestSignal()->AddListener(BaseWindowController::CloseRequestSignal::Callback::FromLambda(
            [this](bool, ObjectValue result, WindowDetail::ClosedCallback) {
                // As<bool>() gives a pointer, which is null when the result holds no bool. Such a
                // close is recorded as "?", so a result of the wrong type shows up as a failed
                // comparison rather than a null read.
                const bool* bought = result.As<bool>();
                closes.push_back(bought == nullptr ? "?" : *bought ? "bought" : "not bought");
            }));
    }
    // The service points at a member of this fixture, so it has to be taken out of the registry
    // before the members are destroyed, which happens right after this body.
    ~SpecialOfferWindowTest() override { UnregisterService<IAnalytics>(&analytics); }

    // Every call asks the manager for a new choice. A test that wants to show the same pack twice
    // must keep the value, as the shared timer test does.
    ObjectValue NewPack() const { return ObjectValue::Of(manager->ChooseNewActiveOffer()); }
    // The context is handed over before the view is shown, because showing works on the offer that
    // was prepared. Callers run Settle afterwards when they need the follow-up work to be
    // finished.
    void Open(const ObjectValue& context) {
        window->PrepareToOpenWindow(context);
        window->OnShowView(nullptr);
    }

    EventLog analytics;
    SpecialOfferWindowController* window = nullptr;
    std::vector<std::string> closes;
};

TEST_F(SpecialOfferWindowTest, TheFirstDisplayStartsTheSharedTimerAndASecondDoesNotRestartIt) {
    ASSERT_FALSE(offerTimer->IsRunning());
    const ObjectValue pack = NewPack();
    Open(pack);
    Settle();
    ASSERT_EQ(offerTimer->State(), TimerState::Running);
    // A fresh offer runs for 3600 seconds. The tolerance of one second allows for the little time
    // that may pass while settling.
    EXPECT_NEAR(offerTimer->GetRemainingTime(), 3600.0, 1.0);
    // The timer carries the ID of the offer it was started for.
    EXPECT_EQ(offerTimer->TimerParam(), std::optional<std::string>("low"));
    ASSERT_TRUE(window->CurrentOffer());
    EXPECT_EQ(window->CurrentOffer()->OfferID(), "low");
    EXPECT_EQ(window->SpecialOfferDisplay->CurrentOffer(), window->CurrentOffer()) << "the offer view shows it";
    window->OnHideView(nullptr);

    Pass(TimeSpan::FromMinutes(10));
    // Ten minutes are 600 seconds, so 3600 - 600 = 3000 must remain. A restart on the second
    // display would read 3600 again. The time also runs on while the window is hidden.
    Open(pack);
    EXPECT_NEAR(offerTimer->GetRemainingTime(), 3000.0, 1.0);
    EXPECT_TRUE(closes.empty());
}

TEST_F(SpecialOfferWindowTest, WithoutAnOfferARunningTimerEndsAndAnIdleOneIsLeftAlone) {
    Open({});
    Settle();
    EXPECT_FALSE(offerTimer->IsRunning());
    // An idle timer must not be pushed into Expired, because nothing was offered that could have
    // run out.
    EXPECT_NE(offerTimer->State(), TimerState::Expired);
    window->OnHideView(nullptr);

    Open(NewPack());
    Settle();
    ASSERT_TRUE(offerTimer->IsRunning());
    window->OnHideView(nullptr);
    // No Pass call moves the clock in this test, so the Expired state checked below has to come
    // from opening without an offer and not from the hour running out.
    offerTimer->PauseIfRunning();
    Settle();
    Open({});
    Settle();
    EXPECT_EQ(offerTimer->State(), TimerState::Expired);
    EXPECT_EQ(window->CurrentOffer(), nullptr);
}

TEST_F(SpecialOfferWindowTest, ExpiryClosesAsNotBoughtButNotDuringAPurchaseWhoseResultCloses) {
    Open(NewPack());
    Settle();
    // One minute more than the 3600 seconds of the offer, so the timer runs out while the window
    // is open.
    Pass(TimeSpan::FromMinutes(61));
    EXPECT_EQ(closes, (std::vector<std::string>{"not bought"}));
    EXPECT_EQ(analytics.events, (std::vector<std::string>{"low bought=0"}));
    window->OnHideView(nullptr);

    // Both logs are emptied so that the second half can compare them exactly without the expiry
    // recorded above.
    closes.clear();
    analytics.events.clear();
    Open(NewPack());
    Settle();
    // Set by hand in place of a real purchase. While it is true, two hours on a timer of one hour
    // must not close the window; the close has to wait for ResultSignal.
    window->SpecialOfferDisplay->IsPurchaseInProgress = true;
    Pass(TimeSpan::FromHours(2));
    EXPECT_TRUE(closes.empty()) << "a running purchase keeps the window";
    // The shown time is compared for equality, so nothing may move the clock between this reading
    // and the dispatch.
    const DateTime resultTime = DateTime::UtcNow();
    window->SpecialOfferDisplay->ResultSignal.Dispatch(true);
    EXPECT_EQ(closes, (std::vector<std::string>{"bought"}));
    ASSERT_EQ(analytics.events.size(), 1U);
    // The ID is read from the window because this second pack was chosen anew. It also shows that
    // CurrentOffer is still set after the close request.
    EXPECT_EQ(analytics.events[0], window->CurrentOffer()->OfferID() + " bought=1");
    DateTime shown;
    ASSERT_TRUE(manager->TryGetSpecialOfferLastShownTime(window->CurrentOffer()->OfferID(), shown));
    EXPECT_EQ(shown, resultTime) << "closing records the offer as shown";
}

TEST_F(SpecialOfferWindowTest, AnOfferThatCanNoLongerBeGivenClosesAtOnceAndStartsNothing) {
    // A pack that cannot be claimed, of an offer the ladder no longer has, and nothing else to offer.
    auto gone = std::make_shared<QuarnisSpecialOfferRewardPack>("gone", "Offer/gone", 1.0, 50);
    gone->SetRewardInstance(std::make_shared<SavedLeaf>("gone"));
    claimer.refuse = true;
    // Without generators the ladder has no replacement to offer, so the window is left with the
    // refused pack alone.
    config->SpecialOffersGenerators.clear();
    Open(ObjectValue::Of(std::shared_ptr<ISpecialOfferRewardPack>(gone)));
    Settle();
    EXPECT_EQ(closes, (std::vector<std::string>{"not bought"}));
    EXPECT_FALSE(offerTimer->IsRunning());
    // Unlike an expiry, which logs "bought=0", this close logs no event, as the offer was never
    // displayed.
    EXPECT_TRUE(analytics.events.empty());
    EXPECT_EQ(window->CurrentOffer(), nullptr);
}

TEST_F(SpecialOfferWindowTest, TheRewardRowTightensFromFourGroups) {
    engine::SceneObject* object = engine::SceneObject::Create("Row");
    auto* row = object->AddComponent<SpecialOfferRewardsDisplay>();
    row->_itemLayoutGroup = object->AddComponent<engine::HorizontalLayoutGroup>();
    engine::SceneObject* slots = engine::SceneObject::Create("Slots");
    row->_itemSlotContainer = slots->GetTransform();
    // Leftover slots from an earlier layout. The row must clear them, which the child count at the
    // end of the test checks.
    for (const char* name : {"Old0", "Old1"})
        engine::SceneObject::Create(name)->GetTransform()->SetParent(slots->GetTransform());

    // No field is set on either rarity, so the separate groups of the second case rest on these
    // being two different assets.
    auto rare = engine::Asset::CreateInstance<ItemRarityDefinition>();
    auto epic = engine::Asset::CreateInstance<ItemRarityDefinition>();
    auto definition = engine::Asset::CreateInstance<ItemDefinition>();
    const auto item = [&](const std::shared_ptr<ItemRarityDefinition>& rarity) -> std::shared_ptr<IRewardInstance> {
        return std::make_shared<ItemRewardInstance>(
            std::make_shared<InventorySystem::ItemInstance>(definition, rarity, 1, 0));
    };
    auto gold = engine::Asset::CreateInstance<CurrencyDefinitionInt>();
    auto chest = engine::Asset::CreateInstance<Chest>();
    const auto packOf = [](std::vector<std::shared_ptr<IRewardInstance>> rewards) {
        auto pack = std::make_shared<QuarnisSpecialOfferRewardPack>("p", "Offer/p", 1.0, 50);
        pack->SetRewardInstance(
            std::make_shared<MultiRewardInstance>(std::make_shared<RewardInstanceList>(std::move(rewards))));
        return pack;
    };
    // The epic item sits inside the chest and must not count as a group of its own. In the first
    // case gold, the two rare items together and the chest make 3; counting the content as well
    // would give 4.
    const auto inChest = std::make_shared<ChestRewardInstance>(chest, item(epic));
    const struct {
        const char* what;
        std::vector<std::shared_ptr<IRewardInstance>> rewards;
        int groups;
        float spacing;
    } cases[] = {
        {"gold, two rare items, a chest",
         {std::make_shared<CurrencyIntRewardInstance>(gold, 5), item(rare), item(rare), inChest},
         3,
         0.0f},
        {"and an epic item",
         {std::make_shared<CurrencyIntRewardInstance>(gold, 5), item(rare), item(epic), inChest},
         4,
         -22.0f},
    };
    // Both packs hold four rewards, so the spacing has to follow the groups and not the number of
    // rewards. The same row is used twice, so the count must start again: adding up would give 3 +
    // 4 = 7.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        row->SetRewardPack(packOf(c.rewards));
        EXPECT_EQ(row->GroupCount(), c.groups);
        EXPECT_EQ(row->_itemLayoutGroup->Spacing(), c.spacing);
    }
    EXPECT_EQ(slots->GetTransform()->ChildCount(), 0U);
}

TEST_F(SpecialOfferWindowTest, TheGamesUnlockRowKeepsItsAuthoredSlotsWhateverPackItIsGiven) {
    engine::SceneObject* object = engine::SceneObject::Create("Row");
    auto* row = object->AddComponent<QuarnisOfferRewardsDisplay>();
    row->_itemLayoutGroup = object->AddComponent<engine::HorizontalLayoutGroup>();
    // A spacing of 7 is neither the 0 nor the -22 that the other row sets, so an overwrite by
    // either value would be noticed.
    row->_itemLayoutGroup->SetSpacing(7.0f);
    engine::SceneObject* slots = engine::SceneObject::Create("Slots");
    row->_itemSlotContainer = slots->GetTransform();
    engine::SceneObject::Create("Authored")->GetTransform()->SetParent(slots->GetTransform());
    auto gold = engine::Asset::CreateInstance<CurrencyDefinitionInt>();
    auto pack = std::make_shared<QuarnisSpecialOfferRewardPack>("p", "Offer/p", 1.0, 50);
    pack->SetRewardInstance(std::make_shared<CurrencyIntRewardInstance>(gold, 5));
    row->SetRewardPack(pack);
    EXPECT_EQ(slots->GetTransform()->ChildCount(), 1U);
    // The pack does hold a reward, yet no group is counted: this row leaves both its slots and its
    // spacing as they were set up.
    EXPECT_EQ(row->GroupCount(), 0);
    EXPECT_EQ(row->_itemLayoutGroup->Spacing(), 7.0f);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
