// The shipped play screen as a player who finished the tutorial sees it: the chapter carousel lists
// both normal worlds and the placeholder, the centred world is previewed with the play button, the
// locked second world and the placeholder hide it, the hard switch waits for hard mode, the normal
// background shows and the profile keeps its placeholder name. The new chapter window lists the second
// world's skills. A player one run short gets the energy window, which refills for gems.
#include "tests/app/ShippedGameTest.h"

#include "menus/play/ChapterItemDisplay.h"
#include "menus/play/ChapterScrollView.h"
#include "menus/play/ChapterViewController.h"
#include "menus/play/HardModeBackgroundFader.h"
#include "menus/play/HardModeSwitch.h"
#include "menus/play/NewChapterContext.h"
#include "menus/play/NewChapterWindowController.h"
#include "menus/play/ProfileDisplay.h"
#include "menus/play/StartRunButton.h"
#include "menus/windows/DailyRewardsController.h"
#include "menus/windows/EnergyWindowController.h"

#include "services/ads/VideoButton.h"

#include "economy/currencies/ACurrencyPocketOf.h"
#include "economy/currencies/ICurrencyManager.h"
#include "economy/currencies/Wallet.h"
#include "economy/records/ABaseCurrencyDefinition.h"

#include "runs/skills/SkillDisplayController.h"
#include "runs/ui/PlayerLevelDisplayController.h"
#include "runs/ui/PurchaseWithIngameCurrencyButton.h"
#include "runs/worlds/GameModeManager.h"
#include "runs/worlds/GameWorld.h"
#include "runs/worlds/GameWorldsDefinition.h"

#include "view/game/WindowProvider.h"
#include "view/states/AToggleableBehaviour.h"
#include "view/windows/WindowDefinition.h"
#include "view/windows/WindowManager.h"

#include "persistence/globaldata/GlobalData.h"
#include "persistence/savedata/AppDataSO.h"
#include "persistence/savedata/SaveData.h"
#include "persistence/startup/Game.h"
#include "persistence/startup/LoaderSettings.h"

#include "core/services/Services.h"

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/scenes/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CarouselScroller.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

template <class T>
T* Shown() {
    for (T* found : engine::SceneObject::FindObjectsOfType<T>(false))
        if (found->GetSceneObject()->ActiveInHierarchy()) return found;
    return nullptr;
}

class ShippedPlayScreen : public ShippedGameTest {
protected:
    void ReachThePlayScreen() {
        engine::SceneManager::LoadScene(LoaderSettings::MasterScene(), engine::LoadSceneMode::Single);
        driver.Run(120);
        ASSERT_NE(Service<GameModeManager>(), nullptr);
        Service<GameModeManager>()->SetTutorialCompleted();
        driver.Run(60);
        Game::RebootGame();
        driver.Run(2);
        ASSERT_TRUE(StepUntil("PlayScreen", 600));
        driver.Run(30);
    }

    // A finger drag of that many pixels across the carousel, then its snap.
    void Drag(engine::CarouselScroller& scroller, float pixels) {
        engine::PointerEventData data(nullptr);
        scroller.OnBeginDrag(data);
        data.SetDelta({pixels, 0.0f});
        scroller.OnDrag(data);
        scroller.OnEndDrag(data);
        driver.Run(30);
    }

    static std::string Problems(const engine::LogCapture& log) {
        std::string text;
        for (const engine::LogEntry& entry : log.Entries())
            if (entry.level == engine::LogLevel::Error || entry.level == engine::LogLevel::Exception ||
                entry.level == engine::LogLevel::Warning)
                text += entry.message + "\n";
        return text;
    }
};

TEST_F(ShippedPlayScreen, TheCarouselPreviewsMagicForestAndHidesThePlayButtonOnTheLockedWorldAndThePlaceholder) {
    ReachThePlayScreen();
    engine::LogCapture log;
    auto* chapters = Shown<ChapterViewController>();
    ASSERT_NE(chapters, nullptr);
    ChapterScrollView* view = chapters->scrollView.Get();
    ASSERT_NE(view, nullptr);
    StartRunButton* start = chapters->startRunButton.Get();
    ASSERT_NE(start, nullptr);
    ASSERT_NE(chapters->chapterNameText.Get(), nullptr);
    ASSERT_NE(chapters->currentStageText.Get(), nullptr);
    ASSERT_NE(chapters->stageProgressBar.Get(), nullptr);
    ASSERT_NE(chapters->titleContentTransform.Get(), nullptr);

    const std::shared_ptr<GameWorldsDefinition> worlds = GameModeManager::Definition();
    ASSERT_NE(worlds, nullptr);
    ASSERT_EQ(worlds->normalWorlds.size(), 2u);
    ASSERT_EQ(view->ItemCount(), 3);
    EXPECT_EQ(view->Items()[0].World, worlds->normalWorlds[0]);
    EXPECT_EQ(view->Items()[1].World, worlds->normalWorlds[1]);
    EXPECT_FALSE(view->Items()[2].HasWorld());
    ASSERT_NE(view->scroller.Get(), nullptr);
    EXPECT_EQ(view->scroller.Get()->TotalCount(), 3);

    // Centred: Magic Forest, unlocked and not yet played.
    EXPECT_EQ(view->CurrentCell(), 0);
    EXPECT_EQ(chapters->chapterNameText.Get()->GetText(), "0. Magic Forest");
    EXPECT_EQ(chapters->currentStageText.Get()->GetText(), "0/5");
    EXPECT_TRUE(start->CurrentState());
    EXPECT_EQ(chapters->titleContentTransform.Get()->LocalScale().x, 1.0f);
    ChapterItemDisplay* forestCard = view->CellOf(0);
    ASSERT_NE(forestCard, nullptr);
    ASSERT_NE(forestCard->unlockedWorldToggle.Get(), nullptr);
    EXPECT_TRUE(forestCard->unlockedWorldToggle.Get()->State());
    ChapterItemDisplay* hollowCard = view->CellOf(1);
    ASSERT_NE(hollowCard, nullptr) << "the neighbour card is out of view";
    EXPECT_FALSE(hollowCard->unlockedWorldToggle.Get()->State());
    ASSERT_NE(forestCard->unknownWorldToggle.Get(), nullptr);
    EXPECT_FALSE(forestCard->unknownWorldToggle.Get()->State());

    // The locked second world: its name and progress, no play button, Magic Forest stays the next run's.
    // One card to the left is a drag of one cell's width to the left.
    const float cell = view->scroller.Get()->cellSize;
    Drag(*view->scroller.Get(), -cell * 1.2f);
    EXPECT_EQ(view->CurrentCell(), 1);
    EXPECT_EQ(chapters->chapterNameText.Get()->GetText(), "1. Amber Hollow");
    EXPECT_EQ(chapters->currentStageText.Get()->GetText(), "0/5");
    EXPECT_FALSE(start->CurrentState());
    EXPECT_EQ(Service<GameModeManager>()->GetCurrentWorld(), worlds->normalWorlds[0]);

    // The placeholder hides the title and keeps the world.
    Drag(*view->scroller.Get(), -cell * 0.8f);
    EXPECT_EQ(view->CurrentCell(), 2);
    EXPECT_EQ(chapters->titleContentTransform.Get()->LocalScale().x, 0.0f);
    EXPECT_FALSE(start->CurrentState());
    ASSERT_NE(view->CellOf(2), nullptr);
    EXPECT_TRUE(view->CellOf(2)->unknownWorldToggle.Get()->State());
    EXPECT_EQ(Service<GameModeManager>()->GetCurrentWorld(), worlds->normalWorlds[0]);

    // Back on Magic Forest the button returns.
    Drag(*view->scroller.Get(), cell * 2.0f);
    EXPECT_EQ(view->CurrentCell(), 0);
    EXPECT_TRUE(start->CurrentState());
    EXPECT_EQ(Problems(log), "");
}

TEST_F(ShippedPlayScreen, TheHardSwitchWaitsForHardModeTheNormalBackgroundShowsAndTheProfileKeepsItsPlaceholder) {
    ReachThePlayScreen();
    engine::LogCapture log;
    auto* toggle = Shown<HardModeSwitch>();
    ASSERT_NE(toggle, nullptr);
    ASSERT_NE(toggle->contentRoot.Get(), nullptr);
    ASSERT_NE(toggle->switchButton.Get(), nullptr);
    EXPECT_FALSE(Service<GameModeManager>()->HardModeUnlocked());
    EXPECT_FALSE(toggle->contentRoot.Get()->ActiveSelf());

    auto* fader = Shown<HardModeBackgroundFader>();
    ASSERT_NE(fader, nullptr);
    ASSERT_NE(fader->normalModeBackground.Get(), nullptr);
    ASSERT_NE(fader->hardModeBackground.Get(), nullptr);
    EXPECT_TRUE(fader->normalModeBackground.Get()->GetSceneObject()->ActiveSelf());
    EXPECT_EQ(fader->normalModeBackground.Get()->Alpha(), 1.0f);
    EXPECT_FALSE(fader->hardModeBackground.Get()->GetSceneObject()->ActiveSelf());

    auto* profile = Shown<ProfileDisplay>();
    ASSERT_NE(profile, nullptr);
    ASSERT_NE(profile->UserName.Get(), nullptr);
    ASSERT_NE(profile->ProgressFill.Get(), nullptr);
    ASSERT_NE(profile->ClickOnButton.Get(), nullptr);
    ASSERT_NE(profile->playerLevel.Get(), nullptr);
    ASSERT_NE(profile->playerLevel.Get()->levelText.Get(), nullptr);
    // A new player is named by the localisation's default name.
    ASSERT_FALSE(SaveData::AppData()->PlayerName().empty());
    EXPECT_EQ(profile->UserName.Get()->GetText(), SaveData::AppData()->PlayerName());
    EXPECT_EQ(profile->playerLevel.Get()->levelText.Get()->GetText(), "1");

    // Unlocking hard mode shows the switch without reopening the screen.
    Service<GameModeManager>()->UnlockAllWorldsPermanently();
    Service<GameModeManager>()->WorldDataChanged().Dispatch();
    driver.Run(2);
    EXPECT_TRUE(toggle->contentRoot.Get()->ActiveSelf());
    EXPECT_EQ(Problems(log), "");
}

TEST_F(ShippedPlayScreen, TheNewChapterWindowNamesTheSecondWorldAndShowsOneCardPerUnlockedSkill) {
    ReachThePlayScreen();
    engine::LogCapture log;
    const std::shared_ptr<GameWorldsDefinition> worlds = GameModeManager::Definition();
    ASSERT_NE(worlds, nullptr);
    ASSERT_EQ(worlds->normalWorlds.size(), 2u);
    const std::shared_ptr<GameWorld> hollow = worlds->normalWorlds[1];
    ASSERT_EQ(hollow->UnlockedSkills().size(), 2u);
    auto* windows = Service<WindowManager>();
    ASSERT_NE(windows, nullptr);
    const std::shared_ptr<WindowProvider> provider = GlobalData::Get<WindowProvider>();
    ASSERT_NE(provider, nullptr);
    windows->OpenWindowOnRoot(provider->NewChapter(), ObjectValue::Of(NewChapterContext(hollow)));
    driver.Run(30);
    auto* window = Shown<NewChapterWindowController>();
    ASSERT_NE(window, nullptr);
    ASSERT_NE(window->chapterName.Get(), nullptr);
    EXPECT_EQ(window->chapterName.Get()->GetText(), "1. Amber Hollow");
    engine::Transform* skills = window->newSkillsRoot.Get();
    ASSERT_NE(skills, nullptr);
    ASSERT_EQ(skills->ChildCount(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        const auto* card = skills->GetChild(i)->GetSceneObject()->GetComponent<SkillDisplayController>();
        ASSERT_NE(card, nullptr) << i;
        EXPECT_EQ(card->CurrentSkill(), hollow->UnlockedSkills()[i]) << i;
    }
    EXPECT_EQ(Service<GameModeManager>()->GetCurrentWorld(), hollow);

    ASSERT_NE(window->close.Get(), nullptr);
    window->close.Get()->OnClick().Invoke();
    driver.Run(30);
    EXPECT_EQ(Shown<NewChapterWindowController>(), nullptr);
    EXPECT_EQ(Problems(log), "");
}

ACurrencyPocketOf<int>* Pocket(const char* path) {
    const auto currency = engine::Resources::Load<ABaseCurrencyDefinition>(path);
    return currency ? Service<ICurrencyManager>()->GetGlobalWallet()->GetCurrencyPocket<int>(currency) : nullptr;
}

// One energy short of a normal run: the press spends nothing and opens the energy window with the
// shipped prices; the gem refill spends 20 gems for 20 energy and closes it. No adverts are left to a
// new player, so the video refill is not offered.
TEST_F(ShippedPlayScreen, APlayerOneEnergyShortGetsTheEnergyWindowAndRefillsForGems) {
    ReachThePlayScreen();
    engine::LogCapture log;
    ACurrencyPocketOf<int>* energy = Pocket("Currencies/Energy");
    ACurrencyPocketOf<int>* gems = Pocket("Currencies/Diamond");
    ASSERT_NE(energy, nullptr);
    ASSERT_NE(gems, nullptr);
    energy->Set(4);
    gems->Set(25);
    auto* start = Shown<StartRunButton>();
    ASSERT_NE(start, nullptr);
    start->Button()->OnClick().Invoke();
    driver.Run(30);
    EXPECT_EQ(energy->Value(), 4);
    EXPECT_TRUE(ScreenShown("PlayScreen"));
    auto* window = Shown<EnergyWindowController>();
    ASSERT_NE(window, nullptr);
    ASSERT_NE(window->gemsRewardAmountText.Get(), nullptr);
    ASSERT_NE(window->adRewardAmountText.Get(), nullptr);
    ASSERT_NE(window->adsLeftText.Get(), nullptr);
    ASSERT_NE(window->adPurchaseAvailableToggle.Get(), nullptr);
    ASSERT_NE(window->adButton.Get(), nullptr);
    EXPECT_EQ(window->gemsRewardAmountText.Get()->GetText(), "20");
    EXPECT_EQ(window->adRewardAmountText.Get()->GetText(), "10");
    EXPECT_EQ(window->adsLeftText.Get()->GetText(), "0");
    EXPECT_FALSE(window->adPurchaseAvailableToggle.Get()->State());

    PurchaseWithIngameCurrencyButton* refill = window->diamondBuyButton.Get();
    ASSERT_NE(refill, nullptr);
    ASSERT_NE(refill->_purchaseButton.Get(), nullptr);
    refill->_purchaseButton.Get()->OnClick().Invoke();
    driver.Run(30);
    EXPECT_EQ(gems->Value(), 5);
    EXPECT_EQ(energy->Value(), 24);
    EXPECT_EQ(Shown<EnergyWindowController>(), nullptr);
    EXPECT_EQ(Problems(log), "");
}

// The video-doubling daily rewards window from its shipped template: both buttons a moment after
// opening (a new player's videos are on), the back key leaves it open, its close button closes it.
TEST_F(ShippedPlayScreen, TheDailyRewardsVideoWindowShowsItsButtonsAfterAMomentAndClosesFromItsCloseButton) {
    ReachThePlayScreen();
    engine::LogCapture log;
    auto* windows = Service<WindowManager>();
    ASSERT_NE(windows, nullptr);
    const auto definition = engine::Resources::Load<WindowDefinition>("Windows/Definitions/DailyRewardsVideo");
    ASSERT_NE(definition, nullptr);
    windows->OpenWindowOnRoot(definition, ObjectValue());
    driver.Run(2);
    auto* window = Shown<DailyRewardsController>();
    ASSERT_NE(window, nullptr);
    ASSERT_NE(window->ClaimButton.Get(), nullptr);
    ASSERT_NE(window->VideoButton.Get(), nullptr);
    ASSERT_NE(window->CloseButton.Get(), nullptr);
    ASSERT_NE(window->LoadingPopUp.Get(), nullptr);
    EXPECT_FALSE(window->ClaimButton.Get()->GetSceneObject()->ActiveSelf());
    driver.Run(60);
    EXPECT_TRUE(window->ClaimButton.Get()->GetSceneObject()->ActiveSelf());
    EXPECT_TRUE(window->VideoButton.Get()->GetSceneObject()->ActiveSelf());
    window->HandleBackKeyPress();
    driver.Run(30);
    EXPECT_NE(Shown<DailyRewardsController>(), nullptr);
    window->CloseButton.Get()->OnClick().Invoke();
    driver.Run(30);
    EXPECT_EQ(Shown<DailyRewardsController>(), nullptr);
    EXPECT_EQ(Problems(log), "");
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
