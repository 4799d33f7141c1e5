#pragma once
// The player's social profile: the platform sign-in and its outcome, leaderboards, achievements and
// their analytics events, and a screenshot of the whole screen. Its loading progress is complete once
// the player is signed in or the sign-in has failed.

#include "core/services/AServiceManager.h"

#include "base/signals/Signal.h"

#include "engine/render/Texture2D.h"
#include "engine/routines/Routine.h"

#include <cstdint>
#include <memory>
#include <string>

namespace quarnis {

class SocialProfile : public AServiceManager<SocialProfile> {
public:
    static constexpr const char* kSaveName = "QuarnisSave";

    base::signals::Signal<bool, std::string> SignalOnSignInResult;
    base::signals::Signal<std::string> SignalOnSaveProcess;

    bool IsCurrentlySigningIn() const { return _isCurrentlySigningIn; }
    // Asks the platform to sign the player in; the answer comes through SignalOnSignInResult.
    void SignIn();
    float GetLoadingProgress() const;

    // After 0.5 s of real time: a failed sign-in result with an empty message.
    engine::Routine DelayedSignOut();

    void AnalyticsLogin();
    void AnalyticsUnlockAchievement(const std::string& id);
    // The platform's answer is not waited for.
    void AddScoreToLeaderboard(const std::string& id, std::int64_t score);
    void ShowLeaderboardsUI();
    // The whole screen as a new RGB texture.
    std::shared_ptr<engine::Texture2D> getScreenshot();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnSignInResult(bool success, std::string message);

    bool _isCurrentlySigningIn = false;
    bool _signInFailed = false;
};

} // namespace quarnis
