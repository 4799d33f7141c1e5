// The shipped after-run interstitial: with more than two runs started it shows on the on-screen
// stand-in, the game is muted while it shows, and closing it gives the sound back; with two it does not
// show.
#include "tests/app/ShippedGameTest.h"

#include "runs/run/IAfterRunInterstitial.h"
#include "runs/rundata/RunDataManager.h"

#include "services/ads/IAds.h"

#include "persistence/startup/LoaderSettings.h"

#include "core/services/Services.h"

#include "engine/audio/AudioMute.h"
#include "engine/scenes/SceneManager.h"
#include "engine/ui/Button.h"
#include "platform/sdk/ads/AdvertOverlay.h"
#include "platform/sdk/ads/Mediation.h"

#include <gtest/gtest.h>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using platform::sdk::ads::Mediation;

class ShippedInterstitial : public ShippedGameTest {
protected:
    // The run service's end of a run, after that many runs were started.
    void RunEndsAfter(int runsStarted) {
        engine::SceneManager::LoadScene(LoaderSettings::MasterScene(), engine::LoadSceneMode::Single);
        // The stand-in's interstitial is preloaded a few seconds after start.
        for (int frame = 0; frame < 1200 && !(Service<IAds>() && Service<IAds>()->IsInterstitialReady()); ++frame)
            driver.Step();
        ASSERT_TRUE(Service<IAds>() && Service<IAds>()->IsInterstitialReady());
        ASSERT_NE(Service<IAfterRunInterstitial>(), nullptr);
        ASSERT_EQ(Mediation::Overlay(), nullptr);
        Service<RunDataManager>()->SetRunStartCount(runsStarted);
        shown = Service<IAfterRunInterstitial>()->TryShowInterstitial();
        driver.Run(2);
    }

    // What the controller answered.
    bool shown = false;
};

TEST_F(ShippedInterstitial, AfterTheThirdRunStartedItShowsMutedAndClosingItGivesTheSoundBack) {
    RunEndsAfter(3);
    EXPECT_TRUE(shown);
    const platform::sdk::ads::AdvertOverlay* advert = Mediation::Overlay();
    ASSERT_NE(advert, nullptr);
    EXPECT_TRUE(engine::AudioMute::SoundMuted());
    EXPECT_TRUE(engine::AudioMute::MusicMuted());
    for (int frame = 0; frame < 1200 && !advert->ReachedEnd(); ++frame) driver.Step();
    ASSERT_TRUE(advert->ReachedEnd());
    advert->CloseButton()->OnClick().Invoke();
    driver.Run(3);
    EXPECT_EQ(Mediation::Overlay(), nullptr);
    EXPECT_FALSE(engine::AudioMute::SoundMuted());
    EXPECT_FALSE(engine::AudioMute::MusicMuted());
}

TEST_F(ShippedInterstitial, AfterTheSecondRunStartedItDoesNotShow) {
    RunEndsAfter(2);
    EXPECT_FALSE(shown);
    EXPECT_EQ(Mediation::Overlay(), nullptr);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
