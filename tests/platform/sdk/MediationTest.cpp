// The advert-mediation SDK stand-in: its script (file and code), the adverts it plays on screen, the
// threads its events may come on, and the record of calls that never holds the app key.
#include "platform/sdk/ads/Mediation.h"
#include "platform/sdk/ads/AdvertOverlay.h"
#include "platform/sdk/ads/MediationAgent.h"

#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "tests/engine/EngineTest.h"
#include "tests/engine/core/TempDataFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace mediation_test {

using platform::sdk::ads::AdUnit;
using platform::sdk::ads::AdvertOverlay;
using platform::sdk::ads::CreditDictionary;
using platform::sdk::ads::Mediation;
using platform::sdk::ads::MediationError;
using platform::sdk::ads::MediationScript;
using platform::sdk::ads::ShowEnd;

using Log = std::vector<std::string>;

// Adds an event log and helpers for scripting, starting and timing a video. The usual order is
// script, listeners, Init, a frame, then the show; tests of a single event attach their own
// listeners instead.
class MediationTest : public engine::test::EngineTest {
protected:
    // Records the rewarded-video events in order.
    void ListenToVideos() {
        // The listeners append to events_ through this. A world reset drops them, so a table test
        // attaches them again for each case, and an event is still heard once.
        auto& events = Mediation::RewardedVideo();
        events.Rewarded.AddListener(base::signals::Signal<std::string>::Callback::FromLambda(
            [this](const std::string& placement) { events_.push_back("rewarded " + placement); }));
        events.Closed.AddListener(
            base::signals::Signal<>::Callback::FromLambda([this] { events_.push_back("closed"); }));
        events.ShowFailed.AddListener(base::signals::Signal<MediationError>::Callback::FromLambda(
            [this](const MediationError&) { events_.push_back("show failed"); }));
        events.AvailabilityChanged.AddListener(base::signals::Signal<bool>::Callback::FromLambda(
            [this](bool available) { events_.push_back(available ? "available" : "unavailable"); }));
    }
    // A new world for the next case of a table.
    void Reset() {
        engine::World::Reset();
        // The old scene belonged to the world just reset, so a new one is made before any frame is
        // stepped.
        scene = engine::Scenes::CreateScene("Test");
        events_.clear();
    }
    // A step lasts 0.02 s, so 50 frames cover a video of one second and 60 leave ten for what
    // follows it.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) driver.Step();
    }
    // A video script: available at once, `length` seconds, ending as given.
    static void ScriptVideo(ShowEnd end, float length = 1.0f, bool thread = false) {
        MediationScript script;
        script.rewardedVideo.length = length;
        script.rewardedVideo.end = end;
        script.rewardedVideo.thread = thread;
        Mediation::SetScript(script);
    }
    // Needs the script set beforehand. The ASSERT macros require a void function, and a failure
    // leaves this helper, not the calling test.
    void StartVideo() {
        Mediation::Init("secret-key", {AdUnit::RewardedVideo});
        // Availability arrives with a frame, not inside Init. The event it causes is cleared
        // below, so the log starts with what the show itself reports.
        Frames(1);
        ASSERT_TRUE(Mediation::IsRewardedVideoAvailable());
        events_.clear();
        Mediation::ShowRewardedVideo("Revive");
        ASSERT_NE(Mediation::Overlay(), nullptr);
    }

    Log events_;
};

TEST_F(MediationTest, ARewardedVideoIsRewardedOnlyWhenItRanToItsEndBeforeTheClose) {
    struct Case {
        const char* name;
        ShowEnd end;
        // Frames of 0.02 s before the player presses close (none: the advert closes itself).
        int framesBeforeClose;
        Log events;
    };
    // The video lasts 1 s. Ten frames are 0.2 s, so that close earns no reward; 60 frames are 1.2
    // s, past the end, so the reward is reported before the close. The last case checks the
    // opposite order, where a listener hears the close first and the reward afterwards.
    const Case cases[] = {
        {"closed early by the player", ShowEnd::Player, 10, {"unavailable", "closed"}},
        {"closed by the player after the end", ShowEnd::Player, 60, {"unavailable", "rewarded Revive", "closed"}},
        {"watched", ShowEnd::Watched, -1, {"unavailable", "rewarded Revive", "closed"}},
        {"closed early by itself", ShowEnd::ClosedEarly, -1, {"unavailable", "closed"}},
        {"rewarded after the close", ShowEnd::RewardedAfterClose, -1, {"unavailable", "closed", "rewarded Revive"}},
    };
    for (const Case& c : cases) {
        Reset();
        ScriptVideo(c.end);
        ListenToVideos();
        StartVideo();
        if (c.framesBeforeClose >= 0) {
            Frames(c.framesBeforeClose);
            // In the player cases the advert waits for the button, so it must still be up after 60
            // frames even though the video has ended.
            ASSERT_NE(Mediation::Overlay(), nullptr) << c.name;
            // The press takes effect at once: the overlay is gone below without another frame.
            Mediation::Overlay()->CloseButton()->OnClick().Invoke();
        } else {
            Frames(60);
        }
        EXPECT_EQ(Mediation::Overlay(), nullptr) << c.name;
        Log heard(events_.begin(), events_.end());
        // The video becomes available again after the close; only what the show reported is compared.
        std::erase(heard, std::string("available"));
        EXPECT_EQ(heard, c.events) << c.name;
    }
}

TEST_F(MediationTest, AShowAfterTheAgentWasDestroyedStillLoadsTheNextVideo) {
    ScriptVideo(ShowEnd::Watched);
    ListenToVideos();
    Mediation::Init("key", {AdUnit::RewardedVideo});
    Frames(1);
    auto* agent = engine::SceneObject::FindObjectOfType<platform::sdk::ads::MediationAgent>();
    ASSERT_NE(agent, nullptr);
    // Takes away the object that carries the agent while a video is already available. The show,
    // its events and the next load must all still happen.
    engine::Object::DestroyImmediate(agent->GetSceneObject());
    events_.clear();
    Mediation::ShowRewardedVideo("Revive");
    Frames(60);
    EXPECT_EQ(Mediation::Overlay(), nullptr);
    // Unlike the table test above, this one keeps "available", because that event is the sign that
    // the next video was loaded.
    EXPECT_EQ(events_, (Log{"unavailable", "rewarded Revive", "closed", "available"}));
    EXPECT_TRUE(Mediation::IsRewardedVideoAvailable()) << "the next video loaded after the close";
}

TEST_F(MediationTest, AFailedShowReportsAFailureWithOrWithoutAClose) {
    for (const auto& [end, expected] : {std::pair{ShowEnd::Failed, Log{"show failed", "closed"}},
                                        std::pair{ShowEnd::FailedWithoutClose, Log{"show failed"}}}) {
        Reset();
        ScriptVideo(end);
        ListenToVideos();
        Mediation::Init("key", {AdUnit::RewardedVideo});
        Frames(1);
        events_.clear();
        Mediation::ShowRewardedVideo();
        // A show that fails puts nothing on screen, not even for a moment; its events are compared
        // after one more frame.
        EXPECT_EQ(Mediation::Overlay(), nullptr);
        Frames(1);
        // Availability changes are left out, so only the failure and the optional close are
        // compared, in order.
        std::erase(events_, std::string("available"));
        std::erase(events_, std::string("unavailable"));
        EXPECT_EQ(events_, expected);
    }
}

TEST_F(MediationTest, TheOverlayIsDrawnOverEveryCanvasAndCountsUnscaledTime) {
    // The Player ending keeps the overlay up until its button is pressed, so the pointer taken
    // below stays valid through all 55 frames.
    ScriptVideo(ShowEnd::Player, 1.0f);
    StartVideo();
    AdvertOverlay* overlay = Mediation::Overlay();
    const auto* canvas = overlay->GetSceneObject()->GetComponent<engine::Canvas>();
    ASSERT_NE(canvas, nullptr);
    EXPECT_TRUE(canvas->DrawnAsOverlay());
    EXPECT_EQ(canvas->SortingOrder(), AdvertOverlay::kSortingOrder);
    EXPECT_EQ(overlay->TitleText()->GetText(), "Rewarded video");
    // The close button spans its anchors' share of the screen, no more.
    const auto* whole = static_cast<const engine::RectTransform*>(overlay->GetTransform());
    const auto* close = static_cast<const engine::RectTransform*>(overlay->CloseButton()->GetTransform());
    // The anchors give the button 23% of the width and 7% of the height; half a unit is allowed
    // for rounding.
    EXPECT_NEAR(close->GetRect().width, 0.23f * whole->GetRect().width, 0.5f);
    EXPECT_NEAR(close->GetRect().height, 0.07f * whole->GetRect().height, 0.5f);
    // A paused game still plays the advert: the bar follows unscaled time.
    engine::Time::SetTimeScale(0.0f);
    // 25 frames are 0.5 s of a 1 s video, so the bar is half full. The tolerance of 0.03 is one
    // and a half frames.
    Frames(25);
    EXPECT_NEAR(overlay->BarFill()->FillAmount(), 0.5f, 0.03f);
    EXPECT_FALSE(overlay->ReachedEnd());
    // Brings the total to 1.1 s. The bar stops at 1 and does not grow past the end.
    Frames(30);
    EXPECT_TRUE(overlay->ReachedEnd());
    EXPECT_FLOAT_EQ(overlay->BarFill()->FillAmount(), 1.0f);
}

TEST_F(MediationTest, AvailabilityComesAfterTheScriptedDelayAndNeverForAnUnavailableKind) {
    MediationScript script;
    script.rewardedVideo.availableAfter = 0.5f;
    script.offerWall.available = false;
    Mediation::SetScript(script);
    // The offer wall is asked for as well, so its absence below comes from the script and not from
    // being left out of Init.
    Mediation::Init("key", {AdUnit::RewardedVideo, AdUnit::OfferWall});
    // 20 frames are 0.4 s, short of the 0.5 s delay; ten more make 0.6 s. The last hundred give
    // the offer wall ample time to appear if it were going to.
    Frames(20);
    EXPECT_FALSE(Mediation::IsRewardedVideoAvailable());
    Frames(10);
    EXPECT_TRUE(Mediation::IsRewardedVideoAvailable());
    Frames(100);
    EXPECT_FALSE(Mediation::IsOfferWallAvailable());
}

TEST_F(MediationTest, EventsComeOnAThreadOfTheirOwnWhenTheKindSaysSo) {
    ScriptVideo(ShowEnd::Watched, 0.1f, true);
    // Collects one entry per reward, so the comparison below checks two things at once: a single
    // reward came, and it came off the main thread.
    std::vector<bool> onMain;
    Mediation::RewardedVideo().Rewarded.AddListener(base::signals::Signal<std::string>::Callback::FromLambda(
        [&](const std::string&) { onMain.push_back(std::this_thread::get_id() == engine::MainThreadId()); }));
    StartVideo();
    // The video is 0.1 s long, five frames, so ten are enough to reach the reward.
    Frames(10);
    EXPECT_EQ(onMain, std::vector<bool>{false});
}

TEST_F(MediationTest, TheRecordKeepsEveryCallInOrderAndNeverTheAppKey) {
    Mediation::SetConsent(false);
    Mediation::Init("secret-app-key", {AdUnit::Banner});
    Mediation::LoadBanner(platform::sdk::ads::MediationBannerSize::Smart,
                          platform::sdk::ads::MediationBannerPosition::Top);
    // Only the banner was initialized, yet the call is recorded all the same: the record shows
    // what was asked for, not what could be shown.
    Mediation::ShowOfferWall("Shop");
    Mediation::OnApplicationPause(true);
    const Log expected{"setConsent false", "init BANNER", "loadBanner SMART TOP", "showOfferWall Shop",
                       "onApplicationPause true"};
    // The init entry lists the ad units but leaves the key out; the key can be had only through
    // its own accessor.
    EXPECT_EQ(Mediation::Calls(), expected);
    EXPECT_EQ(Mediation::AppKey(), "secret-app-key");
}

TEST_F(MediationTest, ABadScriptFileIsOneErrorNamingThePathAndThePlaceAndTheDefaultsStay) {
    engine::testing::TempDataFolder folder("mediation");
    std::ofstream(folder.Path() / "ads.json") << R"({"rewardedVideo": {"length": 3, "end": "Sometimes"}})";
    // The file is read when the script is first asked for, so the capture has to be open before
    // that.
    const engine::LogCapture log;
    const MediationScript script = Mediation::Script();
    // The length of 3 in the file is valid by itself, yet the default stays: one bad member
    // discards the whole file, so a script is never half applied.
    EXPECT_FLOAT_EQ(script.rewardedVideo.length, MediationScript{}.rewardedVideo.length);
    EXPECT_EQ(script.rewardedVideo.end, ShowEnd::Player);
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_NE(log.Entries()[0].message.find((folder.Path() / "ads.json").string()), std::string::npos);
    EXPECT_NE(log.Entries()[0].message.find("rewardedVideo.end"), std::string::npos);
}

TEST_F(MediationTest, AGoodScriptFileIsRead) {
    engine::testing::TempDataFolder folder("mediation");
    std::ofstream(folder.Path() / "ads.json")
        << R"({"interstitial": {"available": false, "thread": true, "revenue": 0.25},
              "credits": {"credits": "7", "totalCredits": 9}, "creditsError": "offline"})";
    const MediationScript script = Mediation::Script();
    EXPECT_FALSE(script.interstitial.available);
    EXPECT_TRUE(script.interstitial.thread);
    // 0.25 has an exact binary form, so plain equality is enough.
    EXPECT_EQ(script.interstitial.revenue, 0.25);
    // Credit values keep their JSON type: the quoted "7" stays text, and the bare 9 becomes a
    // 64-bit integer.
    EXPECT_EQ(script.credits, (CreditDictionary{{"credits", std::string("7")}, {"totalCredits", std::int64_t{9}}}));
    EXPECT_EQ(script.creditsError, "offline");
}

TEST_F(MediationTest, ACreditQueryIsAnsweredInALaterTickWithTheScriptedReportOrError) {
    MediationScript script;
    script.credits = {{"credits", std::string("250")}};
    Mediation::SetScript(script);
    Log heard;
    Mediation::OfferWall().Credited.AddListener(base::signals::Signal<CreditDictionary>::Callback::FromLambda(
        [&](const CreditDictionary& credits) { heard.push_back(std::get<std::string>(credits.at("credits"))); }));
    Mediation::OfferWall().CreditsFailed.AddListener(base::signals::Signal<MediationError>::Callback::FromLambda(
        [&](const MediationError& error) { heard.push_back("failed: " + error.description); }));
    Mediation::GetOfferWallCredits();
    EXPECT_TRUE(heard.empty());
    // Delivers the waiting answer directly, without stepping a frame.
    Mediation::Tick();
    // The credits of 250 are still in the script, so the second query shows that an error takes
    // precedence over a report. The changed copy counts only once SetScript is called again.
    script.creditsError = "no connection";
    Mediation::SetScript(script);
    Mediation::GetOfferWallCredits();
    Mediation::Tick();
    EXPECT_EQ(heard, (Log{"250", "failed: no connection"}));
}

} // namespace mediation_test
