/*
 * Forwards social and analytics requests to the platform SDK and keeps the sign-in state. SignIn
 * raises a flag and sends the platform's answer out through SignalOnSignInResult; the profile
 * listens to that signal itself, and its listener clears the flag and notes a failure.
 * DelayedSignOut dispatches on the same signal, so its result lands in the same state, which
 * GetLoadingProgress reads together with the platform's own answer.
 */
#include "persistence/backend/SocialProfile.h"

#include "platform/sdk/analytics/AnalyticsEvents.h"
#include "platform/sdk/social/Social.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/Ref.h"
#include "engine/core/Screen.h"
#include "engine/routines/Waits.h"

#include <utility>

namespace quarnis {

ENGINE_REGISTER_TYPE(SocialProfile, "Quarnis.SocialProfile", "Quarnis", engine::ScriptBehaviour);

namespace {

using platform::sdk::analytics::AnalyticsEvents;
using platform::sdk::social::Social;
using ResultCallback = base::signals::Signal<bool, std::string>::Callback;

} // namespace

void SocialProfile::Awake() {
    AServiceManager<SocialProfile>::Awake();
    SignalOnSignInResult.AddListener(ResultCallback::Bind(this, &SocialProfile::OnSignInResult));
}

void SocialProfile::OnDestroy() {
    // Bound again from the same object and method, to name the listener that Awake added.
    SignalOnSignInResult.RemoveListener(ResultCallback::Bind(this, &SocialProfile::OnSignInResult));
    AServiceManager<SocialProfile>::OnDestroy();
}

void SocialProfile::OnSignInResult(bool success, std::string) {
    // Cleared on either outcome, so that SignIn can ask again.
    _isCurrentlySigningIn = false;
    if (!success) _signInFailed = true;
}

void SocialProfile::SignIn() {
    if (_isCurrentlySigningIn) return;
    // Set before the request, so that an answer arriving at once still clears it.
    _isCurrentlySigningIn = true;
    // The answer may come after this profile has gone.
    engine::Ref<SocialProfile> self(this);
    Social::Authenticate([self](bool success, const std::string& message) {
        if (SocialProfile* profile = self.Get()) profile->SignalOnSignInResult.Dispatch(success, message);
    });
}

float SocialProfile::GetLoadingProgress() const { return Social::IsAuthenticated() || _signInFailed ? 1.0f : 0.0f; }

// The dispatched false counts as a failure in OnSignInResult, so GetLoadingProgress gives 1
// afterwards even when nobody is signed in.
engine::Routine SocialProfile::DelayedSignOut() {
    engine::RealSeconds wait{0.5f};
    co_await wait;
    SignalOnSignInResult.Dispatch(false, std::string());
}

void SocialProfile::AnalyticsLogin() { AnalyticsEvents::LogEvent(AnalyticsEvents::kLogin); }

void SocialProfile::AnalyticsUnlockAchievement(const std::string& id) {
    AnalyticsEvents::LogEvent(AnalyticsEvents::kUnlockAchievement, {{AnalyticsEvents::kAchievementId, id}});
}

void SocialProfile::AddScoreToLeaderboard(const std::string& id, std::int64_t score) {
    Social::ReportScore(score, id, nullptr);
}

void SocialProfile::ShowLeaderboardsUI() { Social::ShowLeaderboardUI(); }

std::shared_ptr<engine::Texture2D> SocialProfile::getScreenshot() {
    const int width = engine::Screen::Width();
    const int height = engine::Screen::Height();
    // Sized to the screen, so that the rectangle read below fills it exactly.
    std::shared_ptr<engine::Texture2D> screenshot =
        engine::Texture2D::Create(width, height, engine::TextureFormat::RGB24, false);
    screenshot->ReadPixels({0, 0, static_cast<float>(width), static_cast<float>(height)}, 0, 0);
    screenshot->Apply();
    return screenshot;
}

} // namespace quarnis
