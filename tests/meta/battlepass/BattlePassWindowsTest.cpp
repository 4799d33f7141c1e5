/*
 * Drives the battle pass window, the tier skip and unlock windows, the play view panel and the
 * popup against a manager loaded by BattlePassWorld, then checks the texts, states, claims and
 * events that result. The first fixture builds the window from bare scene objects, and the second
 * derives from it to add the popup's conditions. The window tests load the manager, build the
 * window and then open it, since the window reads its rows from the loaded season. Tests change
 * state through the manager, a button or a signal, and read it back from the window's item data or
 * from live list cells.
 */
#include "meta/battlepass/BattlePassBonusBankItemDisplay.h"
#include "meta/battlepass/BattlePassItemDisplay.h"
#include "meta/battlepass/BattlePassPurchaseAnimController.h"
#include "meta/battlepass/BattlePassRewardItemDisplay.h"
#include "meta/battlepass/BattlePassSkipTierWindowController.h"
#include "meta/battlepass/BattlePassUnlockWindowController.h"
#include "meta/battlepass/BattlePassWindowController.h"
#include "meta/battlepass/BattlePassWindowPopup.h"
#include "meta/battlepass/PlayViewBattlePassDisplay.h"

#include "tests/engine/ui/UiTest.h"
#include "tests/meta/battlepass/BattlePassWorld.h"

#include "runs/ui/PurchaseWithIngameCurrencyButton.h"
#include "runs/worlds/GameModeManager.h"
#include "runs/worlds/GameWorld.h"
#include "runs/worlds/GameWorldsDefinition.h"

#include "view/hub/WindowExtensions.h"
#include "view/states/AToggleableBehaviour.h"
#include "view/states/MultiStatePresetBehaviour.h"
#include "view/states/ToggleBehaviour.h"
#include "view/views/ViewIdentifier.h"

#include "persistence/localisation/UniversalParamProvider.h"
#include "persistence/savedata/RunDataSO.h"

#include "engine/render/Animator.h"
#include "engine/render/AnimatorController.h"
#include "engine/render/ParticleSystem.h"
#include "engine/templates/Instantiate.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RecyclingScrollList.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/ScrollRect.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using Ui = engine::test::UiTest;
using State = BattlePassRewardState;

// A toggle with nothing to switch: it only keeps its state.
using PlainToggle = ToggleBehaviour;

// An empty optional is unequal to any text, so if the holder gives no value the EXPECT_EQ fails as
// an ordinary mismatch.
std::optional<std::string> Param(UniversalParamProvider* holder, const char* name) {
    return holder->GetParameterValue(name);
}

// The battle pass window with its three cell templates, the texts and toggles, in a list 300 high.
class BattlePassWindowsTest : public BattlePassWorld {
protected:
    // Builds the list, then the three templates, then the window that points to them. The window
    // object stays inactive until its last field is set, so nothing that runs on activation meets
    // an unset field. The templates hang from the canvas, not from the window, and stay inactive
    // themselves, so showing the window does not show them as extra rows.
    void BuildWindow() {
        engine::SceneObject* root = Ui::NewCanvas("Canvas")->GetSceneObject();
        engine::SceneObject* object = Ui::NewUiObject("Window", root);
        object->SetActive(false);
        // The view is deliberately shorter than the rows. Spacing aside, three tiers give 40 + 3 *
        // 100 + 120 = 460 of content against 300 of view, so the bank row, which begins at 340, is
        // out of sight when the list stands at the top.
        engine::SceneObject* view = Ui::NewImage("View", object, {0, 0, 200, 300})->GetSceneObject();
        engine::SceneObject* content = Ui::NewUiObject("Content", view);
        auto* scroll = view->AddComponent<engine::ScrollRect>();
        scroll->SetContent(Ui::RectOf(content));
        scroll->SetHorizontal(false);
        list = view->AddComponent<engine::RecyclingScrollList>();
        list->SetScrollRect(scroll);

        engine::SceneObject* header = Ui::Place(Ui::NewUiObject("Header", root), {0, 0, 200, 40});
        auto* headerCell = header->AddComponent<BattlePassItemDisplay>();
        header->SetActive(false);
        engine::SceneObject* tier = Ui::Place(Ui::NewUiObject("Tier", root), {0, 0, 200, 100});
        auto* tierCell = tier->AddComponent<BattlePassRewardItemDisplay>();
        tierCell->freeClaimButton = Ui::NewButton("Free", tier, {0, 0, 50, 50});
        tierCell->passClaimButton = Ui::NewButton("Pass", tier, {100, 0, 50, 50});
        tierCell->freeRewardState = Ui::NewUiObject("FreeState", tier)->AddComponent<MultiStatePresetBehaviour>();
        tierCell->passRewardState = Ui::NewUiObject("PassState", tier)->AddComponent<MultiStatePresetBehaviour>();
        tierCell->tierText = tier->AddComponent<engine::RichTextLabel>();
        tierCell->currentTierDisplay = Ui::NewUiObject("Marker", tier);
        tierCell->activeTierToggle = tier->AddComponent<PlainToggle>();
        tier->SetActive(false);
        engine::SceneObject* bank = Ui::Place(Ui::NewUiObject("Bank", root), {0, 0, 200, 120});
        auto* bankCell = bank->AddComponent<BattlePassBonusBankItemDisplay>();
        bankCell->mainState = Ui::NewUiObject("Main", bank)->AddComponent<MultiStatePresetBehaviour>();
        bankCell->disabledState = Ui::NewUiObject("Disabled", bank)->AddComponent<MultiStatePresetBehaviour>();
        bankCell->claimState = bank->AddComponent<PlainToggle>();
        bankCell->descParams = bank->AddComponent<UniversalParamProvider>();
        bankCell->materialAmount = Ui::NewUiObject("Amount", bank)->AddComponent<engine::RichTextLabel>();
        bankCell->maxTierText = Ui::NewUiObject("MaxTier", bank)->AddComponent<engine::RichTextLabel>();
        bankCell->claimButton = Ui::NewButton("Claim", bank, {0, 0, 50, 50});
        bank->SetActive(false);

        window = object->AddComponent<BattlePassWindowController>();
        window->scroller = list;
        window->headerTemplate = headerCell;
        window->tierTemplate = tierCell;
        window->bonusBankTemplate = bankCell;
        window->currentTierText = Ui::NewUiObject("TierText", object)->AddComponent<engine::RichTextLabel>();
        window->rewardProgressText = Ui::NewUiObject("Progress", object)->AddComponent<engine::RichTextLabel>();
        window->rewardProgressBar = Ui::NewImage("Bar", object, {0, 0, 100, 10});
        window->currentSeasonParamsManager = Ui::NewUiObject("Season", object)->AddComponent<UniversalParamProvider>();
        window->currentTaskParamsManager = Ui::NewUiObject("Task", object)->AddComponent<UniversalParamProvider>();
        window->purchaseButtonRoot = Ui::NewUiObject("Purchase", object);
        window->seasonCompletedToggle = object->AddComponent<PlainToggle>();
        object->SetActive(true);
    }
    // Goes through the window's two stages in order, preparing and then showing. It bypasses the
    // window service, so opening the battle pass itself adds no entry to windows.opened and a test
    // can count the windows that a claim opens. Tests call it again to make the window read
    // changed state.
    void Open() {
        window->PrepareToOpenWindow(ObjectValue());
        window->ShowWindowInternal();
    }
    // Row 0 is the header, so a tier's number is also its index. The reference cast throws
    // std::bad_cast if the row is not a tier, as with 0 or the bank's index. Call it again after a
    // change instead of keeping the reference, because the window may have rebuilt its items.
    const BattlePassRewardItemData& Tier(int tier) const {
        return dynamic_cast<const BattlePassRewardItemData&>(*window->Items()[static_cast<std::size_t>(tier)]);
    }
    // Finds the live cell that shows a data row. The result is null when no active cell shows that
    // row, for example because it is scrolled out of view, and also when the cell is not a T, so
    // callers assert it before use.
    template <class T>
    T* CellOf(int dataIndex) const {
        for (engine::RecyclingScrollListCell* cell : list->ActiveCells())
            if (cell->DataIndex() == dataIndex) return dynamic_cast<T*>(cell);
        return nullptr;
    }
    // Every reached tier's rewards marked claimed, both tracks.
    void ClaimAllUpTo(int last) {
        // The marks are set without regard to the current tier: the list test passes 30 while the
        // player stands at tier 5. Tiers count from 1, and last is included.
        for (int tier = 1; tier <= last; ++tier) {
            manager->SetTierRewardClaimed(tier, PremiumRewardType::Free, true);
            manager->SetTierRewardClaimed(tier, PremiumRewardType::Pass, true);
        }
    }

    // Both stay null until BuildWindow runs. The scene owns the components, so the fixture never
    // deletes them.
    engine::RecyclingScrollList* list = nullptr;
    BattlePassWindowController* window = nullptr;
};

// Progress is measured against the next tier's need: at tier 2 the target is the 300 kills of tier
// 3, so 70 kills fill 70 / 300 of the bar.
TEST_F(BattlePassWindowsTest, TheWindowShowsProgressAndLocksThePassTrackUntilItIsBought) {
    Load();
    manager->SetCurrentTier(2);
    Room(70);
    BuildWindow();
    Open();
    EXPECT_TRUE(manager->HasSeenLatestSeason());
    EXPECT_EQ(window->rewardProgressText->GetText(), "70 / 300");
    EXPECT_FLOAT_EQ(window->rewardProgressBar->FillAmount(), 70.0f / 300.0f);
    EXPECT_EQ(Param(window->currentTaskParamsManager.Get(), "KillTargetParam"), "300");
    EXPECT_EQ(Param(window->currentSeasonParamsManager.Get(), "SeasonNumParam"), "0");
    EXPECT_EQ(window->currentTierText->GetText(), "2");
    ASSERT_EQ(window->Items().size(), 5u) << "header, three tiers, bank";
    // Standing at tier 2 means tiers 1 and 2 are reached, and tier 3 stays locked while its kills
    // are being collected. The pass track is locked for all three because the pass is not bought,
    // whatever tier is reached.
    EXPECT_EQ(Tier(1).FreeRewardState, State::ReadyToClaim);
    EXPECT_EQ(Tier(3).FreeRewardState, State::Locked);
    for (int tier = 1; tier <= 3; ++tier) EXPECT_EQ(Tier(tier).PassRewardState, State::Locked) << tier;
    EXPECT_TRUE(window->purchaseButtonRoot->ActiveSelf());
    // The list opens at the first reward that can be claimed, here the free one of tier 1, and not
    // at the current tier 2.
    EXPECT_EQ(window->CurrentDisplayIndex(), 1);

    // Bought while the window is open and without a second Open, so the checks below also show
    // that the window refreshes itself on a purchase.
    ASSERT_TRUE(manager->TryPurchaseCurrentSeason());
    EXPECT_EQ(Tier(1).PassRewardState, State::ReadyToClaim);
    EXPECT_EQ(Tier(2).PassRewardState, State::ReadyToClaim);
    EXPECT_EQ(Tier(3).PassRewardState, State::Locked);
    EXPECT_FALSE(window->purchaseButtonRoot->ActiveSelf());
    // The checks so far read item data. These read the live cell, to show that the data reached
    // the state object, the button and the text, and that the marker is on for the current tier.
    auto* cell = CellOf<BattlePassRewardItemDisplay>(2);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->passRewardState->CurrentState(), "ReadyToClaim");
    EXPECT_TRUE(cell->passClaimButton->Interactable());
    EXPECT_EQ(cell->tierText->GetText(), "2");
    EXPECT_TRUE(cell->currentTierDisplay->ActiveSelf());
}

TEST_F(BattlePassWindowsTest, ANewSeasonWhileTheWindowIsOpenRefreshesItAndCountsAsSeen) {
    Load();
    ASSERT_TRUE(manager->TryPurchaseCurrentSeason());
    manager->SetCurrentTier(3);
    BuildWindow();
    Open();
    EXPECT_EQ(Tier(3).FreeRewardState, State::ReadyToClaim);
    // The clock starts on 2 March and the season runs 14 days from 1 March, so 13 days later it is
    // 15 March, the very moment the first season ends. Seasons are numbered from 0, which makes
    // the next one UniversalSeason1.
    clock->Advance(TimeSpan::FromDays(13));
    driver.Step();
    driver.Step();
    ASSERT_EQ(manager->CurrentSeasonID(), "UniversalSeason1");
    EXPECT_TRUE(manager->HasSeenLatestSeason());
    // Tier 3 was claimable in the old season. Locked here means that the tier reached did not
    // carry over and that the open window has dropped its old rows.
    EXPECT_EQ(Tier(3).FreeRewardState, State::Locked);
    EXPECT_EQ(Tier(1).PassRewardState, State::Locked) << "the new season's pass is not bought";
    EXPECT_TRUE(window->purchaseButtonRoot->ActiveSelf());
    manager->SkipTier();
    EXPECT_EQ(Tier(2).FreeRewardState, State::ReadyToClaim) << "a new tier refreshes it";
    // Hidden, it no longer follows the service.
    window->HideWindowInternal();
    // Were the window still listening, tier 3 would turn to ReadyToClaim. The item keeps the state
    // it had when the window was hidden.
    manager->SetCurrentTier(3);
    EXPECT_EQ(Tier(3).FreeRewardState, State::Locked);
}

TEST_F(BattlePassWindowsTest, TheListOpensAtTheFirstTierToClaimElseTheCurrentOneElseTheBank) {
    // The layout is replaced before Load, as the manager takes its season from it there. Thirty
    // tiers of height 100 far exceed the view of 300, so the opening position matters.
    universal->definition.tierDefinitions.clear();
    for (int tier = 1; tier <= 30; ++tier)
        universal->definition.tierDefinitions.emplace_back(tier, std::make_shared<LeafDefinition>("f"),
                                                           std::make_shared<LeafDefinition>("p"), 10);
    Load();
    ASSERT_TRUE(manager->TryPurchaseCurrentSeason());
    BuildWindow();
    struct Case {
        int tier;
        int unclaimedPassTier; // 0: everything reached is claimed
        int index;
    };
    // With the header at index 0 and tiers at 1 to 30, the bank has index 31. At tier 5 an
    // unclaimed pass reward of tier 2 gives index 2, and with everything claimed the list opens at
    // 5. Tier 30 is the last ordinary tier and still opens at itself, while 31 lies past it and
    // opens at the bank.
    for (const Case& c : std::vector<Case>{{5, 2, 2}, {5, 0, 5}, {30, 0, 30}, {31, 0, 31}}) {
        manager->SetCurrentTier(c.tier);
        // Marks everything claimed before the next line takes one mark away. This also clears what
        // the case before left behind: tier 2 is unclaimed in the first case and must not draw the
        // second one back to index 2.
        ClaimAllUpTo(30);
        if (c.unclaimedPassTier > 0) manager->SetTierRewardClaimed(c.unclaimedPassTier, PremiumRewardType::Pass, false);
        Open();
        EXPECT_EQ(window->CurrentDisplayIndex(), c.index) << c.tier << " " << c.unclaimedPassTier;
    }
    EXPECT_NE(dynamic_cast<const BattlePassBonusBankItemData*>(window->Items()[31].get()), nullptr);
}

TEST_F(BattlePassWindowsTest, AGrantedClaimIsMarkedReportedAndShown) {
    Load();
    BuildWindow();
    Open();
    std::vector<int> signalled;
    manager->RewardClaimed.AddListener(decltype(manager->RewardClaimed)::Callback::FromLambda(
        [&](PremiumRewardType, int tier) { signalled.push_back(tier); }));
    auto* cell = CellOf<BattlePassRewardItemDisplay>(1);
    ASSERT_NE(cell, nullptr);
    ASSERT_TRUE(cell->freeClaimButton->Interactable());
    // Pressing the button of the live cell, instead of calling the window, also tests the link
    // from cell to window. That one press must run the whole chain: the claimer grants the reward,
    // the manager marks it and signals, the claim window opens and the event is recorded. The free
    // track needs no pass, so nothing is bought here.
    cell->freeClaimButton->OnClick().Invoke();
    EXPECT_TRUE(manager->GetTierRewardClaimed(1, PremiumRewardType::Free));
    EXPECT_EQ(signalled, std::vector<int>{1});
    ASSERT_EQ(claimer.claimed.size(), 1u);
    EXPECT_EQ(claimer.claimed[0], "free1");
    ASSERT_EQ(windows.opened.size(), 1u);
    EXPECT_EQ(windows.opened[0].definition, claimWindow);
    ASSERT_EQ(tracked.size(), 1u);
    // The report carries the instance granted, not a second roll.
    const auto* shown = windows.opened[0].context.As<std::shared_ptr<IRewardInstance>>();
    // The pointer is null if the context holds some other type. Shared pointers compare by
    // address, so the next check demands the very same instance and not merely an equal amount.
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(tracked[0].RewardAmount, *shown);
    EXPECT_EQ(tracked[0].Tier, "1");
    EXPECT_EQ(tracked[0].EType, EventBattlePass::EventType::Claim);
    EXPECT_EQ(Tier(1).FreeRewardState, State::Claimed);
    // Claimed once only.
    window->RewardClicked(manager->GetTierDefinition(1), PremiumRewardType::Free);
    EXPECT_EQ(claimer.claimed.size(), 1u);
}

TEST_F(BattlePassWindowsTest, ARefusedClaimLeavesTheRewardToClaim) {
    Load();
    // With the pass bought and tier 1 reached, the pass reward is claimable, so a claim that fails
    // below can be put down to the claimer and not to a locked track.
    ASSERT_TRUE(manager->TryPurchaseCurrentSeason());
    BuildWindow();
    Open();
    int signalled = 0;
    manager->RewardClaimed.AddListener(
        decltype(manager->RewardClaimed)::Callback::FromLambda([&](PremiumRewardType, int) { ++signalled; }));
    // One of the two flags is on in each pass: first the claimer refuses, then it fails silently.
    // Both must end the same way, with the reward unmarked and nothing signalled, recorded or
    // opened.
    for (bool silentFails : {false, true}) {
        claimer.refuse = !silentFails;
        claimer.failSilently = silentFails;
        window->RewardClicked(manager->GetTierDefinition(1), PremiumRewardType::Pass);
        EXPECT_FALSE(manager->GetTierRewardClaimed(1, PremiumRewardType::Pass)) << silentFails;
    }
    EXPECT_EQ(signalled, 0);
    EXPECT_TRUE(tracked.empty());
    EXPECT_TRUE(windows.opened.empty());
    EXPECT_EQ(Tier(1).PassRewardState, State::ReadyToClaim);
    // A tier not reached is never claimed.
    claimer.refuse = claimer.failSilently = false;
    // The claimer would now grant what it is asked for, so its empty list shows that it was not
    // asked. The player stands at tier 1, which leaves tier 2 locked even on the free track.
    window->RewardClicked(manager->GetTierDefinition(2), PremiumRewardType::Free);
    EXPECT_FALSE(manager->GetTierRewardClaimed(2, PremiumRewardType::Free));
    EXPECT_TRUE(claimer.claimed.empty());
}

TEST_F(BattlePassWindowsTest, TheBankCellFollowsThePassAndTheTiers) {
    universal->definition.bonusBankRewardMaterialAmount = 75;
    Load();
    BuildWindow();
    struct Case {
        bool pass;
        int tier;
        const char* main;
        const char* disabled; // checked only when the main state is Disabled
    };
    // The season ends at tier 5, three ordinary tiers plus two bonus ones. A missing pass is
    // reported even with all ordinary tiers done, and with the pass the bank is enabled from tier
    // 3 and completed at 5. The case without the pass must stay first, because a pass once bought
    // remains for all later cases.
    const std::vector<Case> cases = {
        {false, 3, "Disabled", "PassNotPurchased"},
        {true, 2, "Disabled", "TiersNotCompleted"},
        {true, 3, "Enabled", nullptr},
        {true, 4, "Enabled", nullptr},
        {true, 5, "Completed", nullptr},
    };
    for (const Case& c : cases) {
        if (c.pass) manager->TryPurchaseCurrentSeason();
        manager->SetCurrentTier(c.tier);
        Open();
        // The bank is row 4, after the header and three tiers. It has to be scrolled into view
        // first, or the list may have no live cell for it and CellOf would return null.
        list->JumpToDataIndex(4, 0, 0, true, 0);
        auto* bank = CellOf<BattlePassBonusBankItemDisplay>(4);
        ASSERT_NE(bank, nullptr);
        auto* main = dynamic_cast<MultiStatePresetBehaviour*>(bank->mainState.Get());
        EXPECT_EQ(main->CurrentState(), c.main) << c.pass << c.tier;
        if (c.disabled) {
            auto* disabled = dynamic_cast<MultiStatePresetBehaviour*>(bank->disabledState.Get());
            EXPECT_EQ(disabled->CurrentState(), c.disabled) << c.tier;
        }
        // Without the pass the season is complete at tier 3, the last ordinary one. With it the
        // bonus tiers count too, so tier 4 leaves the toggle off and tier 5 turns it on.
        EXPECT_EQ(window->seasonCompletedToggle->State(), c.pass ? c.tier >= 5 : c.tier >= 3) << c.tier;
    }
    // Written straight into the save, so the cell has to pick it up on the next Open. The buffer
    // of 100 differs from the 75 paid per bonus tier, which keeps the two texts below from being
    // mistaken for each other: the description names 75, the amount shows x100.
    Save().SetBonusBankBuffer(100);
    Open();
    list->JumpToDataIndex(4, 0, 0, true, 0);
    auto* bank = CellOf<BattlePassBonusBankItemDisplay>(4);
    ASSERT_NE(bank, nullptr);
    EXPECT_EQ(Param(bank->descParams.Get(), "BPBankRewardAmount"), "75");
    // The two limits differ: the description names the 3 ordinary tiers, while maxTierText counts
    // the 2 bonus ones.
    EXPECT_EQ(Param(bank->descParams.Get(), "BPMaxTier"), "3");
    EXPECT_EQ(Param(bank->descParams.Get(), "BPKillTarget"), "500");
    EXPECT_EQ(bank->maxTierText->GetText(), "2");
    EXPECT_EQ(bank->materialAmount->GetText(), "x100");
    EXPECT_TRUE(bank->claimButton->Interactable());
    // One claim pays out the whole buffer as a single reward and leaves 0. Gems is the sole
    // currency in the bank's list, so the reward's name is fixed and can be compared as text.
    bank->claimButton->OnClick().Invoke();
    EXPECT_EQ(manager->BonusBankBuffer(), 0);
    ASSERT_EQ(claimer.claimed.size(), 1u);
    EXPECT_EQ(claimer.claimed[0], "Gems 100");
}

TEST_F(BattlePassWindowsTest, WithNoTargetTheBarIsFull) {
    Load();
    // Tier 3 is the last tier open without the pass, so there is no next need and the target is 0.
    // Dividing 40 kills by 0 would give no usable fill, so the bar has to show full.
    manager->SetCurrentTier(3);
    Room(40);
    BuildWindow();
    Open();
    EXPECT_EQ(window->rewardProgressText->GetText(), "40 / 0");
    EXPECT_FLOAT_EQ(window->rewardProgressBar->FillAmount(), 1.0f);
}

TEST_F(BattlePassWindowsTest, TheSkipWindowChargesThePriceAndSkipsOneTierBelowTheLast) {
    Load();
    engine::SceneObject* object = Ui::NewUiObject("Skip", Ui::NewCanvas("Canvas")->GetSceneObject());
    object->SetActive(false);
    auto* button = object->AddComponent<PurchaseWithIngameCurrencyButton>();
    button->_purchaseButton = Ui::NewButton("Buy", object, {0, 0, 50, 50});
    auto* skip = object->AddComponent<BattlePassSkipTierWindowController>();
    skip->purchaseButton = button;
    object->SetActive(true);
    int closes = 0;
    skip->OnCloseRequestSignal()->AddListener(BaseWindowController::CloseRequestSignal::Callback::FromLambda(
        [&](bool, ObjectValue, WindowDetail::ClosedCallback) { ++closes; }));
    // Preparing the window puts the skip price on the button. The 30 gems come from the
    // skipTierPrice that Load sets, and the button can be pressed because tier 1 is below the last
    // tier, 3.
    skip->PrepareToOpenWindow(ObjectValue());
    const auto cost = button->PurchaseCost();
    ASSERT_NE(cost, nullptr);
    EXPECT_EQ(cost->CurrencyDefinition(), gems);
    EXPECT_EQ(cost->GetFormattedValue(false), "30");
    EXPECT_TRUE(button->PurchaseButton()->Interactable());
    // The success signal is raised by hand in place of a press and a payment, so the test covers
    // what follows a purchase: the tier goes from 1 to 2 and one close is requested.
    button->SignalOnPurchaseSuccess().Dispatch();
    EXPECT_EQ(manager->CurrentTier(), 2);
    EXPECT_EQ(closes, 1);
    button->SignalOnPurchaseSuccess().Dispatch();
    EXPECT_EQ(manager->CurrentTier(), 2) << "one skip per opening";

    // The pass is bought so that bonus tiers exist beyond tier 3. Without it, staying at 3 would
    // prove little, as there would be nowhere further to go.
    ASSERT_TRUE(manager->TryPurchaseCurrentSeason());
    manager->SetCurrentTier(3);
    skip->PrepareToOpenWindow(ObjectValue());
    EXPECT_FALSE(button->PurchaseButton()->Interactable());
    button->SignalOnPurchaseSuccess().Dispatch();
    EXPECT_EQ(manager->CurrentTier(), 3) << "never into the bonus tiers";
}

TEST_F(BattlePassWindowsTest, ThePanelShowsWaitingNewClaimAndProgress) {
    engine::SceneObject* object = Ui::NewUiObject("Panel", Ui::NewCanvas("Canvas")->GetSceneObject());
    object->SetActive(false);
    auto* panel = object->AddComponent<PlayViewBattlePassDisplay>();
    panel->displayState = object->AddComponent<MultiStatePresetBehaviour>();
    panel->seasonCompletedToggle = object->AddComponent<PlainToggle>();
    panel->rewardProgressText = Ui::NewUiObject("Progress", object)->AddComponent<engine::RichTextLabel>();
    object->SetActive(true);
    // The fetch is left unfinished, so there is a manager but no season yet. The empty callback is
    // there because finishFetch can be given only after it.
    Load([](BattlePassManager&) {}, false);
    // The panel became active before the manager was made, so it is refreshed by hand once. The
    // next two changes of state must arrive without a call.
    panel->Refresh();
    EXPECT_EQ(panel->displayState->CurrentState(), "WaitForSeason");
    RemoteConfigFetcher::FinishWithoutFetch(); // the season starts: the panel follows it
    EXPECT_EQ(panel->displayState->CurrentState(), "NewSeason");
    BuildWindow();
    // Tier 1 is reached from the start and its free reward waits, yet the panel showed NewSeason:
    // an unseen season comes before a claimable reward. Once the season is seen, the reward shows
    // through.
    Open(); // the window counts the season as seen, and the panel follows at once
    EXPECT_EQ(panel->displayState->CurrentState(), "ClaimReward");
    ClaimAllUpTo(1);
    panel->Refresh();
    EXPECT_EQ(panel->displayState->CurrentState(), "SeasonProgress");
    // The player is at tier 1 with no kills, and the target is the 200 of tier 2.
    EXPECT_EQ(panel->rewardProgressText->GetText(), "0 / 200");
    // A holder's indicator turns on one bonus tier before the last.
    ASSERT_TRUE(manager->TryPurchaseCurrentSeason());
    manager->SetCurrentBonusBankTier(1);
    panel->Refresh();
    EXPECT_TRUE(panel->seasonCompletedToggle->State());
}

TEST_F(BattlePassWindowsTest, TheUnlockWindowCelebratesAPurchaseAndClosesASecondLater) {
    Load();
    engine::SceneObject* canvas = Ui::NewCanvas("Canvas")->GetSceneObject();
    engine::SceneObject* effects = Ui::NewUiObject("Effects", canvas);
    auto* particles = effects->AddComponent<engine::ParticleSystem>();
    // Stopped and cleared first, so that playing later can be put down to the celebration.
    particles->Stop(true, engine::ParticleSystemStopBehavior::StopEmittingAndClear);
    engine::SceneObject* celebration = Ui::NewUiObject("Celebration", canvas);
    auto* animation = celebration->AddComponent<BattlePassPurchaseAnimController>();
    auto* animator = celebration->AddComponent<engine::Animator>();
    auto controller = engine::Asset::CreateInstance<engine::AnimatorController>();
    controller->AddParameter(BattlePassPurchaseAnimController::UnlockTrigger,
                             engine::AnimatorControllerParameterType::Trigger);
    animator->SetController(controller);
    animation->animator = animator;
    // The particle system lies outside the celebration object, so the copy made on a purchase
    // plays this same system. That lets the test watch it here, even after the copy is destroyed.
    animation->particle = particles;
    engine::SceneObject* object = Ui::NewUiObject("Unlock", canvas);
    object->SetActive(false);
    auto* unlock = object->AddComponent<BattlePassUnlockWindowController>();
    unlock->currentSeasonParamsManager = object->AddComponent<UniversalParamProvider>();
    unlock->animControllerTemplate = animation;
    engine::SceneObject* effectRoot = Ui::NewUiObject("EffectRoot", object);
    unlock->animControllerRoot = effectRoot->GetTransform();
    unlock->OpeningSound = "Fanfare";
    object->SetActive(true);
    // Its designer data, the window base's included, survives a copy.
    auto* pooled = engine::Instantiate(unlock);
    ASSERT_NE(pooled, nullptr);
    EXPECT_EQ(pooled->OpeningSound, "Fanfare");
    // Destroyed at once, so that one unlock window is left for the rest of the test.
    engine::Object::DestroyImmediate(pooled->GetSceneObject());
    int closes = 0;
    unlock->OnCloseRequestSignal()->AddListener(BaseWindowController::CloseRequestSignal::Callback::FromLambda(
        [&](bool, ObjectValue, WindowDetail::ClosedCallback) { ++closes; }));
    unlock->PrepareToOpenWindow(ObjectValue());
    EXPECT_EQ(Param(unlock->currentSeasonParamsManager.Get(), "SeasonNumParam"), "0");
    // The window has to be shown before the purchase, since it reacts to the purchase while it is
    // open. The copy appears under the root within the purchase call itself, with no step needed.
    unlock->ShowWindowInternal();
    ASSERT_TRUE(manager->TryPurchaseCurrentSeason());
    ASSERT_EQ(effectRoot->GetTransform()->ChildCount(), 1u);
    engine::SceneObject* copy = effectRoot->GetTransform()->GetChild(0)->GetSceneObject();
    auto* played = copy->GetComponent<BattlePassPurchaseAnimController>();
    ASSERT_NE(played, nullptr);
    EXPECT_TRUE(played->animator->GetBool(BattlePassPurchaseAnimController::UnlockTrigger));
    EXPECT_FALSE(animation->animator->GetBool(BattlePassPurchaseAnimController::UnlockTrigger)) << "the template";
    // The raw pointer dangles once the celebration is destroyed, so its life is followed through a
    // reference that can be asked whether the object still exists.
    const engine::Ref<engine::SceneObject> copyRef(copy);
    // A step is 0.02 s. These 45 steps reach 0.9 s, 10 more reach 1.1 s, just past the close, and
    // 460 more reach 10.3 s. The particles start later than 1.1 s, after the close request.
    driver.Run(45); // 0.9 s
    EXPECT_EQ(closes, 0);
    driver.Run(10);
    EXPECT_EQ(closes, 1) << "closed a second after the purchase";
    EXPECT_TRUE(copyRef.IsAlive());
    EXPECT_FALSE(particles->IsPlaying());
    driver.Run(460); // past 10 s
    EXPECT_FALSE(copyRef.IsAlive()) << "the celebration is gone after its lifetime";
    EXPECT_TRUE(particles->IsPlaying());
    // Hidden, it no longer listens.
    unlock->HideWindowInternal();
    manager->TryPurchaseCurrentSeason();
    EXPECT_EQ(effectRoot->GetTransform()->ChildCount(), 0u);
}

// The popup's conditions: the play view shown, 3 runs started, no pass, no running timer and room 20 of
// the default normal world.
class BattlePassPopupTest : public BattlePassWindowsTest {
protected:
    // Sets up a state in which the popup may open, so that a test can break one condition at a
    // time. The world data is registered before the loading routine starts, and a step runs before
    // the world's progress is set.
    BattlePassPopupTest() {
        popupWindow = engine::Asset::CreateInstance<WindowDefinition>();
        auto catalogue = engine::Asset::CreateInstance<WindowProvider>();
        auto set = [&](const char* name, auto& field) {
            if constexpr (std::is_same_v<std::decay_t<decltype(field)>, WindowProvider::Definition>)
                if (std::string(name) == "BattlePassUnlockPopup") field = popupWindow;
        };
        catalogue->Fields(set);
        GlobalData::RegisterData<WindowProvider>(catalogue);
        hub = engine::SceneObject::Create("Hub")->AddComponent<WindowExtensions>();
        RegisterService<WindowExtensions>(hub);
        hub->playViewIdentifier = std::make_shared<ViewIdentifier>();
        hub->playViewIdentifier->SetIsVisible(true);
        world = engine::Asset::CreateInstance<GameWorldNormal>();
        auto worlds = engine::Asset::CreateInstance<GameWorldsDefinition>();
        worlds->normalWorlds = {world};
        worlds->allWorlds = {world};
        GlobalData::RegisterData<GameWorldsDefinition>(worlds);
        auto* modes = engine::SceneObject::Create("Worlds")->AddComponent<GameModeManager>();
        modes->_DestroyProtectionType = DestroyProtectionType::None;
        modes->StartRoutine(modes->LoadingRoutine());
        driver.Step();
        // Both values are the lowest that pass: room 19 or 2 started runs keeps the popup closed.
        world->ProgressData()->SetMaxRoomReached(20);
        SaveData::CurrentRunData()->SetRunStartCount(3);
        Load();
        popup = std::make_shared<BattlePassWindowPopup>();
        windows.giveRecords = true;
    }
    // Runs before the base destructor, which resets the engine world, so the hub is taken out of
    // the registry while its component still exists.
    ~BattlePassPopupTest() override { UnregisterService<WindowExtensions>(hub); }

    std::shared_ptr<WindowDefinition> popupWindow;
    WindowExtensions* hub = nullptr;
    std::shared_ptr<GameWorld> world;
    std::shared_ptr<BattlePassWindowPopup> popup;
};

TEST_F(BattlePassPopupTest, EachConditionKeepsThePopupClosed) {
    // Each entry breaks one condition and leaves the others met, so a refusal can be traced to it.
    // The names serve as failure messages, and "timer running" is also compared below.
    const std::vector<std::pair<const char*, std::function<void()>>> blockers = {
        {"play view hidden", [&] { hub->playViewIdentifier->SetIsVisible(false); }},
        {"2 runs", [&] { SaveData::CurrentRunData()->SetRunStartCount(2); }},
        {"pass bought", [&] { manager->TryPurchaseCurrentSeason(); }},
        {"timer running", [&] { Service<ITimerManager>()->CreateTimer(BattlePassWindowPopup::POPUP_TIMER_ID, 60.0f); }},
        {"room 19", [&] { world->ProgressData()->SetMaxRoomReached(19); }},
    };
    for (const auto& [name, block] : blockers) {
        // A popup object opens once at most, so each case gets its own and cannot be refused for
        // an earlier one's sake.
        auto fresh = std::make_shared<BattlePassWindowPopup>();
        // Taken before the blocker runs, to show that a refused attempt does not start the
        // six-hour wait. The timer case is left out of that check because its blocker creates the
        // timer itself.
        const bool timerBefore = Service<ITimerManager>()->IsTimerDefined(BattlePassWindowPopup::POPUP_TIMER_ID);
        block();
        EXPECT_FALSE(fresh->TryOpenWindow()) << name;
        EXPECT_TRUE(windows.opened.empty()) << name;
        if (std::string(name) != "timer running") {
            EXPECT_EQ(Service<ITimerManager>()->IsTimerDefined(BattlePassWindowPopup::POPUP_TIMER_ID), timerBefore)
                << name;
        }
        // Undo.
        hub->playViewIdentifier->SetIsVisible(true);
        SaveData::CurrentRunData()->SetRunStartCount(3);
        SaveData::BattlePass()->ClearPurchases();
        Service<ITimerManager>()->RemoveTimer(BattlePassWindowPopup::POPUP_TIMER_ID);
        world->ProgressData()->SetMaxRoomReached(20);
    }
}

TEST_F(BattlePassPopupTest, ItOpensOncePerLaunchAndOncePerSixHours) {
    EXPECT_TRUE(popup->TryOpenWindow());
    ASSERT_EQ(windows.opened.size(), 1u);
    EXPECT_EQ(windows.opened[0].definition, popupWindow);
    TimeSpan left;
    ASSERT_TRUE(Service<ITimerManager>()->GetRemainingTimeSpan(BattlePassWindowPopup::POPUP_TIMER_ID, left));
    EXPECT_NEAR(left.TotalHours(), 6, 0.01);
    // Seven hours outlast the six-hour timer, so the second refusal comes from the popup object
    // itself and not from the timer.
    clock->Advance(TimeSpan::FromHours(7));
    driver.Step();
    EXPECT_FALSE(popup->TryOpenWindow()) << "once per launch";
    // A new launch (a new task) waits for the timer.
    Service<ITimerManager>()->CreateTimer(BattlePassWindowPopup::POPUP_TIMER_ID, TimeSpan::FromHours(6));
    auto next = std::make_shared<BattlePassWindowPopup>();
    EXPECT_FALSE(next->TryOpenWindow());
    clock->Advance(TimeSpan::FromHours(6));
    driver.Step();
    // The refusal above did not use up the new object's single opening: after exactly six hours,
    // and a step for the timer service to notice, the same object opens.
    EXPECT_TRUE(next->TryOpenWindow());
    EXPECT_EQ(windows.opened.size(), 2u);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
