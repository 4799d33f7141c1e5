// The offer wall: credit reports paid by difference against the mirror wallet, the asynchronous
// credit flow, the credit-update button's states and the open button.
#include "services/ads/OfferWallCurrencyExtensions.h"
#include "services/ads/OfferWallCurrencyUpdateButton.h"
#include "services/ads/OfferWallManager.h"
#include "services/ads/OpenOfferWallButton.h"
#include "services/ads/QNOfferWallManager.h"

#include "tests/economy/offers/OfferWorld.h"
#include "tests/economy/rewards/GlobalClaimerWorld.h"
#include "tests/services/support/FakeAds.h"

#include "economy/currencies/Wallet.h"
#include "economy/rewards/CurrencyDoubleRewardInstance.h"
#include "economy/rewards/CurrencyIntRewardInstance.h"
#include "economy/rewards/GlobalCurrencyClaimer.h"
#include "economy/rewards/WalletRewardClaimer.h"

#include "view/behaviours/ParentViewBehaviour.h"
#include "view/states/ToggleBehaviour.h"
#include "view/windows/WindowDefinition.h"

#include "core/services/Services.h"

#include "engine/core/ConstructionBatch.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using Updates = std::vector<OfferWallCurrencyUpdate>;
using BtnState = AOfferWallCurrencyUpdateButton::BtnState;

// Fixture for the credit reports. A report carries a currency name, the change and the total so
// far. For a currency without a mirror the manager starts the mirror at total minus change, offers
// total minus mirror as the reward, and moves the mirror when the reward is claimed. The tests
// therefore watch three numbers: the offered reward, the saved gold and the mirror's gold.
class OfferWallTest : public GlobalClaimerWorld {
protected:
    OfferWallTest() {
        currencyClaimer = engine::SceneObject::Create("CurrencyClaimer")->AddComponent<GlobalCurrencyClaimer>();
        // Both claimers pay into the same wallet and differ just in their flag, so SavedGold shows
        // the payment whichever of them serves the claim.
        currencyClaimer->Initialize(std::make_shared<WalletRewardClaimer>(wallet, false),
                                    std::make_shared<WalletRewardClaimer>(wallet, true));
        engine::SceneObject* object = engine::SceneObject::Create("OfferWall");
        engine::ConstructionBatch batch;
        manager = object->AddComponent<OfferWallManager>();
        // Filled while the batch is still open, so the names are in place before it closes. Names
        // missing from this table, such as coins, count as untranslated in the tests below.
        manager->TranslationEntries = {{"credits", gold}, {"essence", essence}};
    }
    // Both services are unregistered here whether or not the test registered them, while ads and
    // windows still exist. Derived fixtures that register them need no destructor of their own.
    ~OfferWallTest() override {
        UnregisterService<IAds>(&ads);
        UnregisterService<IWindowManager>(&windows);
    }

    // The reward's gold, none for another reward.
    static int GoldOf(const std::shared_ptr<IRewardInstance>& reward) {
        // Casting a null pointer gives null, so -1 stands for an absent reward as well as one of
        // another type. It cannot be confused with a payout of zero.
        const auto* leaf = dynamic_cast<const CurrencyIntRewardInstance*>(reward.get());
        return leaf != nullptr ? leaf->Amount().Value() : -1;
    }
    // Answers -1 when the mirror wallet does not exist, which keeps a missing mirror apart from
    // one that was created at 0.
    int MirrorGold() {
        Wallet* mirror = nullptr;
        if (!currencies->TryGetCustomWallet("OfferWallW", mirror)) return -1;
        return mirror->GetCurrencyPocket<int>(gold)->Value();
    }
    bool HasMirror() { return currencies->ContainsCustomWallet("OfferWallW"); }

    GlobalCurrencyClaimer* currencyClaimer = nullptr;
    OfferWallManager* manager = nullptr;
    FakeAds ads;
    RecordingWindows windows;
};

// Traced: total 100 minus change 100 starts the mirror at 0, and 100 - 0 is offered. Asking for
// the difference creates the mirror but does not raise it; the claim does that, in step with the
// saved gold.
TEST_F(OfferWallTest, TheFirstReportEverPaysItsChangeAndLeavesTheMirrorAtTheTotal) {
    std::shared_ptr<IRewardInstance> reward;
    ASSERT_TRUE(manager->TryGetRewardDifference({{"credits", 100, 100}}, reward));
    EXPECT_EQ(MirrorGold(), 0);
    EXPECT_EQ(GoldOf(reward), 100);
    ASSERT_TRUE(manager->TryClaimReward(reward));
    EXPECT_EQ(SavedGold(), 100);
    EXPECT_EQ(MirrorGold(), 100);
    // The same total again pays nothing.
    EXPECT_FALSE(manager->TryGetRewardDifference({{"credits", 0, 100}}, reward));
    // The variable still held the first reward before this call, so null here shows that the call
    // clears its output instead of leaving a reward that could be claimed twice.
    EXPECT_EQ(reward, nullptr);
}

// The mirror starts at 500 - 20 = 480, so 500 - 480 = 20 is offered. Starting it at 0 would pay
// the whole 500 again to a player whose wallet data was lost.
TEST_F(OfferWallTest, TheFirstReportAfterAnEarlierInstallPaysOnlyItsChange) {
    std::shared_ptr<IRewardInstance> reward;
    ASSERT_TRUE(manager->TryGetRewardDifference({{"credits", 20, 500}}, reward));
    EXPECT_EQ(MirrorGold(), 480);
    EXPECT_EQ(GoldOf(reward), 20);
}

// The first report sets the mirror to 0 and is left unclaimed. The second then offers 150 - 0 =
// 150 and not its own change of 50, so a reward lost between query and claim is made good by the
// next report.
TEST_F(OfferWallTest, AReportThatWasNotClaimedIsPaidAtTheNextReport) {
    std::shared_ptr<IRewardInstance> reward;
    ASSERT_TRUE(manager->TryGetRewardDifference({{"credits", 100, 100}}, reward));
    ASSERT_TRUE(manager->TryGetRewardDifference({{"credits", 50, 150}}, reward));
    EXPECT_EQ(GoldOf(reward), 150);
    EXPECT_EQ(MirrorGold(), 0);
}

// Guards the smallest payable step, where a comparison that is off by one would drop the credit.
// It is checked from a mirror at 0 (1 - 0) and again after a claim (2 - 1).
TEST_F(OfferWallTest, OneCreditAboveWhatWasPaidIsPaid) {
    std::shared_ptr<IRewardInstance> reward;
    ASSERT_TRUE(manager->TryGetRewardDifference({{"credits", 1, 1}}, reward));
    EXPECT_EQ(GoldOf(reward), 1);
    ASSERT_TRUE(manager->TryClaimReward(reward));
    ASSERT_TRUE(manager->TryGetRewardDifference({{"credits", 1, 2}}, reward));
    EXPECT_EQ(GoldOf(reward), 1);
}

// False does not mean that there is no reward here: the translated part is still handed out, so a
// caller has to look at the result and the reward separately.
TEST_F(OfferWallTest, AnUntranslatedCurrencyAnswersFalseWithTheKnownOnesReward) {
    std::shared_ptr<IRewardInstance> reward;
    EXPECT_FALSE(manager->TryGetRewardDifference({{"credits", 30, 30}, {"coins", 5, 5}}, reward));
    EXPECT_EQ(GoldOf(reward), 30);
    // The call runs before reward is read, because && evaluates its left side first. The check
    // rejects just one outcome, true together with a reward; an empty report may answer either way
    // as long as it offers nothing.
    EXPECT_FALSE(manager->TryGetRewardDifference({}, reward) && reward != nullptr);
}

TEST_F(OfferWallTest, SeveralCurrenciesGiveOneMultiRewardInUpdateOrder) {
    std::shared_ptr<IRewardInstance> reward;
    ASSERT_TRUE(manager->TryGetRewardDifference({{"essence", 7, 7}, {"credits", 3, 3}}, reward));
    const auto* multi = dynamic_cast<const MultiRewardInstance*>(reward.get());
    ASSERT_NE(multi, nullptr);
    ASSERT_EQ(multi->Rewards()->size(), 2u);
    // Index 1 is the credits entry because it came second in the report. Sorting the updates by
    // name or by currency would move it to index 0.
    EXPECT_EQ(GoldOf(multi->Rewards()->at(1)), 3);
    // The wallet claimers take single currencies only: nothing is paid, the mirror stays.
    EXPECT_FALSE(manager->TryClaimReward(reward));
    EXPECT_EQ(MirrorGold(), 0);
}

TEST_F(OfferWallTest, TotalsBeyondTheWholePocketPayNothingAndAreLogged) {
    // Larger than 2,147,483,647, the top of the 32-bit int that the gold pocket holds, yet small
    // enough for a double to hold exactly.
    constexpr std::int64_t kHuge = 5'000'000'000;
    // In the first case the old total is 5,000,000,000 - 10 = 4,999,999,990, already too large to
    // start the mirror with. In the second the old total is 100, which fits, and it is the new
    // total that does not. Both must be refused rather than cut down to an int.
    struct Case {
        std::int64_t change, total;
    };
    // A change that leaves the old total beyond the pocket, and a total beyond it on a known mirror.
    for (const Case c : {Case{10, kHuge}, Case{kHuge - 100, kHuge}}) {
        // Made anew in each pass, so the message has to come from this case and cannot be left
        // over from the one before.
        const engine::LogCapture log;
        std::shared_ptr<IRewardInstance> reward;
        EXPECT_FALSE(manager->TryGetRewardDifference({{"credits", c.change, c.total}}, reward));
        EXPECT_EQ(reward, nullptr);
        EXPECT_TRUE(log.Contains("do not fit the pocket")) << c.change;
        EXPECT_EQ(SavedGold(), 0);
    }
    // A floating pocket of a new mirror holds the large old total exactly and pays only the change.
    ASSERT_TRUE(currencies->DeleteWalletEntry("OfferWallW", true));
    std::shared_ptr<IRewardInstance> reward;
    // The mirror starts at 5,000,000,003 - 3 = 5,000,000,000. Whole numbers of this size are exact
    // in a double, so the difference is exactly 3 and can be compared without a tolerance.
    ASSERT_TRUE(manager->TryGetRewardDifference({{"essence", 3, kHuge + 3}}, reward));
    const auto* leaf = dynamic_cast<const CurrencyDoubleRewardInstance*>(reward.get());
    ASSERT_NE(leaf, nullptr);
    EXPECT_EQ(leaf->Value(), 3.0);
}

// The dispatched report goes through the same steps as a direct query: difference, claim, then the
// window. Gold and mirror both reach 40 within the dispatch, with no engine step in between.
TEST_F(OfferWallTest, AsynchronousReportsArePaidAndShownOncePerSubscription) {
    RegisterService<IAds>(&ads);
    RegisterService<IWindowManager>(&windows);
    manager->ClaimRewardWindow = std::make_shared<WindowDefinition>();
    manager->SetAllowAsyncCreditUpdates(true);
    manager->SetAllowAsyncCreditUpdates(true); // already on: nothing
    ads.OnOfferWallCurrencyChangeSignal().Dispatch({{"credits", 40, 40}});
    EXPECT_EQ(SavedGold(), 40);
    EXPECT_EQ(MirrorGold(), 40);
    ASSERT_EQ(windows.opened.size(), 1u);
    EXPECT_EQ(windows.opened[0].definition, manager->ClaimRewardWindow);
    manager->SetAllowAsyncCreditUpdates(false);
    // Still subscribed, the manager would pay 50 - 40 = 10 for this report. Saved gold staying at
    // 40 shows that switching off really removed the listener.
    ads.OnOfferWallCurrencyChangeSignal().Dispatch({{"credits", 10, 50}});
    EXPECT_EQ(SavedGold(), 40);
}

// The order is the point: updates are allowed while no advert service exists, and the fake is
// registered afterwards. The request has to be remembered and carried out on registration, or the
// dispatched 5 credits would be lost.
TEST_F(OfferWallTest, TheSubscriptionWaitsForTheAdvertService) {
    manager->SetAllowAsyncCreditUpdates(true);
    RegisterService<IAds>(&ads);
    ads.OnOfferWallCurrencyChangeSignal().Dispatch({{"credits", 5, 5}});
    EXPECT_EQ(SavedGold(), 5);
}

TEST_F(OfferWallTest, TheGamesServicePaysThroughTheGlobalRewardClaimer) {
    // The currency claimer is destroyed at once, so it cannot be what pays below. The fixture's
    // manager goes too, which leaves the new one as the sole offer wall manager in this test.
    engine::Object::DestroyImmediate(currencyClaimer->GetSceneObject());
    engine::Object::DestroyImmediate(manager->GetSceneObject());
    auto* game = engine::SceneObject::Create("GameOfferWall")->AddComponent<QNOfferWallManager>();
    game->TranslationEntries = {{"credits", gold}};
    std::shared_ptr<IRewardInstance> reward;
    ASSERT_TRUE(game->TryGetRewardDifference({{"credits", 12, 12}}, reward));
    ASSERT_TRUE(game->TryClaimReward(reward));
    EXPECT_EQ(SavedGold(), 12);
    EXPECT_EQ(MirrorGold(), 12);
}

// Here the total is ignored and the change is paid as it stands. The manager would also offer 15,
// from a mirror started at 885, so it is the missing mirror that tells the two ways apart.
TEST_F(OfferWallTest, TheExtensionsPayEachReportsChangeWithoutTheMirror) {
    const Updates report{{"credits", 15, 900}};
    std::shared_ptr<IRewardInstance> reward;
    ASSERT_TRUE(OfferWallCurrencyExtensions::TryGetReward(&report, reward));
    EXPECT_EQ(GoldOf(reward), 15);
    EXPECT_FALSE(HasMirror());
    const Updates empty;
    // An empty report is a valid answer with nothing to pay, hence true with a null reward. A null
    // report is no answer at all and gives false.
    EXPECT_TRUE(OfferWallCurrencyExtensions::TryGetReward(&empty, reward));
    EXPECT_EQ(reward, nullptr);
    EXPECT_FALSE(OfferWallCurrencyExtensions::TryGetReward(nullptr, reward));
    const Updates mixed{{"credits", 1, 1}, {"coins", 2, 2}};
    // As with the manager, one unknown currency makes the result false while the known one still
    // yields its reward.
    EXPECT_FALSE(OfferWallCurrencyExtensions::TryGetReward(&mixed, reward));
    EXPECT_EQ(GoldOf(reward), 1);
}

// Adds a parent view with the credit-update button below it. Tests drive the view with Show and
// Hide, click the button, and answer through the promise held by the fake advert service.
class OfferWallButtonTest : public OfferWallTest {
protected:
    OfferWallButtonTest() {
        root = engine::SceneObject::Create("Window")->AddComponent<ParentViewBehaviour>();
        engine::SceneObject* object = engine::SceneObject::Create("Update");
        // Parented before its components are added, since the button receives the show and hide
        // calls through the root view.
        object->GetTransform()->SetParent(root->GetSceneObject()->GetTransform());
        engine::ConstructionBatch batch;
        auto* click = object->AddComponent<engine::Button>();
        button = object->AddComponent<OfferWallCurrencyUpdateButton>();
        // The click source is wired inside the batch, so the component has its button before the
        // batch closes.
        button->_button = click;
        RegisterService<IAds>(&ads);
        RegisterService<IWindowManager>(&windows);
    }
    void Show() { root->OnShowView(nullptr); }
    void Hide() { root->OnHideView(nullptr); }
    void Click() { button->_button->OnClick().Invoke(); }
    // A click answered with a fresh promise, fulfilled with the report.
    void ClickAnswered(const Updates& report) {
        // Must be in place before the click, because the click takes whatever promise the fake
        // holds at that moment. Fulfilling it afterwards makes the report arrive while the button
        // is waiting.
        ads.currencyUpdate = std::make_shared<OfferWallCurrencyPromise>();
        Click();
        ads.currencyUpdate->Fulfil(report);
    }

    ParentViewBehaviour* root = nullptr;
    OfferWallCurrencyUpdateButton* button = nullptr;
};

TEST_F(OfferWallButtonTest, AClickWaitsForTheReportAndIgnoresClicksMeanwhile) {
    Show();
    ads.currencyUpdate = std::make_shared<OfferWallCurrencyPromise>();
    Click();
    EXPECT_EQ(button->CurrentState(), BtnState::WaitingForResult);
    auto second = std::make_shared<OfferWallCurrencyPromise>();
    // After the swap the fake offers the new promise and second keeps the one already in use. A
    // button that accepted the click below would take hold of the new one.
    ads.currencyUpdate.swap(second);
    Click(); // refused: the new promise is never asked for
    ads.currencyUpdate.swap(second);
    // Swapped back, this is again the promise of the first click. Fulfilling it pays the report
    // and returns the button to Idle.
    ads.currencyUpdate->Fulfil({{"credits", 25, 25}});
    EXPECT_EQ(button->CurrentState(), BtnState::Idle);
    EXPECT_EQ(SavedGold(), 25);
    EXPECT_EQ(MirrorGold(), 25);
    // A count of 1 means that the local pointer is the sole owner, so the refused click kept no
    // reference to the new promise.
    EXPECT_EQ(second.use_count(), 1);
}

// The cases build on each other. The first pays 10 and lifts the mirror to 10, so the second, with
// the same total, has a difference of 0. Reordering them would change the results.
TEST_F(OfferWallButtonTest, TheReportDecidesTheStateAndOnlyAPaidReportIsShown) {
    struct Case {
        const char* name;
        Updates report;
        BtnState state;
        // Windows opened since the test began, not per case: the list is not cleared, so the last
        // two rows still expect the one window of the paid report.
        std::size_t windows;
    };
    button->ClaimRewardWindow = std::make_shared<WindowDefinition>();
    const Case cases[] = {
        {"paid", {{"credits", 10, 10}}, BtnState::Idle, 1},
        {"nothing new", {{"credits", 0, 10}}, BtnState::NothingNew, 1},
        {"empty", {}, BtnState::NothingNew, 1},
    };
    for (const Case& c : cases) {
        // Clicks count just in Idle, so every case starts with a fresh Show instead of the state
        // its predecessor ended in.
        Show();
        ClickAnswered(c.report);
        EXPECT_EQ(button->CurrentState(), c.state) << c.name;
        EXPECT_EQ(windows.opened.size(), c.windows) << c.name;
        Hide();
    }
    EXPECT_EQ(SavedGold(), 10);
}

TEST_F(OfferWallButtonTest, AFailedQueryOrClaimShowsFailedAndNothingElse) {
    button->ClaimRewardWindow = std::make_shared<WindowDefinition>();
    Show();
    ads.currencyUpdate = std::make_shared<OfferWallCurrencyPromise>();
    Click();
    ads.currencyUpdate->Fail("offline");
    EXPECT_EQ(button->CurrentState(), BtnState::Failed);
    Click(); // only in Idle
    EXPECT_EQ(button->CurrentState(), BtnState::Failed);

    // The claim cannot be made (no currency claimer): Failed, no window, the mirror unchanged.
    Hide();
    Show();
    // Removed before the click, so the report still yields a reward of 4 but the claim has nobody
    // to make it. The promise succeeds here, unlike in the first part, and the claim is what leads
    // to Failed.
    engine::Object::DestroyImmediate(currencyClaimer->GetSceneObject());
    ClickAnswered({{"credits", 4, 4}});
    EXPECT_EQ(button->CurrentState(), BtnState::Failed);
    EXPECT_TRUE(windows.opened.empty());
    // Zero and not -1: the mirror was created at 4 - 4 = 0. That proves the button accepted a
    // click after Hide and Show, although it had been left in Failed.
    EXPECT_EQ(MirrorGold(), 0);

    Hide();
    Show();
    // A null promise takes the button straight to Failed, with nothing to wait for.
    ads.currencyUpdate = nullptr; // no offer wall
    Click();
    EXPECT_EQ(button->CurrentState(), BtnState::Failed);
    // A value outside the enumeration is refused with an exception instead of leaving the button
    // in a state without a meaning.
    EXPECT_THROW(button->SetState(static_cast<BtnState>(9)), std::out_of_range);
}

TEST_F(OfferWallButtonTest, OpenButtonWithGraphicAlphaShowsHalfAlphaAfterAClickUntilTheNextReport) {
    engine::SceneObject* object = engine::SceneObject::Create("Open");
    object->GetTransform()->SetParent(root->GetSceneObject()->GetTransform());
    engine::Image* image = nullptr;
    engine::Button* click = nullptr;
    OpenOfferWallButton* open = nullptr;
    {
        // The image must be the button's target graphic and the action chosen before the batch
        // closes, since the alpha is checked right after the first Show.
        engine::ConstructionBatch batch;
        image = object->AddComponent<engine::Image>();
        click = object->AddComponent<engine::Button>();
        click->SetTargetGraphic(image);
        open = object->AddComponent<OpenOfferWallButton>();
        open->WhenOfferWallAvailabilityChanged =
            OpenOfferWallButton::ActionOnOfferWallAvailabilityChanged::SetGraphicAlpha;
    }
    // Set before Show, which applies the current availability. The image therefore starts at full
    // alpha.
    ads.offerWallReady = true;
    Show();
    EXPECT_FLOAT_EQ(image->GetColor().a, 1.0f);
    click->OnClick().Invoke();
    // The wall is still ready at this point, so the half alpha comes from the click alone. It
    // lasts until the advert service next reports.
    EXPECT_FLOAT_EQ(image->GetColor().a, 0.5f);
    bool visible = false;
    // The listener holds a reference to the local variable, so this signal must not be dispatched
    // once the test body has ended.
    open->SignalOfferWallVisible().AddListener(
        base::signals::Signal<bool>::Callback::FromLambda([&](bool isPlaying) { visible = isPlaying; }));
    // One dispatch has two effects: the button passes the value on through its own signal and
    // reads the availability again, which restores full alpha.
    ads.OnOfferWallVisibleChangeSignal().Dispatch(true);
    EXPECT_TRUE(visible);
    EXPECT_FLOAT_EQ(image->GetColor().a, 1.0f);
    ads.offerWallReady = false;
    // The flag and the dispatched value are both false, so the two sources agree on the wall being
    // unavailable.
    ads.OnOfferWallLoadedChangeSignal().Dispatch(false);
    EXPECT_FLOAT_EQ(image->GetColor().a, 0.5f);
}

// Each row names the one property its action may switch off while the wall is unavailable.
// DispatchEvent leaves all three on, which shows that it touches neither the button nor the
// toggle.
TEST_F(OfferWallButtonTest, OpenButtonDrivesWhatItsActionNamesAndNothingElse) {
    using Action = OpenOfferWallButton::ActionOnOfferWallAvailabilityChanged;
    // While the wall is not ready: the button interactable, its object active, the toggle on.
    struct Case {
        Action action;
        bool interactable, active, toggled;
    };
    const Case cases[] = {
        {Action::SetButtonInteractable, false, true, true},
        {Action::SetToggle, true, true, false},
        {Action::SetButtonActive, true, false, true},
        {Action::DispatchEvent, true, true, true},
    };
    for (const Case& c : cases) {
        engine::SceneObject* object = engine::SceneObject::Create("Open");
        object->GetTransform()->SetParent(root->GetSceneObject()->GetTransform());
        engine::SceneObject* buttonObject = engine::SceneObject::Create("Button");
        // The button sits on a child object, so its active flag can be read apart from the object
        // that carries the open component and the toggle.
        buttonObject->GetTransform()->SetParent(object->GetTransform());
        engine::Button* click = nullptr;
        ToggleBehaviour* toggle = nullptr;
        {
            engine::ConstructionBatch batch;
            click = buttonObject->AddComponent<engine::Button>();
            toggle = object->AddComponent<ToggleBehaviour>();
            auto* open = object->AddComponent<OpenOfferWallButton>();
            open->_button = click;
            open->_toggleableBehaviour = toggle;
            open->WhenOfferWallAvailabilityChanged = c.action;
        }
        // Turned on first, so that SetToggle has something to turn off and the other rows can show
        // that they leave it alone.
        toggle->SetState(true);
        ads.offerWallReady = false;
        Show();
        // Reads the three values anew at each call, so the same lambda serves before and after the
        // wall becomes ready.
        const auto state = [&] {
            return std::tuple{click->Interactable(), buttonObject->ActiveSelf(), toggle->State()};
        };
        EXPECT_EQ(state(), std::tuple(c.interactable, c.active, c.toggled)) << static_cast<int>(c.action);
        ads.offerWallReady = true;
        ads.OnOfferWallLoadedChangeSignal().Dispatch(true);
        EXPECT_EQ(state(), std::tuple(true, true, true)) << static_cast<int>(c.action);
        Hide();
        // Destroyed at once, so the next pass shows the root view without the open button of this
        // one.
        engine::Object::DestroyImmediate(object);
    }
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
