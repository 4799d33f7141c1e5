// The shipped after-run interstitial after a real run: from the third run started, a run that ends
// is followed by the stand-in's interstitial, shown muted; the scripted player closes it once it can,
// and the game is back on the play screen with its sound.
#include "tests/app/autoplay/AutoplayGame.h"

#include "runs/rundata/RunDataManager.h"

#include "combat/units/DamagableUnit.h"

#include "core/services/Services.h"

#include "engine/audio/AudioMute.h"
#include "platform/sdk/ads/Mediation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace quarnis::autoplay::test {
namespace QUARNIS_FILE_SCOPE {

using platform::sdk::ads::Mediation;

constexpr int kSecond = 60;

TEST(AutoplayInterstitial, TheThirdRunStartedIsFollowedByAnInterstitialWhoseCloseLeadsBackToThePlayScreen) {
    AutoplayGame game({});
    game.ReachPlayScreenAfterTutorial();
    ASSERT_NE(Service<RunDataManager>(), nullptr);
    Service<RunDataManager>()->SetRunStartCount(2);
    const std::size_t roomsBefore = game.Rooms().size();
    Mediation::ClearCalls();
    AutoplayGame::PressStartRun();
    // A short run: the character is left one health point in the first combat room and the scripted
    // player declines the revive.
    ASSERT_TRUE(game.RunUntil([&] { return game.Rooms().size() > roomsBefore + 1; }, 60 * kSecond));
    auto* player = dynamic_cast<DamagableUnit*>(game.Run()->Player());
    ASSERT_NE(player, nullptr);
    player->SetCurrentHealth(1.0f);
    ASSERT_TRUE(game.RunUntil([&] { return !game.Results().empty(); }, 90 * kSecond)) << "the run did not end";
    ASSERT_EQ(Service<RunDataManager>()->RunStartCount(), 3);

    bool mutedWhileShown = false;
    bool shown = false;
    ASSERT_TRUE(game.RunUntil(
        [&] {
            const auto calls = Mediation::Calls();
            if (std::find(calls.begin(), calls.end(), "showInterstitial") != calls.end() && Mediation::Overlay()) {
                shown = true;
                mutedWhileShown = engine::AudioMute::SoundMuted() && engine::AudioMute::MusicMuted();
            }
            return shown && Mediation::Overlay() == nullptr && game.Shows("PlayScreen");
        },
        60 * kSecond))
        << "no interstitial was shown and closed";
    EXPECT_TRUE(mutedWhileShown);
    game.RunUntil([] { return false; }, kSecond);
    EXPECT_TRUE(game.Shows("PlayScreen"));
    EXPECT_FALSE(engine::AudioMute::SoundMuted());
    EXPECT_FALSE(engine::AudioMute::MusicMuted());
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::autoplay::test
