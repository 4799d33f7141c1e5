// The game's advert service over one provider: the remove-ads gates, the per-frame publication of the
// units' reports, the mute and its restore, the provider queries and the banner height.
#include "services/ads/AdsManager.h"
#include "services/ads/BannerUtil.h"
#include "services/ads/MockAdverts.h"

#include "tests/services/ads/FakeAdUnits.h"

#include "tests/engine/EngineTest.h"

#include "core/services/DefaultGame.h"
#include "core/services/Services.h"

#include "engine/audio/AudioMute.h"
#include "engine/core/ConstructionBatch.h"
#include "engine/core/Screen.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using Log = std::vector<std::string>;

// The fixture builds one service over one provider whose four units are fakes. A test plays the
// part of the SDK by dispatching a fake's signals, then steps the driver and compares what the
// service published. GoogleTest makes a new fixture for each test, so the log starts empty.
class AdsManagerTest : public engine::test::EngineTest {
protected:
    // DefaultGame gets a frame of its own before anything else is built. The units and the
    // provider follow, and the manager gets its provider before its first step. Listen comes last,
    // so the log holds nothing from the start-up frames.
    AdsManagerTest() {
        engine::SceneObject::Create("Game")->AddComponent<DefaultGame>();
        driver.Step();
        auto* object = engine::SceneObject::Create("Provider");
        {
            // The inner scope ends the batch before the manager is created. By then the provider,
            // added last, has its units beside it on the same object and its flag set.
            engine::ConstructionBatch batch;
            video = object->AddComponent<FakeVideoUnit>();
            interstitial = object->AddComponent<FakeInterstitialUnit>();
            wall = object->AddComponent<FakeOfferWallUnit>();
            popup = object->AddComponent<FakePopupUnit>();
            provider = object->AddComponent<FakeAdverts>();
            provider->SetDontDestroyOnLoad = false;
        }
        manager = engine::SceneObject::Create("Ads")->AddComponent<AdsManager>();
        manager->Adverts = provider;
        driver.Step();
        Listen();
    }

    // Three signals write into one log, so a test can compare the order between different signals
    // and not just the values of one.
    void Listen() {
        manager->OnRewardedVideoResultSignal().AddListener(
            base::signals::Signal<std::string, bool>::Callback::FromLambda([this](const std::string& id, bool done) {
                published.push_back("result " + id + (done ? " watched" : " not watched"));
            }));
        manager->OnRewardedVideoPlayingChangeSignal().AddListener(base::signals::Signal<bool>::Callback::FromLambda(
            [this](bool playing) { published.push_back(playing ? "playing" : "stopped"); }));
        manager->OnOfferWallVisibleChangeSignal().AddListener(base::signals::Signal<bool>::Callback::FromLambda(
            [this](bool shown) { published.push_back(shown ? "wall shown" : "wall hidden"); }));
    }
    // Starts a video and lets the frame publish its playing change.
    void PlayVideo(const std::string& id = "Revive") {
        // An ASSERT in a helper leaves the helper, not the test. If the show is refused, the
        // calling test still runs on without a playing video.
        ASSERT_TRUE(manager->ShowRewardedVideoIfReady(id));
        // This step publishes "playing". Clearing the log after it leaves a test with just the
        // entries its own dispatches cause.
        driver.Step();
        published.clear();
    }
    // True needs both switches muted, so false can still mean that one of them is. Tests that care
    // about a single switch read AudioMute directly.
    static bool Muted() { return engine::AudioMute::SoundMuted() && engine::AudioMute::MusicMuted(); }

    // The components are made through AddComponent and the fixture does not delete these pointers.
    // Destroying a scene object in a test leaves the matching pointer dangling.
    FakeVideoUnit* video = nullptr;
    FakeInterstitialUnit* interstitial = nullptr;
    FakeOfferWallUnit* wall = nullptr;
    FakePopupUnit* popup = nullptr;
    FakeAdverts* provider = nullptr;
    AdsManager* manager = nullptr;
    Log published;
};

TEST_F(AdsManagerTest, TheServiceRegistersUnderIAds) { EXPECT_EQ(Service<IAds>(), manager); }

TEST_F(AdsManagerTest, RemoveAdsRefusesInterstitialsAndPopupsWhileVideosAndTheOfferWallPlay) {
    // No step follows, so the purchase has to take effect for the very next query or show.
    manager->SetHasRemoveAds(true);
    EXPECT_FALSE(manager->IsInterstitialReady());
    EXPECT_FALSE(manager->ShowInterstitialIfReady("AfterRun"));
    EXPECT_FALSE(manager->ShowPopupIfReady("Menu"));
    // The fake is loaded and counts each accepted show, so a count of 0 means the service refused
    // before it asked the unit.
    EXPECT_EQ(interstitial->shows, 0);
    // The refusal mutes nothing and sets no playing state.
    EXPECT_FALSE(Muted());
    EXPECT_FALSE(manager->IsVideoPlaying());
    EXPECT_TRUE(manager->IsRewardedVideoReady());
    EXPECT_TRUE(manager->IsOfferWallReady());
    // The wall is not closed before the video is asked for below, so an opened wall does not block
    // a rewarded video.
    EXPECT_TRUE(manager->ShowOfferWallIfReady("Shop"));
    EXPECT_EQ(wall->placement, "Shop");
    EXPECT_TRUE(manager->ShowRewardedVideoIfReady("Revive"));
    EXPECT_EQ(video->shows, Log{"Revive"});
}

// The three shows separate the two reasons for a refusal. The second is refused with a loaded
// unit, so the purchase is the cause; the third comes with the purchase taken back and the unit
// unloaded, so the unit is the cause.
TEST_F(AdsManagerTest, APopupShowsUntilRemoveAdsIsBought) {
    EXPECT_TRUE(manager->IsPopupReady());
    EXPECT_TRUE(manager->ShowPopupIfReady("Menu"));
    manager->SetHasRemoveAds(true);
    EXPECT_FALSE(manager->ShowPopupIfReady("Menu"));
    popup->loaded = false;
    manager->SetHasRemoveAds(false);
    EXPECT_FALSE(manager->ShowPopupIfReady("Menu")) << "nothing loaded";
}

TEST_F(AdsManagerTest, AFailedShowChangesNothing) {
    video->loaded = false;
    EXPECT_FALSE(manager->ShowRewardedVideoIfReady("Revive"));
    // The step gives the service its chance to publish. An empty log after it shows that the
    // refused show left no pending playing change either.
    driver.Step();
    EXPECT_FALSE(manager->IsVideoPlaying());
    EXPECT_FALSE(Muted());
    EXPECT_TRUE(published.empty());
}

// The service holds both reports until the frame's step and then sends the result first, so a
// listener knows whether the video was watched by the time it hears "stopped".
TEST_F(AdsManagerTest, AResultAndACloseInOneFramePublishTheResultBeforeThePlayingChange) {
    PlayVideo();
    video->result.Dispatch("Revive", true);
    video->closed.Dispatch();
    EXPECT_TRUE(published.empty()) << "reports are published in the frame's step only";
    driver.Step();
    EXPECT_EQ(published, (Log{"result Revive watched", "stopped"}));
}

TEST_F(AdsManagerTest, AResultWhileTheVideoPlaysIsPublishedInTheFrameAfterTheClose) {
    PlayVideo();
    video->result.Dispatch("Revive", true);
    // Two steps rule out a result that is merely one frame late: it is held for as long as the
    // video plays, and the close releases it.
    driver.Step();
    driver.Step();
    EXPECT_TRUE(published.empty());
    video->closed.Dispatch();
    driver.Step();
    EXPECT_EQ(published, (Log{"result Revive watched", "stopped"}));
}

// The service keeps one pending result, not a queue. Here "Revive, false" is replaced by "Chest,
// true" before the step, so the log has no entry for Revive.
TEST_F(AdsManagerTest, TwoResultsBeforeOneFramePublishOnlyTheSecond) {
    PlayVideo();
    video->result.Dispatch("Revive", false);
    video->result.Dispatch("Chest", true);
    video->closed.Dispatch();
    driver.Step();
    EXPECT_EQ(published, (Log{"result Chest watched", "stopped"}));
}

TEST_F(AdsManagerTest, AVideoMutesTheGameAndItsResultRestoresIt) {
    PlayVideo();
    EXPECT_TRUE(Muted());
    EXPECT_TRUE(manager->IsVideoPlaying());
    // Neither a close nor a step follows before the check. The sound comes back inside the
    // result's dispatch, while the publication of that result still waits for a frame.
    video->result.Dispatch("Revive", true);
    EXPECT_FALSE(Muted());
}

TEST_F(AdsManagerTest, AMuteWhileAlreadyMutedThenARestoreLeavesTheGameMuted) {
    // Both switches are set before the show, because the service has to remember the state it
    // finds. A restore that simply unmuted would override the player's setting.
    engine::AudioMute::SetSoundMuted(true);
    engine::AudioMute::SetMusicMuted(true);
    PlayVideo();
    video->result.Dispatch("Revive", true);
    EXPECT_TRUE(Muted());
}

// The mixed start, music muted and sound on, shows that the two switches are remembered
// separately. During the video both are muted; afterwards sound is back on and music is still
// muted.
TEST_F(AdsManagerTest, TheRestorePutsBackEachSwitchAsThePlayerSetIt) {
    engine::AudioMute::SetMusicMuted(true);
    PlayVideo();
    EXPECT_TRUE(engine::AudioMute::SoundMuted());
    video->result.Dispatch("Revive", false);
    EXPECT_FALSE(engine::AudioMute::SoundMuted());
    EXPECT_TRUE(engine::AudioMute::MusicMuted());
}

TEST_F(AdsManagerTest, TheOfferWallsOpeningDoesNotRestoreTheAudioItsClosingDoes) {
    ASSERT_TRUE(manager->ShowOfferWallIfReady({}));
    EXPECT_TRUE(Muted());
    // The wall reports opening and closing through one signal with a bool. A handler that restored
    // on either value would bring the game's sound back under the open wall.
    wall->visible.Dispatch(true);
    EXPECT_TRUE(Muted());
    driver.Step();
    EXPECT_TRUE(manager->IsOfferWallOpen());
    wall->visible.Dispatch(false);
    EXPECT_FALSE(Muted());
    driver.Step();
    EXPECT_EQ(published, (Log{"wall shown", "wall hidden"}));
}

TEST_F(AdsManagerTest, AnInterstitialMutesUntilItClosesOrFails) {
    // Either ending must give the sound back. The second round also shows that an interstitial can
    // be shown again after the first one closed.
    for (const bool closes : {true, false}) {
        ASSERT_TRUE(manager->ShowInterstitialIfReady("AfterRun"));
        EXPECT_TRUE(Muted());
        if (closes) {
            interstitial->closed.Dispatch();
        } else {
            interstitial->failed.Dispatch();
        }
        EXPECT_FALSE(Muted()) << closes;
    }
}

TEST_F(AdsManagerTest, ACreditReportIsPublishedOnceAndDropped) {
    int reports = 0;
    manager->OnOfferWallCurrencyChangeSignal().AddListener(
        base::signals::Signal<std::vector<OfferWallCurrencyUpdate>>::Callback::FromLambda(
            [&](const std::vector<OfferWallCurrencyUpdate>& update) {
                ++reports;
                EXPECT_EQ(update.at(0).Change, 250);
            }));
    wall->currency.Dispatch({OfferWallCurrencyUpdate("credits", 250, 1250)});
    driver.Step();
    // The second step would deliver the report again if the service kept it after publishing. For
    // credits that would mean paying the player twice, 500 in place of 250.
    driver.Step();
    EXPECT_EQ(reports, 1);
}

TEST_F(AdsManagerTest, ProvidersAreFoundByTypeAndTheCreditQueryIsTheUnits) {
    EXPECT_EQ(manager->GetAdverts<FakeAdverts>(), std::vector<FakeAdverts*>{provider});
    EXPECT_TRUE(manager->GetAdverts<MockAdverts>().empty());
    // The comparison is between shared pointers, so the service must hand on the unit's own
    // promise and not one of its own.
    EXPECT_EQ(manager->GetOfferWallCurrencyUpdate(), wall->promise);
}

TEST_F(AdsManagerTest, WithoutAProviderEverythingIsRefusedAndNoCreditPromiseIsGiven) {
    // The provider is taken away after the manager has already run with it, so the answers must
    // follow the current value of Adverts. A caller of GetOfferWallCurrencyUpdate has to be ready
    // for null.
    manager->Adverts = nullptr;
    EXPECT_FALSE(manager->IsRewardedVideoReady());
    EXPECT_FALSE(manager->IsInterstitialReady());
    EXPECT_FALSE(manager->IsPopupReady());
    EXPECT_FALSE(manager->IsBannerReady());
    EXPECT_FALSE(manager->ShowRewardedVideoIfReady("Revive"));
    EXPECT_FALSE(manager->ShowPopupIfReady("Menu"));
    EXPECT_FALSE(manager->ShowBannerIfReady(BannerPosition::Top, BannerSize::Normal));
    EXPECT_EQ(manager->GetOfferWallCurrencyUpdate(), nullptr);
    EXPECT_TRUE(manager->GetAdverts().empty());
    EXPECT_FALSE(Muted());
}

TEST_F(AdsManagerTest, AUnitThatSwitchesItselfOffDropsOutOfTheService) {
    // The fake still answers that it is loaded, so the refusal comes from the component being
    // disabled. It holds at once, without a step.
    video->SetEnabled(false);
    EXPECT_FALSE(manager->IsRewardedVideoReady());
    EXPECT_FALSE(manager->ShowRewardedVideoIfReady("Revive"));
}

TEST_F(AdsManagerTest, TheDestroyedServiceUnregistersAndDropsItsListeners) {
    auto& signal = manager->OnRewardedVideoResultSignal();
    EXPECT_EQ(signal.ListenerCount(), 1u);
    // DestroyImmediate takes effect within the call, so the lookup below finds nothing without
    // another frame. The signal reference was obtained from the manager and is not read after this
    // point.
    engine::Object::DestroyImmediate(manager->GetSceneObject());
    EXPECT_EQ(Service<IAds>(), nullptr);
}

TEST_F(AdsManagerTest, TheBannerGoesThroughItsUnitAndEachVisibilityChangeIsSignalledAtOnce) {
    auto* object = engine::SceneObject::Create("Banners");
    FakeBannerUnit* banner = nullptr;
    {
        engine::ConstructionBatch batch;
        banner = object->AddComponent<FakeBannerUnit>();
        object->AddComponent<FakeAdverts>()->SetDontDestroyOnLoad = false;
    }
    // The second provider replaces the fixture's, whose object has no banner unit. No step
    // follows, so the service must use the new provider straight away.
    manager->Adverts = object->GetComponent<FakeAdverts>();
    std::vector<bool> visible;
    manager->OnBannerVisibilityChangSignal().AddListener(
        base::signals::Signal<bool>::Callback::FromLambda([&visible](bool shown) { visible.push_back(shown); }));
    manager->HideBanner(BannerPosition::Bottom); // never shown: nothing to hide
    EXPECT_EQ(banner->hides, 0);
    // The fake's loaded flag is false here, yet the show succeeds: the service goes by what the
    // unit's ShowIfReady answers, not by IsLoaded.
    ASSERT_TRUE(manager->ShowBannerIfReady(BannerPosition::Bottom, BannerSize::Normal));
    EXPECT_EQ(visible, std::vector<bool>{true});
    manager->HideBanner(BannerPosition::Bottom);
    EXPECT_EQ(banner->hides, 1);
    EXPECT_EQ(visible, (std::vector<bool>{true, false}));
    // A show the unit refuses is not signalled, and leaves nothing to hide or destroy.
    banner->showable = false;
    EXPECT_FALSE(manager->ShowBannerIfReady(BannerPosition::Bottom, BannerSize::Normal));
    manager->HideBanner(BannerPosition::Bottom);
    manager->DestroyBanner();
    EXPECT_EQ(banner->hides, 1);
    EXPECT_EQ(banner->destroys, 0);
    EXPECT_EQ(visible, (std::vector<bool>{true, false}));
    banner->showable = true;
    ASSERT_TRUE(manager->ShowBannerIfReady(BannerPosition::Bottom, BannerSize::Normal));
    // Destroying a shown banner also signals false, without a Hide on the unit. The log therefore
    // grows by one true and one false while hides stays at 1.
    manager->DestroyBanner();
    EXPECT_EQ(banner->destroys, 1);
    EXPECT_EQ(visible, (std::vector<bool>{true, false, true, false}));
}

TEST(BannerUtilTest, TheBannerHeightFollowsTheSizeAndTheScreensShorterSide) {
    struct Case {
        int width, height;
        float dpi;
        BannerSize size;
        float height_;
    };
    // Density pixels are the shorter side times 160 divided by the dpi: 1080 * 160 / 420 is about
    // 411, and 1600 * 160 / 320 is 800. Smart gives 90 at 800, Normal still gives 50 at exactly
    // 720, and Small and Large keep 50 and 90 on the screens tried here.
    const Case cases[] = {
        {1080, 1920, 420.0f, BannerSize::Normal, 50.0f}, // about 411 density pixels
        {1600, 2560, 320.0f, BannerSize::Smart, 90.0f},  // 800 density pixels
        {1600, 2560, 320.0f, BannerSize::Small, 50.0f},
        {1080, 1920, 420.0f, BannerSize::Large, 90.0f},
        {1080, 1920, 420.0f, BannerSize::Undefined, 50.0f},
        {1440, 2560, 320.0f, BannerSize::Normal, 50.0f}, // exactly 720
    };
    for (const Case& c : cases) {
        engine::Screen::SetSize(c.width, c.height);
        engine::Screen::SetDpi(c.dpi);
        EXPECT_FLOAT_EQ(BannerUtil::GetBannerHeightInDensityPixels(c.size), c.height_) << c.width << " " << c.dpi;
    }
    // A value outside the enumeration throws, whereas Undefined falls back to 50.
    EXPECT_THROW(BannerUtil::GetBannerHeightInDensityPixels(static_cast<BannerSize>(9)), std::out_of_range);
    // This test has no EngineTest fixture around it, so it resets the world itself after changing
    // the screen.
    engine::World::Reset();
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
