// The shipped play screen's reward entries: the offline earnings button shows the feature on (the
// shipped stat pays from the start) and opens its window, the stage rewards button opens the list of
// every normal world; both windows come from the shipped templates with every part wired and log no
// error. The play view's popup queue offers nothing while no claim is possible, and opens the daily
// rewards, then the offline earnings, once they are due.
#include "tests/app/ShippedGameTest.h"

#include "meta/battlepass/BattlePassBonusBankItemDisplay.h"
#include "meta/battlepass/BattlePassManager.h"
#include "meta/battlepass/BattlePassPurchaseAnimController.h"
#include "meta/battlepass/BattlePassRewardItemDisplay.h"
#include "meta/battlepass/BattlePassSO.h"
#include "meta/battlepass/BattlePassSkipTierWindowController.h"
#include "meta/battlepass/BattlePassUnlockWindowController.h"
#include "meta/battlepass/BattlePassWindowController.h"
#include "meta/battlepass/IBattlePassSeasonDefinition.h"
#include "meta/battlepass/PlayViewBattlePassDisplay.h"
#include "meta/dailyrewards/DailyRewardManager.h"
#include "meta/dailyrewards/DailyRewardsDayDisplay.h"
#include "meta/dailyrewards/DailyRewardsWindowController.h"
#include "meta/offline/OfflineEarningsManager.h"
#include "meta/offline/OfflineEarningsOpenButton.h"
#include "meta/offline/OfflineEarningsWindowController.h"
#include "meta/stagerewards/SelfScalingButton.h"
#include "meta/stagerewards/StageRewardPartDisplay.h"
#include "meta/stagerewards/StageRewardsManager.h"
#include "meta/stagerewards/StageRewardsModeSwitch.h"
#include "meta/stagerewards/StageRewardsWindowController.h"
#include "meta/stagerewards/StageRewardsWorldSeparatorDisplay.h"

#include "runs/ui/PurchaseWithIngameCurrencyButton.h"

#include "services/ads/VideoButton.h"
#include "services/analytics/AnalyticsLogImplementation.h"
#include "services/purchasing/views/IAPPurchaseButton.h"

#include "economy/ui/RewardDefinitionDisplayController.h"
#include "economy/ui/RewardInstanceDisplayController.h"

#include "economy/currencies/ICurrencyManager.h"
#include "economy/currencies/Wallet.h"
#include "economy/records/ABaseCurrencyDefinition.h"

#include "persistence/globaldata/GlobalData.h"
#include "persistence/localisation/UniversalParamProvider.h"
#include "persistence/savedata/SaveData.h"
#include "persistence/storage/DirtyFlag.h"

#include "runs/worlds/GameModeManager.h"
#include "runs/worlds/GameWorld.h"
#include "runs/worlds/GameWorldsDefinition.h"
#include "runs/worlds/WorldDifficultySetting.h"

#include "view/game/WindowProvider.h"
#include "view/states/AToggleableBehaviour.h"
#include "view/states/MultiStatePresetBehaviour.h"
#include "view/windows/IWindowManager.h"
#include "view/windows/utilities/OpenWindowButton.h"

#include "persistence/startup/Game.h"
#include "persistence/startup/LoaderSettings.h"

#include "core/services/Services.h"

#include "base/runtime/Clock.h"
#include "base/runtime/DateTime.h"
#include "base/runtime/TimeSpan.h"
#include "engine/assets/Resources.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/scenes/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RecyclingScrollList.h"
#include "engine/ui/RichTextLabel.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

class ShippedPlayRewards : public ShippedGameTest {
protected:
    ~ShippedPlayRewards() override { base::runtime::DateTime::ResetClock(); }

    void ReachThePlayScreen() {
        engine::SceneManager::LoadScene(LoaderSettings::MasterScene(), engine::LoadSceneMode::Single);
        driver.Run(120);
        Service<GameModeManager>()->SetTutorialCompleted();
        driver.Run(60);
        Game::RebootGame();
        driver.Run(2);
        ASSERT_TRUE(StepUntil("PlayScreen", 600));
        driver.Run(10);
    }

    // The lines of the data folder's analytics file that hold every one of the texts.
    std::size_t LoggedEvents(const std::vector<std::string>& texts) const {
        std::istringstream in(ReadBytes(AnalyticsLogImplementation::kFileName));
        std::size_t count = 0;
        for (std::string line; std::getline(in, line);) {
            bool all = true;
            for (const std::string& text : texts) all = all && line.find(text) != std::string::npos;
            count += all ? 1 : 0;
        }
        return count;
    }

    static std::string Problems(const engine::LogCapture& log) {
        std::string text;
        for (const engine::LogEntry& entry : log.Entries())
            if (entry.level == engine::LogLevel::Error || entry.level == engine::LogLevel::Exception)
                text += entry.message + "\n";
        return text;
    }
};

template <class T>
T* Shown() {
    for (T* found : engine::SceneObject::FindObjectsOfType<T>(false))
        if (found->GetSceneObject()->ActiveInHierarchy()) return found;
    return nullptr;
}

// The text of the label beside a parameter provider: what its term shows with the parameters given.
std::string LabelBeside(const UniversalParamProvider* provider) {
    const auto* label = provider != nullptr ? provider->GetComponent<engine::RichTextLabel>() : nullptr;
    return label != nullptr ? label->GetText() : std::string("(no label)");
}

TEST_F(ShippedPlayRewards, ThePlayScreensEntriesOpenTheOfflineEarningsAndStageRewardsWindows) {
    ReachThePlayScreen();
    engine::LogCapture log;
    EXPECT_EQ(Shown<OfflineEarningsWindowController>(), nullptr) << "nothing to claim: no popup";

    auto* open = Shown<OfflineEarningsOpenButton>();
    ASSERT_NE(open, nullptr);
    ASSERT_NE(open->buttonToggle.Get(), nullptr);
    EXPECT_TRUE(open->buttonToggle.Get()->State()) << "the shipped stat earns from the start";
    open->button.Get()->OnClick().Invoke();
    driver.Run(10);
    auto* earnings = Shown<OfflineEarningsWindowController>();
    ASSERT_NE(earnings, nullptr);
    EXPECT_NE(earnings->playtimeText.Get(), nullptr);
    EXPECT_NE(earnings->claimButtonToggle.Get(), nullptr);
    EXPECT_NE(earnings->claimButton.Get(), nullptr);
    EXPECT_NE(earnings->prizeClaimButton.Get(), nullptr);
    EXPECT_NE(earnings->PrizeInfo.Get(), nullptr);
    EXPECT_NE(earnings->rewardDisplay.Get(), nullptr);
    earnings->CloseWindow();
    driver.Run(30);
    EXPECT_EQ(Shown<OfflineEarningsWindowController>(), nullptr);

    OpenWindowButton* stageButton = nullptr;
    for (OpenWindowButton* button : engine::SceneObject::FindObjectsOfType<OpenWindowButton>(false))
        if (button->WindowDefinition && button->WindowDefinition->ID == "StageRewards") stageButton = button;
    ASSERT_NE(stageButton, nullptr);
    stageButton->OnClicked();
    driver.Run(10);
    auto* stages = Shown<StageRewardsWindowController>();
    ASSERT_NE(stages, nullptr);
    EXPECT_NE(stages->stageRewardsModeSwitch.Get(), nullptr);
    EXPECT_NE(stages->stagePartDisplayTemplate.Get(), nullptr);
    EXPECT_NE(stages->worldSeparatorDisplayTemplate.Get(), nullptr);
    EXPECT_NE(stages->returnUpButton.Get(), nullptr);
    EXPECT_NE(stages->returnDownButton.Get(), nullptr);
    EXPECT_NE(stages->globalCurrentPartDisplay.Get(), nullptr);
    EXPECT_NE(stages->currentStageText.Get(), nullptr);
    ASSERT_NE(stages->scroller.Get(), nullptr);
    const std::shared_ptr<GameWorldsDefinition> worlds = GameModeManager::Definition();
    ASSERT_NE(worlds, nullptr);
    // One header per normal world and Magic Forest's three stage rewards.
    EXPECT_EQ(stages->Items().items.size(), worlds->normalWorlds.size() + 3);
    EXPECT_FALSE(stages->scroller.Get()->ActiveCells().empty());
    stages->CloseWindow();
    driver.Run(30);
    EXPECT_EQ(Problems(log), "");
}

TEST_F(ShippedPlayRewards, TheDailyRewardsPopupOpensOnceTheFirstDayIsDueAndItsDayClaims) {
    using base::runtime::DateTime;
    using base::runtime::TimeSpan;
    const auto clock = std::make_shared<base::runtime::ManualClock>(
        DateTime(2026, 3, 2, 9, 0, 0, base::runtime::DateTimeKind::Utc), TimeSpan::FromHours(1));
    DateTime::SetClock(clock);
    ReachThePlayScreen();
    auto* rewards = Service<DailyRewardManager>();
    ASSERT_NE(rewards, nullptr);
    EXPECT_EQ(rewards->CurrentDailyRewardIndex(), 0);
    EXPECT_FALSE(rewards->CanClaimReward()) << "the first day waits 900 s";
    EXPECT_EQ(Shown<DailyRewardsWindowController>(), nullptr);

    clock->Advance(TimeSpan::FromSeconds(901));
    driver.Run(90);
    EXPECT_TRUE(Service<DailyRewardManager>()->CanClaimReward());
    engine::LogCapture log;
    Game::RebootGame();
    driver.Run(2);
    ASSERT_TRUE(StepUntil("PlayScreen", 600));
    driver.Run(30);
    auto* window = Shown<DailyRewardsWindowController>();
    ASSERT_NE(window, nullptr) << "the play view's popup opens the daily rewards";
    ASSERT_EQ(window->dayDisplays.size(), Service<DailyRewardManager>()->DailyRewards().size());
    ASSERT_NE(window->claimableToggle.Get(), nullptr);
    EXPECT_TRUE(window->claimableToggle.Get()->State());
    for (std::size_t i = 0; i < window->dayDisplays.size(); ++i) {
        DailyRewardsDayDisplay* day = window->dayDisplays[i].Get();
        ASSERT_NE(day, nullptr) << i;
        ASSERT_NE(day->multiState.Get(), nullptr) << i;
        ASSERT_NE(day->ClaimButton(), nullptr) << i;
        ASSERT_NE(day->animator.Get(), nullptr) << i;
        EXPECT_NE(day->rewardDisplay.Get(), nullptr) << i;
        EXPECT_EQ(day->multiState.Get()->CurrentState(), i == 0 ? "ReadyToClaim" : "NotClaimed") << i;
        EXPECT_EQ(day->ClaimButton()->Interactable(), i == 0) << "only today's reward takes a tap, day " << i;
    }

    auto gold = engine::Resources::Load<ABaseCurrencyDefinition>("Currencies/Gold");
    auto* currencies = Service<ICurrencyManager>();
    currencies->SetCurrency<int>(gold, 0, DirtyFlag::OnEndOfFrame);
    DailyRewardsDayDisplay* first = window->dayDisplays[0].Get();
    first->ClaimButton()->OnClick().Invoke();
    driver.Run(60);
    EXPECT_TRUE(currencies->HasEnoughCurrency<int>(gold, 500));
    EXPECT_FALSE(currencies->HasEnoughCurrency<int>(gold, 501)) << "the first day's 500 gold, once";
    EXPECT_EQ(Service<DailyRewardManager>()->CurrentDailyRewardIndex(), 1);
    EXPECT_FALSE(window->claimableToggle.Get()->State()) << "the next day waits for midnight";
    EXPECT_EQ(first->multiState.Get()->CurrentState(), "Claimed");
    EXPECT_FALSE(first->ClaimButton()->Interactable());
    EXPECT_EQ(LoggedEvents({R"("name":"rewardCollected")", R"("value":"DailyReward")"}), 1u)
        << "the data folder's analytics file records the claim once";
    EXPECT_EQ(Problems(log), "");
}

// Magic Forest's stage rewards for the rooms reached: the badge counts those that can be claimed, and a
// claim pays the reward, is recorded for the world and reaches the analytics file once.
TEST_F(ShippedPlayRewards, MagicForestsStageRewardsForTheRoomsReachedAreCountedClaimedAndRecorded) {
    ReachThePlayScreen();
    auto* stages = Service<StageRewardsManager>();
    ASSERT_NE(stages, nullptr);
    const std::shared_ptr<GameWorldsDefinition> worlds = GameModeManager::Definition();
    ASSERT_NE(worlds, nullptr);
    ASSERT_FALSE(worlds->NormalWorlds().empty());
    GameWorld& forest = *worlds->NormalWorlds().front();
    ASSERT_NE(forest.StageRewards(), nullptr);
    ASSERT_EQ(forest.StageRewards()->definitions.size(), 3u);
    EXPECT_EQ(stages->GetUnclaimedRewardCount(WorldDifficultySetting::Normal), 0);
    // Rooms 2 and 4 reached: two of the three rewards wait.
    forest.ProgressData()->SetMaxRoomReached(4);
    EXPECT_EQ(stages->GetUnclaimedRewardCount(WorldDifficultySetting::Normal), 2);

    auto gold = engine::Resources::Load<ABaseCurrencyDefinition>("Currencies/Gold");
    auto* currencies = Service<ICurrencyManager>();
    currencies->SetCurrency<int>(gold, 0, DirtyFlag::OnEndOfFrame);
    ASSERT_TRUE(stages->TryClaim(forest, forest.StageRewards()->definitions[0]));
    driver.Run(10);
    EXPECT_EQ(currencies->GetGlobalWallet()->GetCurrencyPocket<int>(gold)->Value(), 200);
    EXPECT_EQ(stages->GetUnclaimedRewardCount(WorldDifficultySetting::Normal), 1);
    EXPECT_EQ(LoggedEvents({R"("name":"rewardCollected")", R"("value":"StageChest")"}), 1u);
}

// A launch two hours after the first: the earnings started with the first launch (the shipped stat pays
// a gold a minute), the daily reward due since then opens first, and the offline earnings' popup waits
// until that window closes, then shows the two hours' gold, which its claim pays.
TEST_F(ShippedPlayRewards, TwoHoursAfterTheFirstLaunchTheOfflineEarningsFollowTheDailyRewardsWithTheGoldDue) {
    using base::runtime::DateTime;
    using base::runtime::TimeSpan;
    const auto clock = std::make_shared<base::runtime::ManualClock>(
        DateTime(2026, 3, 2, 9, 0, 0, base::runtime::DateTimeKind::Utc), TimeSpan::FromHours(1));
    DateTime::SetClock(clock);
    ReachThePlayScreen();
    auto* earnings = Service<OfflineEarningsManager>();
    ASSERT_NE(earnings, nullptr);
    EXPECT_TRUE(earnings->EarningsEnabled()) << "a new player earns offline from the start";
    EXPECT_FALSE(earnings->CanClaim()) << "the first claim waits an hour";
    EXPECT_EQ(Shown<OfflineEarningsWindowController>(), nullptr);

    clock->Advance(TimeSpan::FromHours(2));
    driver.Run(30);
    engine::LogCapture log;
    Game::RebootGame();
    driver.Run(2);
    ASSERT_TRUE(StepUntil("PlayScreen", 600));
    driver.Run(30);
    auto* daily = Shown<DailyRewardsWindowController>();
    ASSERT_NE(daily, nullptr) << "the daily rewards come first in the queue";
    EXPECT_EQ(Shown<OfflineEarningsWindowController>(), nullptr) << "the next popup waits for this one";
    daily->CloseWindow();
    driver.Run(60);
    auto* window = Shown<OfflineEarningsWindowController>();
    ASSERT_NE(window, nullptr) << "the offline earnings open once the daily rewards closed";
    ASSERT_TRUE(earnings = Service<OfflineEarningsManager>());
    EXPECT_TRUE(earnings->CanClaim());
    ASSERT_NE(window->claimButtonToggle.Get(), nullptr);
    EXPECT_TRUE(window->claimButtonToggle.Get()->State());
    auto gold = engine::Resources::Load<ABaseCurrencyDefinition>("Currencies/Gold");
    auto* currencies = Service<ICurrencyManager>();
    currencies->SetCurrency<int>(gold, 0, DirtyFlag::OnEndOfFrame);
    ASSERT_NE(window->claimButton.Get(), nullptr);
    window->claimButton.Get()->OnClick().Invoke();
    driver.Run(10);
    EXPECT_EQ(currencies->GetGlobalWallet()->GetCurrencyPocket<int>(gold)->Value(), 120)
        << "two hours at a gold a minute";
    EXPECT_FALSE(earnings->CanClaim()) << "the next claim waits an hour again";
    EXPECT_EQ(Problems(log), "");
}

// The battle pass of the universal season: on the play screen its panel says a new season began, a tap
// opens the battle-pass window with the season's tiers and its bank, and the panel then points at what
// can be claimed.
TEST_F(ShippedPlayRewards, ThePlayScreensBattlePassPanelOpensTheSeasonsWindow) {
    using base::runtime::DateTime;
    const auto clock = std::make_shared<base::runtime::ManualClock>(
        DateTime(2026, 3, 10, 12, 0, 0, base::runtime::DateTimeKind::Utc), base::runtime::TimeSpan::FromHours(1));
    DateTime::SetClock(clock);
    ReachThePlayScreen();
    engine::LogCapture log;
    auto* pass = Service<BattlePassManager>();
    ASSERT_NE(pass, nullptr);
    ASSERT_TRUE(pass->SeasonAvailable()) << "the universal season always runs";
    // Started 2026-01-05, 28 days long, counted from 1: the tenth of March is in the third season.
    EXPECT_EQ(pass->CurrentSeasonID(), "UniversalSeason3");
    EXPECT_EQ(pass->CurrentTier(), 1);
    EXPECT_EQ(pass->MaxTier(), 10);
    EXPECT_FALSE(pass->PassUnlocked());

    auto* panel = Shown<PlayViewBattlePassDisplay>();
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(panel->displayState.Get(), nullptr);
    EXPECT_EQ(panel->displayState.Get()->CurrentState(), "NewSeason");
    ASSERT_NE(panel->currentTierText.Get(), nullptr);
    EXPECT_NE(panel->rewardProgressBar.Get(), nullptr);
    EXPECT_NE(panel->rewardProgressText.Get(), nullptr);
    EXPECT_NE(panel->seasonCompletedToggle.Get(), nullptr);
    OpenWindowButton* open = panel->GetSceneObject()->GetComponent<OpenWindowButton>();
    ASSERT_NE(open, nullptr);
    open->OnClicked();
    driver.Run(10);
    auto* window = Shown<BattlePassWindowController>();
    ASSERT_NE(window, nullptr) << "the panel opens the battle-pass window";
    ASSERT_NE(window->scroller.Get(), nullptr);
    EXPECT_NE(window->currentTierText.Get(), nullptr);
    EXPECT_NE(window->rewardProgressBar.Get(), nullptr);
    EXPECT_NE(window->rewardProgressText.Get(), nullptr);
    EXPECT_NE(window->currentSeasonParamsManager.Get(), nullptr);
    EXPECT_NE(window->currentTaskParamsManager.Get(), nullptr);
    EXPECT_NE(window->seasonCompletedToggle.Get(), nullptr);
    // The title and the task show the season and its kill target, not their parameters' names.
    EXPECT_EQ(LabelBeside(window->currentSeasonParamsManager.Get()),
              "Season " + std::to_string(pass->CurrentSeasonIndex()));
    EXPECT_EQ(LabelBeside(window->currentTaskParamsManager.Get()),
              "Kill " + std::to_string(pass->CurrentTargetKilledEnemies()) + " enemies");
    ASSERT_NE(window->purchaseButtonRoot.Get(), nullptr);
    EXPECT_TRUE(window->purchaseButtonRoot.Get()->ActiveInHierarchy()) << "offered while the pass is not bought";
    // A header, the ten tiers and the bank.
    EXPECT_EQ(window->Items().size(), 12u);
    EXPECT_FALSE(window->scroller.Get()->ActiveCells().empty());
    // Before the purchase every pass reward is locked.
    for (BattlePassRewardItemDisplay* tier :
         engine::SceneObject::FindObjectsOfType<BattlePassRewardItemDisplay>(false)) {
        if (!tier->GetSceneObject()->ActiveInHierarchy()) continue;
        ASSERT_NE(tier->passRewardState.Get(), nullptr);
        EXPECT_EQ(tier->passRewardState.Get()->CurrentState(), "Locked");
        ASSERT_NE(tier->freeRewardState.Get(), nullptr);
        ASSERT_NE(tier->freeClaimButton.Get(), nullptr);
    }
    EXPECT_TRUE(pass->HasSeenLatestSeason());
    window->CloseWindow();
    driver.Run(30);
    EXPECT_EQ(Shown<BattlePassWindowController>(), nullptr);
    // Seen now: the panel points at the first tier's free reward, claimable from the start.
    EXPECT_EQ(panel->displayState.Get()->CurrentState(), "ClaimReward");
    EXPECT_EQ(Problems(log), "");
}

// The universal season running out on the device clock: the season timer hands over to the next
// season, whose progress starts afresh, and the panel says a new season began until the window is
// opened.
TEST_F(ShippedPlayRewards, PastTheSeasonsEndTheNextSeasonStartsAfreshAndThePanelAnnouncesIt) {
    using base::runtime::DateTime;
    const auto clock = std::make_shared<base::runtime::ManualClock>(
        DateTime(2026, 3, 10, 12, 0, 0, base::runtime::DateTimeKind::Utc), base::runtime::TimeSpan::FromHours(1));
    DateTime::SetClock(clock);
    ReachThePlayScreen();
    auto* pass = Service<BattlePassManager>();
    ASSERT_NE(pass, nullptr);
    ASSERT_EQ(pass->CurrentSeasonID(), "UniversalSeason3");
    pass->SetCurrentTier(3);
    SaveData::BattlePass()->SetCurrentKilledEnemies(5);
    pass->SetHasSeenLatestSeason(true);
    auto* panel = Shown<PlayViewBattlePassDisplay>();
    ASSERT_NE(panel, nullptr);
    EXPECT_NE(panel->displayState.Get()->CurrentState(), "NewSeason");
    engine::LogCapture log;

    ASSERT_NE(pass->CurrentSeason(), nullptr);
    const base::runtime::TimeSpan left = pass->CurrentSeason()->ExpirationDate() - DateTime::Now();
    clock->Advance(left - base::runtime::TimeSpan::FromSeconds(1));
    driver.Run(90);
    EXPECT_EQ(pass->CurrentSeasonID(), "UniversalSeason3") << "one second before its end the season runs";
    clock->Advance(base::runtime::TimeSpan::FromSeconds(2));
    driver.Run(90);
    EXPECT_EQ(pass->CurrentSeasonID(), "UniversalSeason4");
    EXPECT_EQ(pass->CurrentTier(), 1);
    EXPECT_EQ(pass->CurrentKilledEnemies(), 0);
    EXPECT_FALSE(pass->HasSeenLatestSeason());
    EXPECT_EQ(panel->displayState.Get()->CurrentState(), "NewSeason");
    panel->GetSceneObject()->GetComponent<OpenWindowButton>()->OnClicked();
    driver.Run(10);
    ASSERT_NE(Shown<BattlePassWindowController>(), nullptr);
    Shown<BattlePassWindowController>()->CloseWindow();
    driver.Run(30);
    EXPECT_EQ(panel->displayState.Get()->CurrentState(), "ClaimReward");
    EXPECT_EQ(Problems(log), "");
}

// A tier skipped from the battle-pass window: its skip button opens the skip window, whose button costs
// the season's skip price; paying it spends the diamonds, gains one tier and closes the window. At the
// last tier the window's button cannot be pressed.
TEST_F(ShippedPlayRewards, TheBattlePassWindowsSkipButtonSellsOneTierForTheSkipPrice) {
    ReachThePlayScreen();
    engine::LogCapture log;
    auto* pass = Service<BattlePassManager>();
    ASSERT_NE(pass, nullptr);
    ASSERT_TRUE(pass->SeasonAvailable());
    const auto diamond = engine::Resources::Load<ABaseCurrencyDefinition>("Currencies/Diamond");
    auto* gems = Service<ICurrencyManager>()->GetGlobalWallet()->GetCurrencyPocket<int>(diamond);
    ASSERT_NE(gems, nullptr);
    gems->Set(100);
    ASSERT_EQ(pass->SkipTierPrice().Value(), 30);
    const int tier = pass->CurrentTier();
    ASSERT_LT(tier, pass->MaxTier());

    Service<IWindowManager>()->OpenWindowOnRoot(
        engine::Resources::Load<WindowDefinition>("Windows/Definitions/BattlePass"), ObjectValue());
    driver.Run(10);
    auto* window = Shown<BattlePassWindowController>();
    ASSERT_NE(window, nullptr);
    OpenWindowButton* skipButton = nullptr;
    for (OpenWindowButton* button : window->GetSceneObject()->GetComponentsInChildren<OpenWindowButton>())
        if (button->WindowDefinition && button->WindowDefinition->ID == "BattlePassSkipTier") skipButton = button;
    ASSERT_NE(skipButton, nullptr) << "the battle-pass window offers the skip";
    skipButton->OnClicked();
    driver.Run(10);
    auto* skip = Shown<BattlePassSkipTierWindowController>();
    ASSERT_NE(skip, nullptr);
    PurchaseWithIngameCurrencyButton* buy = skip->purchaseButton.Get();
    ASSERT_NE(buy, nullptr);
    ASSERT_NE(buy->PurchaseButton(), nullptr);
    ASSERT_NE(buy->_costDisplay.Get(), nullptr);
    ASSERT_NE(buy->PurchaseCost(), nullptr);
    EXPECT_EQ(buy->PurchaseCost()->CurrencyDefinition(), diamond);
    EXPECT_EQ(buy->PurchaseCost()->GetValue<int>(), 30);
    EXPECT_TRUE(buy->PurchaseButton()->Interactable());
    buy->PurchaseButton()->OnClick().Invoke();
    driver.Run(30);
    EXPECT_EQ(gems->Value(), 70);
    EXPECT_EQ(pass->CurrentTier(), tier + 1);
    EXPECT_EQ(Shown<BattlePassSkipTierWindowController>(), nullptr) << "the window closes after the skip";
    ASSERT_NE(Shown<BattlePassWindowController>(), nullptr) << "the battle-pass window stays behind it";

    // At the last tier the window opens with its button off: it never skips into the bonus tiers.
    pass->SetCurrentTier(pass->MaxTier());
    skipButton->OnClicked();
    driver.Run(10);
    skip = Shown<BattlePassSkipTierWindowController>();
    ASSERT_NE(skip, nullptr);
    EXPECT_FALSE(skip->purchaseButton.Get()->PurchaseButton()->Interactable());
    EXPECT_EQ(Problems(log), "");
}

// The pass bought from its unlock window through the store: the season's pass is held, the celebration
// plays, the battle-pass window opens behind and the unlock window closes a second later.
TEST_F(ShippedPlayRewards, TheUnlockWindowSellsThePassThroughTheStore) {
    ReachThePlayScreen();
    engine::LogCapture log;
    auto* pass = Service<BattlePassManager>();
    ASSERT_NE(pass, nullptr);
    ASSERT_TRUE(pass->SeasonAvailable());
    const std::shared_ptr<WindowProvider> catalogue = GlobalData::Get<WindowProvider>();
    ASSERT_NE(catalogue->BattlePassUnlockPopup(), nullptr);
    Service<IWindowManager>()->OpenWindowOnRoot(catalogue->BattlePassUnlockPopup(), ObjectValue());
    driver.Run(10);
    auto* unlock = Shown<BattlePassUnlockWindowController>();
    ASSERT_NE(unlock, nullptr);
    ASSERT_NE(unlock->animControllerTemplate.Get(), nullptr);
    ASSERT_NE(unlock->battlePassWindow, nullptr);
    EXPECT_EQ(LabelBeside(unlock->currentSeasonParamsManager.Get()),
              "Season " + std::to_string(pass->CurrentSeasonIndex()) + " pass");
    auto* buy = unlock->GetSceneObject()->GetComponentInChildren<IAPPurchaseButton>();
    ASSERT_NE(buy, nullptr);
    EXPECT_EQ(buy->ProductID().ID, "battle_pass");
    ASSERT_NE(buy->Button.Get(), nullptr);
    buy->Button.Get()->OnClick().Invoke();
    driver.Run(5);
    EXPECT_TRUE(pass->PassUnlocked());
    EXPECT_NE(Shown<BattlePassWindowController>(), nullptr) << "the battle-pass window opens behind";
    EXPECT_NE(Shown<BattlePassPurchaseAnimController>(), nullptr) << "the celebration plays";
    EXPECT_NE(Shown<BattlePassUnlockWindowController>(), nullptr);
    driver.Run(90);
    EXPECT_EQ(Shown<BattlePassUnlockWindowController>(), nullptr) << "closed a second after the purchase";
    EXPECT_EQ(Problems(log), "");
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
