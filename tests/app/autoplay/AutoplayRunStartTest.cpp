// The scripted player asked to start its runs: once the tutorial is done it presses Play itself and
// pays the run's energy; one run short it gets the energy window, buys the gem refill when its gems pay
// for it and plays, else closes the window and stays on the play screen.
#include "tests/app/autoplay/AutoplayGame.h"

#include "menus/play/ChapterScrollView.h"
#include "menus/play/ChapterViewController.h"
#include "menus/play/StartRunButton.h"

#include "meta/battlepass/PlayViewBattlePassDisplay.h"

#include "economy/currencies/ACurrencyPocketOf.h"
#include "economy/currencies/ICurrencyManager.h"
#include "economy/currencies/Wallet.h"
#include "economy/records/ABaseCurrencyDefinition.h"

#include "runs/run/GameLevelManager.h"
#include "runs/worlds/GameModeManager.h"
#include "runs/worlds/GameWorld.h"
#include "runs/worlds/GameWorldsDefinition.h"
#include "runs/worlds/WorldDifficultySetting.h"

#include "combat/units/APlayer.h"
#include "combat/units/DamagableUnit.h"
#include "combat/units/RunResultType.h"

#include "core/services/Services.h"

#include "engine/assets/Resources.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/CarouselScroller.h"
#include "engine/ui/PointerEventData.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace quarnis::autoplay::test {
namespace QUARNIS_FILE_SCOPE {

constexpr int kSecond = 60;

AutoplayGame::Options PressingPlay() {
    AutoplayGame::Options options;
    options.player.startRuns = true;
    return options;
}

ACurrencyPocketOf<int>* Pocket(const char* path) {
    const auto currency = engine::Resources::Load<ABaseCurrencyDefinition>(path);
    ICurrencyManager* currencies = Service<ICurrencyManager>();
    return currency && currencies ? currencies->GetGlobalWallet()->GetCurrencyPocket<int>(currency) : nullptr;
}

TEST(AutoplayRunStart, AfterTheTutorialThePlayerPressesPlayItselfAndPaysFiveOfItsTwentyEnergy) {
    AutoplayGame game(PressingPlay());
    game.ReachPlayScreenAfterTutorial();
    ACurrencyPocketOf<int>* energy = Pocket("Currencies/Energy");
    ASSERT_NE(energy, nullptr);
    EXPECT_EQ(energy->Value(), 20);
    const std::size_t roomsBefore = game.Rooms().size();
    // The play screen settles first, so that its popups come before the press.
    game.RunUntil([] { return false; }, kSecond / 2);
    EXPECT_EQ(game.Player().Runs().Presses(), 0) << "pressed before the play screen settled";
    ASSERT_TRUE(game.RunUntil([&] { return game.Rooms().size() > roomsBefore; }, 30 * kSecond))
        << "the player did not start a run";
    EXPECT_EQ(game.Player().Runs().Presses(), 1);
    EXPECT_EQ(Pocket("Currencies/Energy")->Value(), 15);
    EXPECT_EQ(game.Rooms()[roomsBefore].variant, "Worlds/MagicForest/Variants/MagicForest_Start");
    EXPECT_EQ(game.Opened("EnergyWindowController"), 0);
}

ChapterViewController* ShownChapters() {
    for (ChapterViewController* found : engine::SceneObject::FindObjectsOfType<ChapterViewController>())
        if (found->GetSceneObject()->ActiveInHierarchy()) return found;
    return nullptr;
}

// The chapter option: the carousel left on the placeholder shows no Play button; the player's finger
// drags it back to Magic Forest, and only then does it press Play, into Magic Forest's first room.
TEST(AutoplayRunStart, TheChapterOptionDragsTheCarouselToMagicForestBeforeItPressesPlay) {
    AutoplayGame::Options options = PressingPlay();
    options.player.chapter = 0;
    AutoplayGame game(options);
    game.ReachPlayScreenAfterTutorial();
    // Its look into the shop first: coming back shows the carousel anew, which would undo the drag below.
    ASSERT_TRUE(
        game.RunUntil([&] { return !game.Player().Shop().Pending() && game.Shows("PlayScreen"); }, 30 * kSecond));
    ChapterViewController* chapters = ShownChapters();
    ASSERT_NE(chapters, nullptr);
    ChapterScrollView* view = chapters->scrollView.Get();
    ASSERT_NE(view, nullptr);
    engine::CarouselScroller* scroller = view->scroller.Get();
    ASSERT_NE(scroller, nullptr);
    ASSERT_EQ(view->ItemCount(), 3);
    engine::PointerEventData drag(nullptr);
    scroller->OnBeginDrag(drag);
    drag.SetDelta({-2.0f * scroller->cellSize, 0.0f});
    scroller->OnDrag(drag);
    scroller->OnEndDrag(drag);
    game.RunUntil([] { return false; }, kSecond / 2);
    ASSERT_EQ(view->CurrentCell(), 2);
    ASSERT_NE(chapters->startRunButton.Get(), nullptr);
    EXPECT_FALSE(chapters->startRunButton.Get()->CurrentState()) << "the placeholder shows a Play button";

    const std::size_t roomsBefore = game.Rooms().size();
    ASSERT_TRUE(game.RunUntil([&] { return game.Rooms().size() > roomsBefore; }, 30 * kSecond))
        << "no run started; the carousel is at cell " << view->CurrentCell();
    EXPECT_GE(game.Player().Chapter().Drags(), 1);
    EXPECT_EQ(game.Player().Runs().Presses(), 1);
    EXPECT_EQ(game.Rooms()[roomsBefore].variant, "Worlds/MagicForest/Variants/MagicForest_Start");
}

// A play screen without one of the glance's entries (here the battle-pass panel) skips that window:
// the glance ends after the other two, and Play is pressed.
TEST(AutoplayRunStart, AGlanceWhoseEntryIsMissingSkipsThatWindowAndPlayIsStillPressed) {
    AutoplayGame::Options options = PressingPlay();
    options.player.glanceAtWindows = true;
    AutoplayGame game(options);
    game.ReachPlayScreenAfterTutorial();
    int hidden = 0;
    for (PlayViewBattlePassDisplay* panel : engine::SceneObject::FindObjectsOfType<PlayViewBattlePassDisplay>()) {
        panel->GetSceneObject()->SetActive(false);
        ++hidden;
    }
    ASSERT_EQ(hidden, 1);
    const std::size_t roomsBefore = game.Rooms().size();
    ASSERT_TRUE(game.RunUntil([&] { return game.Rooms().size() > roomsBefore; }, 60 * kSecond))
        << "the glance held the run back; it opened " << game.Player().Glance().Opened() << " windows";
    EXPECT_FALSE(game.Player().Glance().Pending());
    EXPECT_EQ(game.Player().Glance().Opened(), 2);
}

struct DifficultyCase {
    const char* name;
    bool hardUnlocked;
    // Whether the run is the hard world's and the switch was tapped for it.
    bool hard;
};

class AutoplayDifficulty : public ::testing::TestWithParam<DifficultyCase> {};

// The difficulty option: with hard mode unlocked the player taps the play screen's switch once and
// then presses Play, into Magic Forest Hard for its price of 10 energy; while hard mode is locked the
// switch is hidden and it plays Magic Forest as before.
TEST_P(AutoplayDifficulty, TheHardOptionTapsTheSwitchWhenItShowsBeforeItPressesPlay) {
    const DifficultyCase& c = GetParam();
    AutoplayGame::Options options = PressingPlay();
    options.player.difficulty = WorldDifficultySetting::Hard;
    AutoplayGame game(options);
    game.ReachPlayScreenAfterTutorial();
    GameModeManager* worlds = Service<GameModeManager>();
    ASSERT_NE(worlds, nullptr);
    if (c.hardUnlocked) {
        worlds->UnlockAllWorldsPermanently();
        worlds->WorldDataChanged().Dispatch();
    }
    ASSERT_EQ(worlds->HardModeUnlocked(), c.hardUnlocked);
    EXPECT_EQ(worlds->CurrentWorldDifficultySetting(), WorldDifficultySetting::Normal);
    const std::size_t roomsBefore = game.Rooms().size();
    ASSERT_TRUE(game.RunUntil([&] { return game.Rooms().size() > roomsBefore; }, 30 * kSecond))
        << "the player did not start a run";
    const std::shared_ptr<GameWorldsDefinition> definition = GameModeManager::Definition();
    ASSERT_NE(definition, nullptr);
    ASSERT_FALSE(definition->hardWorlds.empty());
    ASSERT_FALSE(definition->normalWorlds.empty());
    EXPECT_EQ(worlds->GetCurrentWorld(), c.hard ? definition->hardWorlds[0] : definition->normalWorlds[0]);
    EXPECT_EQ(game.Player().Difficulty().Taps(), c.hard ? 1 : 0);
    EXPECT_EQ(game.Player().Runs().Presses(), 1);
    EXPECT_EQ(Pocket("Currencies/Energy")->Value(), c.hard ? 10 : 15);
}

INSTANTIATE_TEST_SUITE_P(Unlocks, AutoplayDifficulty,
                         ::testing::Values(DifficultyCase{"HardUnlocked", true, true},
                                           DifficultyCase{"HardLocked", false, false}),
                         [](const ::testing::TestParamInfo<DifficultyCase>& info) { return info.param.name; });

struct ShortCase {
    const char* name;
    int gems;
    bool refills;
};

class AutoplayShortOfEnergy : public ::testing::TestWithParam<ShortCase> {};

TEST_P(AutoplayShortOfEnergy, TheEnergyWindowIsAnsweredByTheGemRefillWhenItPaysElseClosed) {
    const ShortCase& c = GetParam();
    AutoplayGame game(PressingPlay());
    game.ReachPlayScreenAfterTutorial();
    ACurrencyPocketOf<int>* energy = Pocket("Currencies/Energy");
    ACurrencyPocketOf<int>* gems = Pocket("Currencies/Diamond");
    ASSERT_NE(energy, nullptr);
    ASSERT_NE(gems, nullptr);
    energy->Set(4);
    gems->Set(c.gems);
    const std::size_t roomsBefore = game.Rooms().size();
    ASSERT_TRUE(game.RunUntil([&] { return game.Opened("EnergyWindowController") > 0; }, 10 * kSecond))
        << "the short press opened no energy window";
    const bool started = game.RunUntil([&] { return game.Rooms().size() > roomsBefore; }, 15 * kSecond);
    EXPECT_EQ(started, c.refills);
    EXPECT_EQ(game.Opened("EnergyWindowController"), 1) << "the window came back";
    EXPECT_FALSE(WindowAnswers::AnyShowing());
    if (c.refills) {
        // 4 + 20 bought, 5 paid.
        EXPECT_EQ(Pocket("Currencies/Energy")->Value(), 19);
        EXPECT_EQ(Pocket("Currencies/Diamond")->Value(), c.gems - 20);
        EXPECT_EQ(game.Player().Runs().Presses(), 2);
    } else {
        EXPECT_EQ(Pocket("Currencies/Energy")->Value(), 4);
        EXPECT_EQ(Pocket("Currencies/Diamond")->Value(), c.gems);
        EXPECT_EQ(game.Player().Runs().Presses(), 1);
        EXPECT_TRUE(game.Shows("PlayScreen"));
    }
}

INSTANTIATE_TEST_SUITE_P(Gems, AutoplayShortOfEnergy,
                         ::testing::Values(ShortCase{"TwentyFive", 25, true}, ShortCase{"Nineteen", 19, false}),
                         [](const ::testing::TestParamInfo<ShortCase>& info) { return std::string(info.param.name); });

// The option towards a later card drags the other way: from Magic Forest the finger brings the locked
// Amber Hollow to the centre, whose card shows no Play button, so nothing is pressed.
TEST(AutoplayRunStart, TheChapterOptionDragsOnToALaterCardAndALockedWorldIsNotPlayed) {
    AutoplayGame::Options options = PressingPlay();
    options.player.chapter = 1;
    AutoplayGame game(options);
    game.ReachPlayScreenAfterTutorial();
    ChapterViewController* chapters = ShownChapters();
    ASSERT_NE(chapters, nullptr);
    ChapterScrollView* view = chapters->scrollView.Get();
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->CurrentCell(), 0);
    const std::size_t roomsBefore = game.Rooms().size();
    EXPECT_TRUE(game.RunUntil([&] { return view->CurrentCell() == 1; }, 10 * kSecond))
        << "the carousel is at cell " << view->CurrentCell();
    game.RunUntil([] { return false; }, 3 * kSecond);
    EXPECT_EQ(view->CurrentCell(), 1);
    EXPECT_EQ(game.Player().Chapter().Drags(), 1);
    EXPECT_EQ(game.Player().Runs().Presses(), 0);
    EXPECT_EQ(game.Rooms().size(), roomsBefore);
}

// Four runs at 5 energy spend a new player's 20; each is cut short by a death in its first combat room.
// The fifth press finds no energy and opens the energy window; the gems (20 given, and what the runs
// earned) pay the refill, and the fifth run starts on the 20 energy bought.
TEST(AutoplayRunStart, AfterFourRunsFromTwentyEnergyTheFifthPressOpensTheEnergyWindowAndTheRefillPlaysIt) {
    AutoplayGame game(PressingPlay());
    game.ReachPlayScreenAfterTutorial();
    ACurrencyPocketOf<int>* energy = Pocket("Currencies/Energy");
    ACurrencyPocketOf<int>* gems = Pocket("Currencies/Diamond");
    ASSERT_NE(energy, nullptr);
    ASSERT_NE(gems, nullptr);
    ASSERT_EQ(energy->Value(), 20);
    gems->Set(20);
    for (std::size_t run = 1; run <= 4; ++run) {
        SCOPED_TRACE(run);
        const std::size_t roomsBefore = game.Rooms().size();
        ASSERT_TRUE(game.RunUntil([&] { return game.Rooms().size() > roomsBefore + 1; }, 120 * kSecond))
            << "the run did not reach its first combat room";
        EXPECT_EQ(Pocket("Currencies/Energy")->Value(), 20 - 5 * static_cast<int>(run));
        auto* player = dynamic_cast<DamagableUnit*>(game.Run()->Player());
        ASSERT_NE(player, nullptr);
        player->SetCurrentHealth(1.0f);
        ASSERT_TRUE(game.RunUntil([&] { return game.Results().size() == run; }, 120 * kSecond))
            << "the run did not end";
    }
    EXPECT_EQ(game.Results(), std::vector<RunResultType>(4, RunResultType::Died));
    EXPECT_EQ(game.Opened("EnergyWindowController"), 0);
    EXPECT_EQ(game.Player().Runs().Presses(), 4);

    const std::size_t roomsBefore = game.Rooms().size();
    ASSERT_TRUE(game.RunUntil([&] { return game.Opened("EnergyWindowController") > 0; }, 60 * kSecond))
        << "the fifth press opened no energy window";
    EXPECT_EQ(game.Player().Runs().Presses(), 5);
    EXPECT_EQ(game.Rooms().size(), roomsBefore) << "a run started without energy";
    // The runs may have earned gems too.
    const int gemsAtTheWindow = Pocket("Currencies/Diamond")->Value();
    ASSERT_GE(gemsAtTheWindow, 20);
    ASSERT_TRUE(game.RunUntil([&] { return game.Rooms().size() > roomsBefore; }, 30 * kSecond))
        << "the refill did not lead to a run";
    EXPECT_EQ(game.Opened("EnergyWindowController"), 1);
    EXPECT_EQ(Pocket("Currencies/Diamond")->Value(), gemsAtTheWindow - 20);
    EXPECT_EQ(Pocket("Currencies/Energy")->Value(), 15);
    EXPECT_EQ(game.Player().Runs().Presses(), 6);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::autoplay::test
