// The scripted player asked to start its runs: once the tutorial is done it presses Play itself and
// pays the run's energy; one run short it gets the energy window, buys the gem refill when its gems pay
// for it and plays, else closes the window and stays on the play screen.
#include "tests/app/autoplay/AutoplayGame.h"

#include "economy/currencies/ACurrencyPocketOf.h"
#include "economy/currencies/ICurrencyManager.h"
#include "economy/currencies/Wallet.h"
#include "economy/records/ABaseCurrencyDefinition.h"

#include "runs/worlds/GameModeManager.h"
#include "runs/worlds/GameWorld.h"

#include "core/services/Services.h"

#include "engine/assets/Resources.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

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

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::autoplay::test
