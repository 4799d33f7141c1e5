/*
 * Checks the special offer ladder from start to end: which rung is chosen, how an offer runs,
 * expires, is bought and cools down, and what of this is saved. The history of showings, purchases
 * and expiries drives the weights, so many tests write it directly before asking the manager. A
 * started offer sets the active pack, its timer and usually a window; an expiry or purchase clears
 * the pack and may start the cooldown timer. After a step that touches a timer, the tests let the
 * timers and listeners settle before they look.
 */
#include "tests/meta/offers/SpecialOfferLadderFixture.h"

#include "meta/offers/QuarnisSpecialOfferRewardPack.h"
#include "meta/offers/SpecialOfferPopup.h"
#include "meta/offers/SpecialOfferPurchaseResolver.h"
#include "meta/offers/SpecialOfferRewardPack.h"

#include "economy/timers/TimerState.h"

#include "view/screens/ScreenDetail.h"
#include "view/screens/ScreenManager.h"

#include "economy/records/MultiRewardInstance.h"
#include "persistence/storage/JsonFileStorageUtils.h"

#include "core/data/JsonTypeNameAttribute.h"

#include "base/json/JsonTypeHooks.h"
#include "base/json/JsonTypeRegistration.h"
#include "base/runtime/TypeCatalogue.h"

#include "platform/sdk/store/Product.h"
#include "platform/sdk/store/StoreTypes.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using DateTime = base::runtime::DateTime;
using TimeSpan = base::runtime::TimeSpan;

class SpecialOfferLadderTest : public SpecialOfferLadderFixture {
protected:
    // Records an offer as shown (and bought) without the manager.
    static void Shown(const std::string& id) { History().RegisterSpecialOfferShown(id); }
    static void Bought(const std::string& id) { History().RegisterSpecialOfferBought(id); }
    // Only the count of expiries is changed; neither the timer nor the active pack is touched.
    static void Expired(const std::string& id, int times) {
        for (int i = 0; i < times; ++i) History().RegisterSpecialOfferExpired(id);
    }
    // The weights are in ladder order: low, mid, high. The rates are filled too but not needed
    // here.
    std::vector<float> Weights() {
        std::vector<float> weights, rates;
        manager->ComputeWeights(weights, rates);
        return weights;
    }
    // Starts the first offer (the lowest rung, the only one weighted at first).
    void StartFirstOffer() {
        // A failed ASSERT in a helper only leaves the helper, so the test that called it would go
        // on. The check of the id also guards tests that rely on low being active.
        ASSERT_NE(manager->TryStartOffer(), nullptr);
        Settle();
        ASSERT_EQ(ActiveID(), "low");
    }
    // A store product known by its id alone, which is what the resolver compares with the active
    // offer.
    static platform::sdk::store::Product Product(const std::string& id) {
        platform::sdk::store::ProductDefinition definition;
        definition.id = id;
        return platform::sdk::store::Product(definition, {});
    }
};

// A pack is held through its interface, so its type name must be in the JSON for it to be read
// back as the right class.
TEST_F(SpecialOfferLadderTest, APackIsSavedUnderItsShortTypeNameWithItsFieldsAndTypedReward) {
    const struct {
        std::shared_ptr<ISpecialOfferRewardPack> pack;
        const char* typeName;
    } cases[] = {
        {std::make_shared<SpecialOfferRewardPack>(), "SpOfRewPack"},
        {std::make_shared<QuarnisSpecialOfferRewardPack>(), "QrSpOfRewPack"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typeName);
        c.pack->SetRewardInstance(std::make_shared<MultiRewardInstance>());
        History().SetActiveRewardPack(c.pack);
        const std::string json = JsonFileStorageUtils::Serialize(History());
        // The quotes on both sides make this an exact match: SpOfRewPack is also the tail of
        // QrSpOfRewPack and would otherwise be found there.
        EXPECT_NE(json.find(std::string(R"("actRew":{"$type":")") + c.typeName + "\""), std::string::npos) << json;
        for (const char* part :
             {R"("ID":"")", R"("LocString":"")", R"("duration":1.0)", R"("discount":75)", R"("rew":{"$type":")"})
            EXPECT_NE(json.find(part), std::string::npos) << part << " in " << json;
    }
}

// One history goes through three states: empty, reread from storage, and wiped. The reread uses a
// second storage object, so its values must come from what was written and not from memory.
TEST_F(SpecialOfferLadderTest, TheHistoryStartsEmptySurvivesAReloadAndAWipeKeepsTheExpiries) {
    SpecialOffersSO& history = History();
    DateTime time;
    EXPECT_FALSE(history.TryGetSpecialOfferLastShownTime("low", time));
    EXPECT_FALSE(history.LastShownSpecialOfferTime().has_value());
    EXPECT_EQ(history.GetTotalTimesSpecialOfferBought(), 0);
    EXPECT_EQ(history.ActiveRewardPack(), nullptr);

    // Duration 2.5 and discount 40 differ from the 1.0 and 75 a fresh pack has, so finding them
    // again proves they were saved.
    history.SetActiveRewardPack(Rung("mid", 2.5, 40)->CreateSpecialOfferPack());
    Shown("low");
    Bought("low");
    Bought("low");
    Bought("mid");
    Expired("mid", 2);
    ASSERT_TRUE(SaveData::OfferDataDS()->Save());

    // Opened with the same save id and key word as the live storage, so that it reads the file
    // just saved.
    SaveDataStorage<OfferDataSO> reread(SaveData::OfferDataDS()->SaveID(),
                                        SaveData::KeyWordOf(SaveData::Slot::OfferData));
    reread.Load(true);
    SpecialOffersSO& back = reread.Data()->SpecialOffers();
    ASSERT_NE(back.ActiveRewardPack(), nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<QuarnisSpecialOfferRewardPack>(back.ActiveRewardPack()), nullptr);
    EXPECT_EQ(back.ActiveRewardPack()->OfferID(), "mid");
    EXPECT_EQ(back.ActiveRewardPack()->OfferName(), "Offer/mid");
    EXPECT_EQ(back.ActiveRewardPack()->HourDuration(), 2.5);
    EXPECT_EQ(back.ActiveRewardPack()->PercentDiscount(), 40);
    EXPECT_NE(back.ActiveRewardPack()->RewardInstance(), nullptr);
    ASSERT_TRUE(back.TryGetSpecialOfferLastShownTime("low", time));
    // Equality is exact because the manual clock has not moved since the offer was recorded.
    EXPECT_EQ(time, DateTime::Now());
    EXPECT_EQ(back.LastShownSpecialOfferTime(), DateTime::Now());
    EXPECT_TRUE(back.TryGetSpecialOfferLastBoughtTime("mid", time));
    EXPECT_EQ(back.GetNumTimesSpecialOfferBought("low"), 2);
    // The total runs over all offers: two purchases of low and one of mid make 3.
    EXPECT_EQ(back.GetTotalTimesSpecialOfferBought(), 3);
    EXPECT_EQ(back.GetNumTimesSpecialOfferExpired("mid"), 2);

    back.WipeData();
    EXPECT_EQ(back.ActiveRewardPack(), nullptr);
    EXPECT_FALSE(back.TryGetSpecialOfferLastShownTime("low", time));
    EXPECT_FALSE(back.TryGetSpecialOfferLastBoughtTime("mid", time));
    EXPECT_FALSE(back.LastShownSpecialOfferTime().has_value());
    EXPECT_EQ(back.GetTotalTimesSpecialOfferBought(), 0);
    // The wipe forgets showings, purchases and the active pack, but the two expiries of mid stay.
    // Code that wants those gone as well cannot use WipeData.
    EXPECT_EQ(back.GetNumTimesSpecialOfferExpired("mid"), 2);
}

TEST_F(SpecialOfferLadderTest, AnOffersFileWithoutTheHistoryReadsAsNoHistory) {
    // Goes into the live data, so the total of 0 read from the other storage below does not come
    // from an empty history.
    Bought("low");
    SaveDataStorage<OfferDataSO> older(SaveData::OfferDataDS()->SaveID(),
                                       SaveData::KeyWordOf(SaveData::Slot::OfferData));
    // A JSON with only the refresh count, as an offers save without the ladder would have it. The
    // field that is there is read, and the absent history becomes an empty one instead of a failed
    // load.
    ASSERT_TRUE(older.ExternalLoadData(R"({"DailyDealsAdRefreshLeft":2})", true, true));
    EXPECT_EQ(older.Data()->DailyDealsAdRefreshLeft(), 2);
    EXPECT_EQ(older.Data()->SpecialOffers().GetTotalTimesSpecialOfferBought(), 0);
    EXPECT_EQ(older.Data()->SpecialOffers().ActiveRewardPack(), nullptr);
}

// Each case writes a history and compares one weight for each rung. A higher rung weighs more at
// the same rate: at full rate low, mid and high give 1, 2 and 3. A rung opens once the one below
// it was bought, and only expiries lower the rate.
TEST_F(SpecialOfferLadderTest, WeightsFollowWhatWasShownBoughtAndLetExpire) {
    StartManager();
    const struct {
        const char* what;
        // A plain function pointer is enough, as the case lambdas capture nothing and work on the
        // shared history.
        void (*history)();
        std::vector<float> weights;
    } cases[] = {
        {"never shown: only the lowest rung", [] {}, {1.0f, 0.0f, 0.0f}},
        {"low shown, not bought: still only low", [] { Shown("low"); }, {1.0f, 0.0f, 0.0f}},
        {"low shown and bought: mid competes and beats low's equal rate",
         [] {
             Shown("low");
             Bought("low");
         },
         {0.0f, 2.0f, 0.0f}},
        {"low bought twice, expired twice: mid (rate 1) outranks it",
         [] {
             Shown("low");
             Bought("low");
             Bought("low");
             Expired("low", 2);
         },
         {0.0f, 2.0f, 0.0f}},
        {"mid bought and expired once: high opens, and no lower rate beats its 1",
         [] {
             Shown("low");
             Bought("low");
             Shown("mid");
             Bought("mid");
             Expired("mid", 1);
         },
         {0.0f, 0.0f, 3.0f}},
        {"mid shown and expired once, never bought: it fades to 2/3 and low competes",
         [] {
             Shown("low");
             Bought("low");
             Shown("mid");
             Expired("mid", 1);
         },
         {1.0f, 2.0f / 3.0f, 0.0f}},
        {"low only ever expired twice: it fades to 0.5",
         [] {
             Shown("low");
             Expired("low", 2);
         },
         {0.5f, 0.0f, 0.0f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Reset and not WipeData, because a wipe keeps the expiry counts and these would lower the
        // weights of the next case.
        SaveData::OfferData()->SpecialOffers().Reset();
        c.history();
        const std::vector<float> weights = Weights();
        ASSERT_EQ(weights.size(), c.weights.size());
        for (std::size_t i = 0; i < weights.size(); ++i) EXPECT_FLOAT_EQ(weights[i], c.weights[i]) << i;
    }
}

TEST_F(SpecialOfferLadderTest, WithNoPositiveWeightNothingStarts) {
    config->SpecialOffersGenerators.resize(1);
    StartManager();
    // An unavailable rung weighs nothing: a rung that makes no packs stands in for none here.
    auto none = std::make_shared<ladder::SpecialOfferDefinition>();
    // This base definition makes no pack, which is what rules it out.
    none->_offerID = "none";
    config->SpecialOffersGenerators = {none};
    EXPECT_EQ(manager->TryStartOffer(), nullptr);
    EXPECT_EQ(manager->GetActiveOffer(), nullptr);
    config->SpecialOffersGenerators.clear();
    std::vector<float> weights, rates;
    // With an empty ladder there is nothing to weigh, and the false return says so to the caller.
    EXPECT_FALSE(manager->ComputeWeights(weights, rates));
    EXPECT_EQ(manager->TryStartOffer(), nullptr);
    EXPECT_FALSE(offerTimer->IsRunning());
}

// A start has to do several things together: choose low, run its timer with the id as parameter,
// open the window, record the showing and mark the save as changed.
TEST_F(SpecialOfferLadderTest, TheFirstOfferStartsAtOnceOnItsTimerAndIsShown) {
    StartManager();
    // With no showing in the history there is nothing to wait for, so the earliest possible time
    // is given.
    EXPECT_EQ(manager->NextOfferTime(), DateTime::MinValue);
    // Two hours instead of the usual one, so the 7200 seconds checked below must come from the
    // rung.
    config->SpecialOffersGenerators[0] = Rung("low", 2.0);
    // Cleared first so that the flag checked next can only come from starting the offer.
    SaveData::OfferData()->ClearDirty();
    ASSERT_NE(manager->TryStartOffer(), nullptr);
    EXPECT_EQ(SaveData::OfferData()->GetDirtyFlag(), DirtyFlag::OnEndOfFrame);
    Settle();
    EXPECT_FALSE(SaveData::OfferData()->IsDirty()) << "written at the end of the frame";
    EXPECT_EQ(ActiveID(), "low");
    EXPECT_TRUE(offerTimer->IsRunning());
    EXPECT_NEAR(offerTimer->GetRemainingTime(), 2 * 3600, 1);
    EXPECT_EQ(offerTimer->TimerParam(), "low");
    EXPECT_EQ(OfferWindowsShown(), std::vector<std::string>{"low"});
    DateTime shown;
    EXPECT_TRUE(manager->TryGetSpecialOfferLastShownTime("low", shown));
    // A running offer starts nothing new.
    EXPECT_EQ(manager->TryStartOffer(), nullptr);
}

// The cooldown counts from the last showing and not from the expiry, so an offer that ran longer
// than the delay is followed by no cooldown at all.
TEST_F(SpecialOfferLadderTest, AnExpiryRecordsItClearsThePackAndCoolsDownUntilTheLastShowingPlusTheDelay) {
    StartManager();
    StartFirstOffer();
    // One second past the hour, so that the timer has surely ended.
    Pass(TimeSpan::FromHours(1) + TimeSpan::FromSeconds(1));
    EXPECT_EQ(History().GetNumTimesSpecialOfferExpired("low"), 1);
    EXPECT_EQ(manager->GetActiveOffer(), nullptr);
    // Shown at 09:00, the delay is 0.08 h: the cooldown ended before the expiry and is not started.
    EXPECT_FALSE(cooldownTimer->IsRunning());

    ASSERT_NE(manager->TryStartOffer(), nullptr) << "the last showing was 1 h ago, 0.08 h were needed";
    Settle();
    // The second offer was shown at 10:00:01, so with 3 hours the next is due at 13:00:01.
    config->SharedParameters.MinDelayHours = 3.0;
    Pass(TimeSpan::FromHours(1) + TimeSpan::FromSeconds(1));
    EXPECT_EQ(History().GetNumTimesSpecialOfferExpired("low"), 2);
    ASSERT_TRUE(cooldownTimer->IsRunning());
    // The expiry is seen at 11:00:02, which leaves 1:59:59, or 7199 seconds, until then.
    EXPECT_NEAR(cooldownTimer->GetRemainingTime(), 2 * 3600 - 1, 1);
    EXPECT_EQ(manager->TryStartOffer(), nullptr);
    // Moves the clock to 13:00:02, one second past the due time.
    Pass(TimeSpan::FromHours(2));
    EXPECT_NE(manager->TryStartOffer(), nullptr);
}

TEST_F(SpecialOfferLadderTest, StartingAnOfferEndsARunningCooldown) {
    StartManager();
    // Started by hand, as the history is empty and asks for no delay. The running timer alone does
    // not hold the offer back.
    cooldownTimer->StartTimer(600.0);
    Settle();
    ASSERT_TRUE(cooldownTimer->IsRunning());
    StartFirstOffer();
    Settle();
    EXPECT_FALSE(cooldownTimer->IsRunning());
}

TEST_F(SpecialOfferLadderTest, ARunningOfferIsShownAgainOnlyAfterTheShowDelay) {
    StartManager();
    StartFirstOffer();
    // Half an hour: at 29 minutes the window stays closed, and at 31 it opens a second time. The
    // offer itself keeps running, since it lasts an hour.
    config->SharedParameters.MinShowDelayHours = 0.5;
    EXPECT_EQ(manager->TryStartOrShowOffer(), nullptr);
    Pass(TimeSpan::FromMinutes(29));
    EXPECT_EQ(manager->TryStartOrShowOffer(), nullptr);
    Pass(TimeSpan::FromMinutes(2));
    EXPECT_NE(manager->TryStartOrShowOffer(), nullptr);
    EXPECT_EQ(OfferWindowsShown(), (std::vector<std::string>{"low", "low"}));
}

TEST_F(SpecialOfferLadderTest, ARunningTimerWithoutAPackIsExpired) {
    StartManager();
    // Makes a state in which the timer runs but the save has no active pack.
    offerTimer->StartTimer(600.0, std::string("lost"));
    Settle();
    EXPECT_EQ(manager->TryStartOrShowOffer(), nullptr);
    Settle();
    EXPECT_FALSE(offerTimer->IsRunning());
    // The timer is ended, but with no pack no expiry is recorded for its id, so the weights are
    // not changed by it.
    EXPECT_EQ(History().GetNumTimesSpecialOfferExpired("lost"), 0);
}

// The cast makes a value outside the handled timer states. The exception must come out through
// Dispatch to the caller, and its text must name the argument.
TEST_F(SpecialOfferLadderTest, ATimerStateBeyondExpiredIsAnArgumentError) {
    StartManager();
    try {
        offerTimer->SignalOnTimerStateChange().Dispatch(static_cast<TimerState>(5));
        FAIL() << "no error";
    } catch (const std::out_of_range& error) {
        EXPECT_NE(std::string(error.what()).find("newState"), std::string::npos) << error.what();
    }
}

// The purchase is made while the timer is paused, so ending the offer must also work from that
// state.
TEST_F(SpecialOfferLadderTest, APurchaseEndsTheOfferRecordsItAndCoolsDown) {
    StartManager();
    config->SharedParameters.MinDelayHours = 1.0;
    StartFirstOffer();
    // Kept by the test, because the manager drops its own active pack when the purchase is
    // handled.
    const auto pack = manager->GetActiveOffer();
    manager->PauseTimer();
    Settle();
    ASSERT_TRUE(offerTimer->IsPaused());
    Pass(TimeSpan::FromMinutes(10));
    manager->OnSpecialOfferBought(pack, nullptr);
    Settle();
    EXPECT_EQ(manager->GetActiveOffer(), nullptr);
    EXPECT_FALSE(offerTimer->IsActive());
    EXPECT_EQ(manager->GetNumTimesSpecialOfferBought("low"), 1);
    DateTime shown;
    ASSERT_TRUE(manager->TryGetSpecialOfferLastShownTime("low", shown));
    // The purchase counts as a showing too: the time moves from 09:00 to 09:10, and the cooldown
    // of one hour therefore runs in full, 3600 seconds.
    EXPECT_EQ(shown, DateTime::Now());
    ASSERT_TRUE(cooldownTimer->IsRunning());
    EXPECT_NEAR(cooldownTimer->GetRemainingTime(), 3600, 1);
    EXPECT_EQ(History().GetNumTimesSpecialOfferExpired("low"), 0);
}

// Two purchases are recorded at the same moment, yet at 89 seconds the pack reports 1. So one
// purchase is held back while the latest is younger than 90 seconds, and at exactly 90 both count.
TEST_F(SpecialOfferLadderTest, APackCountsAPurchaseOnlyOnceItIsNinetySecondsOld) {
    StartManager();
    const auto pack = Rung("low")->CreateSpecialOfferPack();
    EXPECT_EQ(pack->GetNumTimesBought(), 0);
    manager->RegisterSpecialOfferBought("low");
    manager->RegisterSpecialOfferBought("low");
    Pass(TimeSpan::FromSeconds(89));
    EXPECT_EQ(pack->GetNumTimesBought(), 1);
    Pass(TimeSpan::FromSeconds(1));
    EXPECT_EQ(pack->GetNumTimesBought(), 2);
}

TEST_F(SpecialOfferLadderTest, ResetAllWipesTheHistoryAndEndsBothTimers) {
    StartManager();
    StartFirstOffer();
    cooldownTimer->StartTimer(600.0);
    Expired("low", 1);
    // Cleared so that the save seen below is the work of ResetAll.
    SaveData::OfferData()->ClearDirty();
    manager->ResetAll();
    // Read through a second storage before the driver steps, so the wipe must already be in the
    // file at this point.
    SaveDataStorage<OfferDataSO> written(SaveData::OfferDataDS()->SaveID(),
                                         SaveData::KeyWordOf(SaveData::Slot::OfferData));
    written.Load(true);
    DateTime time;
    EXPECT_FALSE(written.Data()->SpecialOffers().TryGetSpecialOfferLastShownTime("low", time))
        << "the wipe is written at once";
    Settle();
    EXPECT_FALSE(offerTimer->IsRunning());
    EXPECT_FALSE(cooldownTimer->IsRunning());
    EXPECT_EQ(manager->NextOfferTime(), DateTime::MinValue);
    // The expiry count outlives the reset, just as it outlives WipeData.
    EXPECT_EQ(History().GetNumTimesSpecialOfferExpired("low"), 1);
}

// ---- The game's ladder ----

TEST_F(SpecialOfferLadderTest, TheGameStartsOffersOnlyPastItsGate) {
    const struct {
        const char* what;
        int room;
        int shop;
        int dungeon;
        bool starts;
    } cases[] = {
        {"room 14", 14, 1, 2, false},
        {"room 15, shop once, dungeon twice", 15, 1, 2, true},
        {"shop never seen", 15, 0, 2, false},
        {"dungeon seen once", 15, 1, 1, false},
    };
    StartManager();
    EXPECT_EQ(manager->FirstOfferAfterLevelCount, 15);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Screen openings add up, so the counts of the previous case must go first. The data is
        // fetched only after the deletion.
        SaveData::AppDataDS()->DeleteData();
        AppDataSO& app = *SaveData::AppData();
        app.SetLastRoomEntered(c.room);
        for (int i = 0; i < c.shop; ++i) app.RegisterScreensOpened("ShopScreen");
        for (int i = 0; i < c.dungeon; ++i) app.RegisterScreensOpened("DungeonScreen");
        EXPECT_EQ(manager->IsGlobalConditionMet(), c.starts);
    }
    // The last case left the dungeon screen at one opening, so the gate is closed here and a start
    // must do nothing.
    EXPECT_EQ(manager->TryStartOffer(), nullptr);
    EXPECT_FALSE(offerTimer->IsRunning());
}

TEST_F(SpecialOfferLadderTest, TheGameDefaultsItsDelaysWithoutAConfiguration) {
    StartManager();
    // Without a config the manager falls back to its own delays, 0.08 hours between offers and 6
    // hours between showings, and to an empty ladder instead of failing.
    manager->Config = nullptr;
    EXPECT_DOUBLE_EQ(manager->MinDelayHours(), 0.08);
    EXPECT_DOUBLE_EQ(manager->MinShowDelayHours(), 6.0);
    EXPECT_TRUE(manager->SpecialOfferGenerators().empty());
    EXPECT_EQ(manager->SpecialOffersSO(), &SaveData::OfferData()->SpecialOffers());
    EXPECT_EQ(manager->RootSaveObject(), SaveData::OfferData());
}

// On the shop screen the offer starts but opens no window. The null result therefore does not mean
// that nothing started, and a caller has to look at the timer or the active offer.
TEST_F(SpecialOfferLadderTest, AnOfferDueOnTheShopScreenOpensNoWindowWhileItsTimerRuns) {
    StartManager();
    engine::SceneObject* object = engine::SceneObject::Create("Screens");
    object->SetActive(false);
    auto* screens = object->AddComponent<ScreenManager>();
    screens->_DestroyProtectionType = DestroyProtectionType::None;
    object->SetActive(true);
    RegisterService<ScreenManager>(screens);
    screens->SetActiveScreen(std::make_shared<ScreenDetail>("ShopScreen", ScreenPreloadType::UnloadOnExit));
    ASSERT_EQ(manager->TryStartOffer(), nullptr);
    Settle();
    EXPECT_TRUE(offerTimer->IsRunning());
    EXPECT_EQ(ActiveID(), "low");
    EXPECT_TRUE(OfferWindowsShown().empty());

    screens->SetActiveScreen(std::make_shared<ScreenDetail>("PlayScreen", ScreenPreloadType::UnloadOnExit));
    // The same active pack can be shown once the player is on another screen.
    EXPECT_NE(manager->DisplayOffer(manager->GetActiveOffer()), nullptr);
    EXPECT_EQ(OfferWindowsShown(), std::vector<std::string>{"low"});
    // The screen manager belongs to the scene, so it is unregistered here before the world is
    // reset.
    UnregisterService<ScreenManager>(screens);
}

TEST_F(SpecialOfferLadderTest, TheValidityTestKeepsAClaimablePackAndReRollsOneThatIsNot) {
    StartManager();
    StartFirstOffer();
    const auto pack = manager->GetActiveOffer();
    // A pack whose reward can be claimed comes back as the same object, so a running offer keeps
    // its content.
    EXPECT_EQ(manager->TestSpecialOfferValidity(pack), pack);

    // The claimer now refuses the reward, which makes the pack invalid. The replacement keeps the
    // offer id but gets a new reward, and it also becomes the active offer.
    claimer.refuse = true;
    const auto fresh = manager->TestSpecialOfferValidity(pack);
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh, pack);
    EXPECT_EQ(fresh->OfferID(), "low");
    EXPECT_NE(fresh->RewardInstance(), pack->RewardInstance());
    EXPECT_EQ(manager->GetActiveOffer(), fresh);
    // Checked without a step in between, so the new pack was not left for the end of the frame.
    EXPECT_FALSE(SaveData::OfferData()->IsDirty()) << "written at once";

    // A pack of an offer the ladder no longer holds: a new weighted choice.
    const auto gone = Rung("gone")->CreateSpecialOfferPack();
    const auto chosen = manager->TestSpecialOfferValidity(gone);
    ASSERT_NE(chosen, nullptr);
    EXPECT_EQ(chosen->OfferID(), "low");

    claimer.refuse = false;
    // The base pack is not of the game's own pack type. It is refused with a failed cast even
    // though the claimer accepts again.
    EXPECT_THROW(manager->TestSpecialOfferValidity(std::make_shared<SpecialOfferRewardPack>()), std::bad_cast);
}

// Granting claims the reward first and opens the claim window only if that worked. Each kind of
// failure must return false, add no claim and open no further window.
TEST_F(SpecialOfferLadderTest, TheGamesPackGrantsThroughTheClaimWindowAndAnswersAFailedClaim) {
    StartManager();
    const auto pack = Rung("low")->CreateSpecialOfferPack();
    ASSERT_TRUE(pack->GrantContent());
    ASSERT_EQ(claimer.claimed.size(), 1u);
    EXPECT_EQ(claimer.claimed[0], "low");
    ASSERT_EQ(windows.opened.size(), 1u);
    EXPECT_EQ(windows.opened[0].definition, claimWindow);

    class FailingClaimer : public RecordingClaimer {
    public:
        // Fails at the claim itself, unlike the refuse flag of the recording claimer used further
        // down.
        bool TryClaimSilently(const std::shared_ptr<IRewardInstance>&, bool) override { return false; }
    } failing;
    UnregisterService<IGlobalRewardClaimer>(&claimer);
    RegisterService<IGlobalRewardClaimer>(&failing);
    EXPECT_FALSE(pack->GrantContent());
    EXPECT_EQ(windows.opened.size(), 1u) << "no claim window after a failed claim";
    UnregisterService<IGlobalRewardClaimer>(&failing);
    EXPECT_FALSE(pack->GrantContent()) << "no claimer";
    // The fixture's claimer goes back in, as the destructor expects to unregister it.
    RegisterService<IGlobalRewardClaimer>(&claimer);
    claimer.refuse = true;
    EXPECT_FALSE(pack->GrantContent());
    EXPECT_EQ(claimer.claimed.size(), 1u);
}

// A purchase is completed only when the product id is that of the active offer and the reward can
// be claimed. No active offer, another rung's product and a refused claim all give false.
TEST_F(SpecialOfferLadderTest, TheLaddersProductIsGrantedOnlyWhenItIsTheActiveOffers) {
    StartManager();
    auto resolver = engine::Asset::CreateInstance<SpecialOfferPurchaseResolver>();
    platform::sdk::store::Product low = Product("low");
    platform::sdk::store::Product mid = Product("mid");
    EXPECT_FALSE(resolver->OnPurchaseComplete(&low)) << "no active offer";

    StartFirstOffer();
    EXPECT_FALSE(resolver->OnPurchaseComplete(&mid));
    EXPECT_TRUE(claimer.claimed.empty());
    claimer.refuse = true;
    EXPECT_FALSE(resolver->OnPurchaseComplete(&low));
    claimer.refuse = false;

    ASSERT_TRUE(resolver->OnPurchaseComplete(&low));
    EXPECT_EQ(claimer.claimed, std::vector<std::string>{"low"});
    EXPECT_EQ(windows.opened.back().definition, claimWindow);
    // Granting does not end the offer. The pack stays active until the purchase is reported to the
    // manager, which then stops the timer without recording an expiry.
    manager->OnSpecialOfferBought(manager->GetActiveOffer(), &low);
    Settle();
    EXPECT_FALSE(offerTimer->IsRunning());
    EXPECT_EQ(History().GetNumTimesSpecialOfferExpired("low"), 0) << "a bought offer did not expire";
}

TEST_F(SpecialOfferLadderTest, ThePopupIsDoneWhenTheOfferWindowStartsClosing) {
    StartManager();
    auto popup = std::make_shared<SpecialOfferPopup>();
    int done = 0;
    // Counts how often the popup reports its end, so that a second report would be noticed as
    // well.
    popup->TaskFinished().AddListener(base::signals::Signal<>::Callback::FromLambda([&done] { ++done; }));
    // Room 3 is below the gate, so the popup has nothing to open and says so.
    SaveData::AppData()->SetLastRoomEntered(3);
    EXPECT_FALSE(popup->TryOpenWindow());

    PassTheGate();
    ASSERT_TRUE(popup->TryOpenWindow());
    ASSERT_EQ(windows.records.size(), 1u);
    EXPECT_EQ(done, 0);
    // Raises the closing event on the record handed to the manager, as the recorder opens no real
    // window that could close itself.
    windows.records[0]->OnClosing.Invoke(windows.records[0], nullptr);
    // The end is not checked until two steps have run, so the popup may report it a little after
    // the event.
    driver.Step();
    driver.Step();
    EXPECT_EQ(done, 1);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
