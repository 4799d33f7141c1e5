/*
 * Drives a SocialProfile component over the headless driver's frames and reads the outcome from
 * its sign-in signal, its loading progress and what the platform's social and analytics services
 * recorded. The fixture creates the DefaultGame object before the profile and collects the
 * signal's answers in one list. A test therefore scripts the platform, calls the profile, steps
 * the frames and only then looks at that list.
 */
#include "persistence/backend/SocialProfile.h"

#include "tests/engine/EngineTest.h"

#include "core/services/DefaultGame.h"
#include "core/services/Services.h"

#include "platform/sdk/analytics/AnalyticsEvents.h"
#include "platform/sdk/social/Social.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Screen.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using platform::sdk::analytics::AnalyticsEvents;
using platform::sdk::social::Social;

class SocialProfileTest : public engine::test::EngineTest {
protected:
    SocialProfileTest() {
        engine::SceneObject::Create("Game")->AddComponent<DefaultGame>();
        profile = engine::SceneObject::Create("Social")->AddComponent<SocialProfile>();
        // Connected before any test body runs, so an answer in a later frame cannot be missed; the
        // answers stay in the order they arrive.
        profile->SignalOnSignInResult.AddListener(base::signals::Signal<bool, std::string>::Callback::FromLambda(
            [this](bool ok, std::string message) { results.emplace_back(ok, std::move(message)); }));
    }

    SocialProfile* profile = nullptr;
    std::vector<std::pair<bool, std::string>> results;
};

TEST_F(SocialProfileTest, TheSignInAnswersAtTheNextFrameAndCompletesTheLoadingEitherWay) {
    // The failure first: a success signs the platform's player in for good.
    for (bool succeeds : {false, true}) {
        SCOPED_TRACE(succeeds ? "signed in" : "sign-in failed");
        // The second pass takes a new component, because the first has left profile at a loading
        // progress of 1.0 and the checks below start from 0.0.
        SocialProfile* signingIn =
            succeeds ? engine::SceneObject::Create("Social2")->AddComponent<SocialProfile>() : profile;
        results.clear();
        // In the failure pass profile has two listeners, the fixture's and this one, so one answer
        // can be recorded twice. That is why the check below reads results.back() and not the
        // number of results.
        signingIn->SignalOnSignInResult.AddListener(base::signals::Signal<bool, std::string>::Callback::FromLambda(
            [this](bool ok, std::string message) { results.emplace_back(ok, std::move(message)); }));
        // Scripted before SignIn, so the answer is already decided when the request starts.
        Social::ScriptSignIn(succeeds, succeeds ? "" : "cancelled");
        signingIn->SignIn();
        EXPECT_TRUE(signingIn->IsCurrentlySigningIn());
        EXPECT_EQ(signingIn->GetLoadingProgress(), 0.0f);
        EXPECT_TRUE(results.empty()) << "never inside the call";
        driver.Step();
        EXPECT_FALSE(signingIn->IsCurrentlySigningIn());
        ASSERT_FALSE(results.empty());
        EXPECT_EQ(results.back(), std::make_pair(succeeds, std::string(succeeds ? "" : "cancelled")));
        EXPECT_EQ(Social::IsAuthenticated(), succeeds);
        EXPECT_EQ(signingIn->GetLoadingProgress(), 1.0f);
    }
}

TEST_F(SocialProfileTest, TheDelayedSignOutReportsAFailedSignInAfterHalfASecond) {
    profile->StartRoutine(profile->DelayedSignOut());
    // Nothing may be reported by frame 20, and the answer must be there by frame 30. Half a second
    // falls between them only while a driver frame lasts from 1/60 to just under 1/40 of a second.
    driver.Run(20);
    EXPECT_TRUE(results.empty());
    EXPECT_EQ(profile->GetLoadingProgress(), 0.0f);
    driver.Run(10);
    // Comparing the whole list also proves that the signal fired just once.
    EXPECT_EQ(results, (std::vector<std::pair<bool, std::string>>{{false, ""}}));
    EXPECT_EQ(profile->GetLoadingProgress(), 1.0f);
}

TEST_F(SocialProfileTest, ScoresTheLeaderboardViewAndAnalyticsEventsReachThePlatform) {
    profile->AddScoreToLeaderboard("best_wave", 120);
    profile->AddScoreToLeaderboard("kills", 7);
    profile->ShowLeaderboardsUI();
    profile->AnalyticsLogin();
    profile->AnalyticsUnlockAchievement("first_boss");
    // Whole lists are compared, so the order of the calls counts as well as their values.
    EXPECT_EQ(Social::ReportedScores(), (std::vector<Social::ScoreReport>{{"best_wave", 120}, {"kills", 7}}));
    EXPECT_EQ(Social::LeaderboardUIShownCount(), 1);
    EXPECT_EQ(AnalyticsEvents::Logged(),
              (std::vector<AnalyticsEvents::Event>{{"login", {}},
                                                   {"unlock_achievement", {{"achievement_id", "first_boss"}}}}));
}

TEST_F(SocialProfileTest, TheScreenshotIsTheWholeScreenInRgb) {
    const auto screenshot = profile->getScreenshot();
    ASSERT_NE(screenshot, nullptr);
    EXPECT_EQ(screenshot->Width(), engine::Screen::Width());
    EXPECT_EQ(screenshot->Height(), engine::Screen::Height());
    EXPECT_EQ(screenshot->Format(), engine::TextureFormat::RGB24);
    // RGB24 stores no alpha, so the pixel reads back as opaque.
    EXPECT_EQ(screenshot->GetPixel(0, 0), engine::Color(0, 0, 0, 1));
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
