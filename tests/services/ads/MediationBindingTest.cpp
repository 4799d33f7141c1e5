// The advert units bound to the mediation SDK stand-in, under the game's advert service: the consent
// before the initialisation, one video at a time, the result of each way a video ends (the close that
// comes before the reward included), the credit query, SDK events from another thread, the impression
// report, and the landed video button played end to end on the overlay.
#include "services/ads/AdsManager.h"
#include "services/ads/VideoButton.h"
#include "services/ads/mediation/MediationAdverts.h"
#include "services/ads/mediation/MediationBannerAds.h"
#include "services/ads/mediation/MediationImpressionsTracking.h"
#include "services/ads/mediation/MediationInitializeWithConsent.h"
#include "services/ads/mediation/MediationInterstitialAds.h"
#include "services/ads/mediation/MediationOfferWallAds.h"
#include "services/ads/mediation/MediationRewardedVideoAds.h"
#include "services/consent/ConsentManager.h"

#include "tests/services/support/RecordingAnalytics.h"

#include "view/behaviours/ParentViewBehaviour.h"
#include "view/states/MultiStatePresetBehaviour.h"

#include "tests/engine/EngineTest.h"
#include "tests/engine/core/TempDataFolder.h"

#include "core/services/DefaultGame.h"
#include "core/services/Services.h"

#include "engine/audio/AudioMute.h"
#include "engine/core/ConstructionBatch.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/ui/Button.h"
#include "platform/sdk/ads/AdvertOverlay.h"
#include "platform/sdk/ads/Mediation.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using platform::sdk::ads::Mediation;
using platform::sdk::ads::MediationScript;
using platform::sdk::ads::ShowEnd;
using Log = std::vector<std::string>;

// Here the real units run against a scripted SDK, so one frame step drives the SDK, the units and
// the service together. Building is left to each test, because the script and the consent have to
// be in place before the units start.
class MediationBindingTest : public engine::test::EngineTest {
protected:
    MediationBindingTest() {
        engine::SceneObject::Create("Game")->AddComponent<DefaultGame>();
        driver.Step();
        MediationScript script;
        // One second is 50 frames at the 0.02 s step these tests reckon with. Pressing close after
        // 10 frames (0.2 s) is therefore early, and after 60 frames (1.2 s) the advert has been
        // watched to its end.
        script.rewardedVideo.length = 1.0f;
        script.interstitial.length = 1.0f;
        script.offerWall.length = 1.0f;
        Mediation::SetScript(script);
    }

    // The provider with its four units and the consent initialiser, under the game's advert service.
    void Build() {
        auto* object = engine::SceneObject::Create("Mediation");
        {
            engine::ConstructionBatch batch;
            object->AddComponent<MediationBannerAds>();
            interstitial = object->AddComponent<MediationInterstitialAds>();
            // Without a delay the interstitial loads within the few frames the tests wait.
            interstitial->AutoPreloadDelay = 0;
            video = object->AddComponent<MediationRewardedVideoAds>();
            wall = object->AddComponent<MediationOfferWallAds>();
            object->AddComponent<MediationInitializeWithConsent>();
            // The provider is added after the units and the consent initialiser, all inside one
            // batch, so its fields are set and its neighbours are there when the batch ends.
            provider = object->AddComponent<MediationAdverts>();
            provider->SetDontDestroyOnLoad = false;
        }
        manager = engine::SceneObject::Create("Ads")->AddComponent<AdsManager>();
        manager->Adverts = provider;
        // The frames let the initialisation and the first loads happen. The listeners are attached
        // after them, so the log starts with what the test itself causes.
        Frames(3);
        manager->OnRewardedVideoResultSignal().AddListener(
            base::signals::Signal<std::string, bool>::Callback::FromLambda([this](const std::string& id, bool done) {
                published.push_back("result " + id + (done ? " watched" : " not watched"));
            }));
        manager->OnRewardedVideoPlayingChangeSignal().AddListener(base::signals::Signal<bool>::Callback::FromLambda(
            [this](bool playing) { published.push_back(playing ? "playing" : "stopped"); }));
    }
    // What the unit reports, as the manager hears it.
    void ListenToTheUnit() {
        // Needs Build first, since video is null until then. It writes to its own log, so a test
        // can tell the unit's reports from what the service makes of them.
        video->OnVideoWatchResultSignal().AddListener(
            base::signals::Signal<std::string, bool>::Callback::FromLambda([this](const std::string& id, bool done) {
                unit.push_back("result " + id + (done ? " true" : " false"));
            }));
        video->OnVideoClosedSignal().AddListener(
            base::signals::Signal<>::Callback::FromLambda([this] { unit.push_back("closed"); }));
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) driver.Step();
    }
    void Script(ShowEnd end, bool thread = false) {
        // Works on a copy of the current script, so the lengths set by the constructor stay. The
        // end applies to the rewarded video alone, while the thread flag applies to the offer wall
        // as well.
        MediationScript script = Mediation::Script();
        script.rewardedVideo.end = end;
        script.rewardedVideo.thread = thread;
        script.offerWall.thread = thread;
        Mediation::SetScript(script);
    }
    static void PressClose() {
        // The overlay is null while no advert is on screen. The ASSERT then leaves this helper
        // before the null pointer is used, but the calling test goes on.
        ASSERT_NE(Mediation::Overlay(), nullptr);
        Mediation::Overlay()->CloseButton()->OnClick().Invoke();
    }
    static bool Muted() { return engine::AudioMute::SoundMuted() && engine::AudioMute::MusicMuted(); }

    // As a member it is constructed before the constructor's body runs, so the folder exists
    // before the first game object is created.
    engine::testing::TempDataFolder data{"mediation-binding"};
    MediationInterstitialAds* interstitial = nullptr;
    MediationRewardedVideoAds* video = nullptr;
    MediationOfferWallAds* wall = nullptr;
    MediationAdverts* provider = nullptr;
    AdsManager* manager = nullptr;
    Log published, unit;
};

TEST_F(MediationBindingTest, TheConsentReachesTheSdkBeforeItsFirstInitialisationThenTheFourKindsInOrder) {
    // Set before Build, because the consent has to be known when the initialiser starts. The SDK
    // must hear "setConsent true" ahead of its first init call.
    ConsentManager::SetPersonalizedAdsConsentReceived(true);
    Build();
    const Log calls = Mediation::Calls();
    const Log expected{"setClientSideCallbacks false", "setConsent true", "init BANNER", "init INTERSTITIAL",
                       "init REWARDED_VIDEO",          "init OFFERWALL"};
    // Guards the range below, which would otherwise run past the end of a shorter list. Just the
    // first six calls are compared, so loads that follow the initialisation do not matter.
    ASSERT_GE(calls.size(), expected.size());
    EXPECT_EQ(Log(calls.begin(), calls.begin() + static_cast<std::ptrdiff_t>(expected.size())), expected);
    EXPECT_TRUE(provider->Initialized);
}

TEST_F(MediationBindingTest, TheAppKeyOfTheSettingsReachesTheSdkAndNoLogLine) {
    // The capture starts before anything is created, so it covers the whole initialisation.
    const engine::LogCapture log;
    auto settings = engine::Asset::CreateInstance<platform::sdk::ads::MediationSettings>();
    settings->androidAppKey = "app-key-7f3";
    auto* object = engine::SceneObject::Create("Mediation");
    {
        engine::ConstructionBatch batch;
        object->AddComponent<MediationRewardedVideoAds>();
        provider = object->AddComponent<MediationAdverts>();
        provider->SetDontDestroyOnLoad = false;
        provider->_SettingsObject = settings;
        // This object has no consent initialiser, so the provider is told to start the SDK itself.
        // The flag and the settings are assigned inside the batch, before the frame that
        // initialises.
        provider->InitializeOnStart = true;
    }
    Frames(1);
    EXPECT_EQ(Mediation::AppKey(), "app-key-7f3");
    EXPECT_FALSE(log.Contains("app-key-7f3"));
    for (const std::string& call : Mediation::Calls()) EXPECT_EQ(call.find("app-key-7f3"), std::string::npos);
}

TEST_F(MediationBindingTest, AVideoIsShownOnlyWhileNoneIsWatched) {
    Build();
    // Makes sure a video is loaded at first, so the refusals below come from the one already being
    // watched. The refusal has to hold on the unit and through the service.
    ASSERT_TRUE(video->IsLoaded({}));
    EXPECT_TRUE(video->ShowIfReady("Revive", {}));
    EXPECT_FALSE(video->ShowIfReady("Chest", {}));
    EXPECT_FALSE(manager->ShowRewardedVideoIfReady("Chest"));
}

TEST_F(MediationBindingTest, EachWayAVideoEndsGivesItsResultOnceThenTheClose) {
    struct Case {
        const char* name;
        ShowEnd end;
        // 10 frames are 0.2 s of a 1 s video, so the close gives false; 60 frames are 1.2 s, so it
        // gives true.
        int framesBeforeClose; // the player's close; -1: the advert ends by itself
        Log unit;
    };
    const Case cases[] = {
        {"closed early", ShowEnd::Player, 10, {"result Revive false", "closed"}},
        {"watched and closed", ShowEnd::Player, 60, {"result Revive true", "closed"}},
        {"watched", ShowEnd::Watched, -1, {"result Revive true", "closed"}},
        // The platform's close before its reward: the reward within the grace counts.
        {"rewarded after the close", ShowEnd::RewardedAfterClose, -1, {"result Revive true", "closed"}},
        {"failed, then closed", ShowEnd::Failed, -1, {"result Revive false", "closed"}},
        // No close follows: the unit closes the video itself after the grace.
        {"failed without a close", ShowEnd::FailedWithoutClose, -1, {"result Revive false", "closed"}},
    };
    for (const Case& c : cases) {
        // The fixture was constructed once for all the cases, so each round rebuilds the world and
        // repeats the constructor's set-up. The component pointers of the last round are stale
        // until Build assigns them again.
        engine::World::Reset();
        scene = engine::Scenes::CreateScene("Test");
        engine::SceneObject::Create("Game")->AddComponent<DefaultGame>();
        driver.Step();
        Mediation::SetScript({});
        MediationScript script;
        script.rewardedVideo.length = 1.0f;
        script.rewardedVideo.end = c.end;
        Mediation::SetScript(script);
        // The logs belong to the fixture, not to the world, so they survive the reset and have to
        // be emptied by hand.
        unit.clear();
        published.clear();
        Build();
        ListenToTheUnit();
        ASSERT_TRUE(manager->ShowRewardedVideoIfReady("Revive")) << c.name;
        if (c.framesBeforeClose >= 0) {
            Frames(c.framesBeforeClose);
            PressClose();
        }
        // 100 frames are 2 s: one for the video and one for the grace and for the close the unit
        // makes itself. A second result or close in that time would show up as an extra entry.
        Frames(100);
        EXPECT_EQ(unit, c.unit) << c.name;
        // The service's log follows from the unit's first entry. For "closed early" that is
        // "result Revive false", which gives playing, not watched, stopped.
        EXPECT_EQ(published,
                  (Log{"playing",
                       c.unit.front() == "result Revive true" ? "result Revive watched" : "result Revive not watched",
                       "stopped"}))
            << c.name;
        EXPECT_FALSE(manager->IsVideoPlaying()) << c.name;
        EXPECT_FALSE(Muted()) << c.name;
    }
}

TEST_F(MediationBindingTest, ACloseWithoutARewardWaitsAtMostTheGraceForIt) {
    Build();
    ListenToTheUnit();
    ASSERT_TRUE(video->ShowIfReady("Revive", {}));
    Frames(5);
    // After 5 frames, or 0.1 s, no reward has been given. The unit cannot tell yet whether one
    // will still arrive, so it holds back both the result and the close.
    PressClose();
    EXPECT_TRUE(unit.empty()) << "the close waits for a reward that may follow";
    // During the wait the first video still counts as being watched. Another show now could
    // receive the late reward of the first.
    EXPECT_FALSE(video->ShowIfReady("Chest", {}));
    // The grace is turned into frames by dividing by the step, and the cast drops any fraction.
    // The 2 added frames cover that fraction and the frame in which the wait is seen to be over; a
    // grace of 0.5 s would give 27.
    Frames(static_cast<int>(MediationRewardedVideoAds::ResultGrace / 0.02f) + 2);
    EXPECT_EQ(unit, (Log{"result Revive false", "closed"}));
}

TEST_F(MediationBindingTest, EventsFromAnotherThreadAreHandledOnTheMainThreadInALaterFrame) {
    // Set before Build, so the SDK raises its video events on another thread from the start.
    // Listeners touch engine objects, so the unit has to pass the events over to the main thread.
    Script(ShowEnd::Watched, true);
    Build();
    std::vector<bool> onMain;
    video->OnVideoWatchResultSignal().AddListener(base::signals::Signal<std::string, bool>::Callback::FromLambda(
        [&](const std::string&, bool) { onMain.push_back(engine::IsMainThread()); }));
    ASSERT_TRUE(manager->ShowRewardedVideoIfReady("Revive"));
    Frames(100);
    // One element that is true checks two things: the result arrived exactly once, and on the main
    // thread.
    EXPECT_EQ(onMain, std::vector<bool>{true});
    EXPECT_EQ(published, (Log{"playing", "result Revive watched", "stopped"}));
}

TEST_F(MediationBindingTest, ACreditReportGivesOneUpdateAndTwoQueriesShareOnePromise) {
    MediationScript script = Mediation::Script();
    // The SDK gives amounts as text. "credits" becomes the update's Change and "totalCredits" its
    // Total, both as integers.
    script.credits = {{"credits", std::string("250")}, {"totalCredits", std::string("1250")}};
    Mediation::SetScript(script);
    Build();
    std::vector<std::vector<OfferWallCurrencyUpdate>> reports;
    wall->OnOfferWallCurrencyChangeSignal().AddListener(
        base::signals::Signal<std::vector<OfferWallCurrencyUpdate>>::Callback::FromLambda(
            [&](const std::vector<OfferWallCurrencyUpdate>& report) { reports.push_back(report); }));
    const OfferWallCurrencyPromisePtr first = manager->GetOfferWallCurrencyUpdate();
    // Asked before any frame has run, so the first query is still pending and its promise is
    // handed out again.
    const OfferWallCurrencyPromisePtr second = manager->GetOfferWallCurrencyUpdate();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, second);
    EXPECT_TRUE(wall->IsCurrencyUpdateRequested());
    // One frame brings the answers to both SDK queries. The first fulfils the shared promise; the
    // second still goes out through the signal, which is why two reports are counted.
    Frames(1);
    ASSERT_EQ(first->State(), FailablePromiseState::Fulfilled);
    ASSERT_EQ(first->Value()->size(), 1u);
    const OfferWallCurrencyUpdate& update = first->Value()->front();
    EXPECT_EQ(update.CurrencyID, "credits");
    EXPECT_EQ(update.Change, 250);
    EXPECT_EQ(update.Total, 1250);
    // The second query's answer has no pending promise left; each answer is one update.
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0].size(), 1u);
    EXPECT_FALSE(wall->IsCurrencyUpdateRequested());
    EXPECT_EQ(MediationOfferWallAds::PrintCurrencyUpdates(*first->Value()), "[credits-Change:250 Total:1250]");
}

TEST_F(MediationBindingTest, ACreditEntryThatIsNotIntegerTextIsOneErrorAndFailsThePendingQuery) {
    struct Case {
        platform::sdk::ads::CreditValue value;
        const char* text;
    };
    const Case cases[] = {
        {std::string("12x"), "\"credits\""}, {std::int64_t{12}, "\"credits\""}, {std::string(""), "\"credits\""}};
    Build();
    for (const Case& c : cases) {
        MediationScript script = Mediation::Script();
        script.credits = {{"credits", c.value}, {"totalCredits", std::string("5")}};
        Mediation::SetScript(script);
        int reports = 0;
        // The listener of the previous round refers to that round's own counter, which no longer
        // exists. It has to go before the next answer is dispatched.
        wall->OnOfferWallCurrencyChangeSignal().RemoveAllListeners();
        wall->OnOfferWallCurrencyChangeSignal().AddListener(
            base::signals::Signal<std::vector<OfferWallCurrencyUpdate>>::Callback::FromLambda(
                [&](const std::vector<OfferWallCurrencyUpdate>&) { ++reports; }));
        // A new capture for each round, so the single expected entry belongs to this case alone.
        const engine::LogCapture log;
        const OfferWallCurrencyPromisePtr query = manager->GetOfferWallCurrencyUpdate();
        Frames(1);
        EXPECT_EQ(reports, 0);
        EXPECT_EQ(query->State(), FailablePromiseState::Failed);
        // The message must name the entry that could not be read, so the log leads to the right
        // key.
        EXPECT_NE(query->Error().find(c.text), std::string::npos) << query->Error();
        EXPECT_EQ(log.Entries().size(), 1u);
    }
    // A missing total is not an error: with just "credits" given, Total is 0.
    EXPECT_EQ(MediationOfferWallAds::ProcessCurrencies({{"credits", std::string("-3")}}).front().Total, 0);
}

TEST_F(MediationBindingTest, AFailedCreditQueryFailsWithTheSdksDescription) {
    MediationScript script = Mediation::Script();
    script.creditsError = "Offer wall offline";
    Mediation::SetScript(script);
    Build();
    const OfferWallCurrencyPromisePtr query = manager->GetOfferWallCurrencyUpdate();
    std::string failure;
    // Attached while the query is pending. The success callback is left empty, and the failure
    // callback receives the SDK's text unchanged.
    query->Then({},
                OfferWallCurrencyPromise::OnFailed::FromLambda([&](const std::string& message) { failure = message; }));
    Frames(1);
    EXPECT_EQ(failure, "Offer wall offline");
}

TEST_F(MediationBindingTest, TheOfferWallIsOpenFromItsOpeningToItsClose) {
    Build();
    ASSERT_TRUE(manager->ShowOfferWallIfReady("Shop"));
    EXPECT_EQ(wall->CurrentPlacementID(), "Shop");
    // The unit counts as open from the show itself, before any frame, so a second show is refused
    // at once. The service reports the wall open after the next step.
    EXPECT_TRUE(wall->OfferWallOpened());
    EXPECT_FALSE(wall->ShowIfReady("Shop"));
    Frames(1);
    EXPECT_TRUE(manager->IsOfferWallOpen());
    EXPECT_TRUE(Muted());
    PressClose();
    // The close reaches the unit and the audio within the button's click. The service still needs
    // a frame before IsOfferWallOpen turns false.
    EXPECT_FALSE(wall->OfferWallOpened());
    EXPECT_EQ(wall->CurrentPlacementID(), "");
    EXPECT_FALSE(Muted());
    Frames(1);
    EXPECT_FALSE(manager->IsOfferWallOpen());
}

TEST_F(MediationBindingTest, AnInterstitialLoadsShowsAndLoadsAgainAfterItsClose) {
    Build();
    Frames(2);
    ASSERT_TRUE(manager->IsInterstitialReady());
    int closed = 0;
    manager->OnInterstitialClosedSignal().AddListener(base::signals::Signal<>::Callback::FromLambda([&] { ++closed; }));
    ASSERT_TRUE(manager->ShowInterstitialIfReady("AfterRun"));
    // A show uses up the loaded advert, so nothing is ready until the unit has loaded another.
    EXPECT_FALSE(manager->IsInterstitialReady());
    PressClose();
    // The frames after the close give the unit time to load the next interstitial without being
    // asked.
    Frames(2);
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(manager->IsInterstitialReady()) << "loaded again after the close";
}

TEST_F(MediationBindingTest, AnInterstitialWhoseShowFailsIsReportedAsFailedAndGivesTheSoundBack) {
    MediationScript script = Mediation::Script();
    script.interstitial.end = ShowEnd::FailedWithoutClose;
    Mediation::SetScript(script);
    Build();
    Frames(2);
    ASSERT_TRUE(manager->IsInterstitialReady());
    int failed = 0, closed = 0;
    manager->OnInterstitialFailedSignal().AddListener(base::signals::Signal<>::Callback::FromLambda([&] { ++failed; }));
    manager->OnInterstitialClosedSignal().AddListener(base::signals::Signal<>::Callback::FromLambda([&] { ++closed; }));
    // The show is accepted and the game muted, although the script makes it fail. The failure
    // arrives as an event in a later frame, so the return value cannot stand for a shown advert.
    ASSERT_TRUE(manager->ShowInterstitialIfReady("AfterRun"));
    EXPECT_TRUE(Muted());
    Frames(3);
    EXPECT_EQ(failed, 1);
    // No close follows this failure. Had the service waited for one to restore the audio, the game
    // would have stayed muted.
    EXPECT_EQ(closed, 0);
    EXPECT_FALSE(Muted());
}

TEST_F(MediationBindingTest, EachImpressionIsLoggedAsTheStandardAdImpressionEvent) {
    MediationScript script = Mediation::Script();
    script.rewardedVideo.revenue = 0.02;
    Mediation::SetScript(script);
    auto* analytics = engine::SceneObject::Create("Analytics")->AddComponent<RecordingAnalytics>();
    // The recorder is registered by hand, so the test also unregisters it at its end.
    RegisterService<IAnalytics>(analytics);
    Build();
    // Added after Build and used without a frame in between, so the tracking must be listening as
    // soon as it is added.
    provider->GetSceneObject()->AddComponent<MediationImpressionsTracking>();
    ASSERT_TRUE(manager->ShowRewardedVideoIfReady("Revive"));
    // The whole log is compared, so one impression must give exactly one event. The scripted
    // revenue of 0.02 is written with six decimals as 0.020000.
    EXPECT_EQ(analytics->Log(), Log{"A: event ad_shown [ ad_platform=text:mediation ad_network=text:stand-in "
                                    "ad_unit=text:REWARDED_VIDEO ad_format=text:Stand-in REWARDED_VIDEO "
                                    "currency=text:USD revenue=double:0.020000 ]"});
    UnregisterService<IAnalytics>(analytics);
}

TEST_F(MediationBindingTest, ABannerLoadsForANewPlaceAndIsHiddenUnlessTheGameShowsIt) {
    Build();
    auto* banner = provider->GetSceneObject()->GetComponent<MediationBannerAds>();
    // Drops the calls of the initialisation, so the lists below start with the first load.
    Mediation::ClearCalls();
    banner->Preload(BannerPosition::Top, BannerSize::Normal);
    Frames(1); // loaded: hidden at once, and again a few frames later
    // One frame more than the delay, so that the second hide has certainly been called. Normal is
    // asked of the SDK as SMART, as the expected list shows.
    Frames(MediationBannerAds::FIRST_LOAD_HIDE_DELAY_FRAMES + 1);
    EXPECT_EQ(Mediation::Calls(), (Log{"loadBanner SMART TOP", "hideBanner", "hideBanner"}));
    EXPECT_TRUE(manager->IsBannerReady());
    Mediation::ClearCalls();
    EXPECT_TRUE(manager->ShowBannerIfReady(BannerPosition::Top, BannerSize::Normal));
    // The first show finds its banner loaded and just displays it. This one asks for another place
    // and size, so it starts a load, and it answers true before that load is done.
    EXPECT_TRUE(manager->ShowBannerIfReady(BannerPosition::BottomLeft, BannerSize::Large));
    Frames(MediationBannerAds::FIRST_LOAD_HIDE_DELAY_FRAMES + 2);
    // The wait is long enough for both hides of a fresh load. Neither is in the list, because the
    // game asked for the banner before it loaded.
    EXPECT_EQ(Mediation::Calls(), (Log{"displayBanner", "loadBanner LARGE BOTTOM"})) << "a shown banner stays";
    EXPECT_TRUE(banner->IsLoaded(BannerPosition::BottomLeft, BannerSize::Large));
    EXPECT_EQ(MediationBannerAds::ToPlatformPosition(BannerPosition::TopLeft),
              platform::sdk::ads::MediationBannerPosition::Bottom);
    EXPECT_EQ(MediationBannerAds::ToPlatformSize(BannerSize::Small), platform::sdk::ads::MediationBannerSize::Banner);
    EXPECT_THROW(MediationBannerAds::ToPlatformPosition(static_cast<BannerPosition>(12)), std::out_of_range);
}

// A destroyed banner unit leaves the mediation's banner events, which outlive it.
TEST_F(MediationBindingTest, ADestroyedBannerUnitStopsListeningToTheBannerEvents) {
    Build();
    auto* banner = provider->GetSceneObject()->GetComponent<MediationBannerAds>();
    auto& events = Mediation::Banner();
    // The counts are compared before and after, not with fixed numbers, since other listeners may
    // be on the same events.
    const std::size_t loaded = events.Loaded.ListenerCount();
    const std::size_t failed = events.LoadFailed.ListenerCount();
    // The count is unsigned, so subtracting 1 from 0 below would wrap round to a huge number.
    ASSERT_GT(loaded, 0u);
    // Destroys the one component and leaves its scene object with the other units in place.
    engine::Object::DestroyImmediate(banner);
    EXPECT_EQ(events.Loaded.ListenerCount(), loaded - 1);
    EXPECT_EQ(events.LoadFailed.ListenerCount(), failed - 1);
}

// The landed video button through the real service and the on-screen stand-in.
TEST_F(MediationBindingTest, AVideoButtonClickShowsTheAdvertAndItsEndDecidesTheButtonsSignal) {
    // The first round lets the video finish before the close, the second closes it early. Each
    // needs a new world, since the button, the service and the SDK's state must start afresh.
    for (const bool waitForTheEnd : {true, false}) {
        engine::World::Reset();
        scene = engine::Scenes::CreateScene("Test");
        engine::SceneObject::Create("Game")->AddComponent<DefaultGame>();
        driver.Step();
        MediationScript script;
        script.rewardedVideo.length = 1.0f;
        Mediation::SetScript(script);
        Build();
        auto* root = engine::SceneObject::Create("Window")->AddComponent<ParentViewBehaviour>();
        auto* object = engine::SceneObject::Create("Video");
        // The button's object is placed under the view before the view is shown below, so it is
        // already in the hierarchy by then.
        object->GetTransform()->SetParent(root->GetTransform());
        VideoButton* button = nullptr;
        {
            engine::ConstructionBatch batch;
            object->AddComponent<engine::Button>();
            auto* states = object->AddComponent<MultiStatePresetBehaviour>();
            button = object->AddComponent<VideoButton>();
            // The location id and the states component are assigned inside the batch, so the
            // button has them when it starts.
            button->_UniqueLocationID = "Revive";
            button->_AvailabilityState = states;
        }
        root->OnShowView(nullptr);
        int watched = 0, canceled = 0;
        button->SignalVideoWatched().AddListener(base::signals::Signal<>::Callback::FromLambda([&] { ++watched; }));
        button->SignalVideoCanceled().AddListener(base::signals::Signal<>::Callback::FromLambda([&] { ++canceled; }));

        button->Button()->OnClick().Invoke();
        ASSERT_NE(Mediation::Overlay(), nullptr);
        EXPECT_TRUE(Muted());
        // With a video of 1 s, 60 frames (1.2 s) reach its end and 10 frames (0.2 s) do not.
        Frames(waitForTheEnd ? 60 : 10);
        PressClose();
        // After a full watch the reward is already there, so 2 frames are enough. An early close
        // first waits out the grace for a late reward, hence 40 frames, or 0.8 s.
        Frames(waitForTheEnd ? 2 : 40);
        EXPECT_EQ(watched, waitForTheEnd ? 1 : 0);
        EXPECT_EQ(canceled, waitForTheEnd ? 0 : 1);
        EXPECT_FALSE(Muted());
        // More frames than any wait above, to show that one click leads to one signal: a cancel
        // must not be followed by a watch, nor either be repeated.
        Frames(60);
        EXPECT_EQ(watched + canceled, 1);
    }
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
