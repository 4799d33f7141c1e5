/*
 * Answers sign-ins from a scripted result and records score reports and leaderboard openings in
 * one mutex-guarded State. Callbacks are posted through android::Bridge and run with the lock
 * released, so they may call back into Social. The reset registered with engine::Statics restores
 * a succeeding sign-in with an empty message.
 */
#include "platform/sdk/social/Social.h"

#include "platform/sdk/android/Bridge.h"

#include "engine/core/Statics.h"

#include <mutex>
#include <utility>

namespace platform::sdk::social {
namespace {

struct State {
    std::mutex mutex;
    bool authenticated = false;
    bool signInSucceeds = true;
    std::string signInMessage;
    std::vector<Social::ScoreReport> scores;
    int leaderboardShown = 0;
};

State& S() {
    static auto* state = new State();
    return *state;
}

[[maybe_unused]] const bool registered = [] {
    engine::Statics::Register("platform.sdk.social", [] {
        State& s = S();
        const std::lock_guard lock(s.mutex);
        s.authenticated = false;
        s.signInSucceeds = true;
        s.signInMessage.clear();
        s.scores.clear();
        s.leaderboardShown = 0;
    });
    return true;
}();

} // namespace

void Social::Authenticate(SignInCallback callback) {
    // The scripted result is read when the posted task runs, so a ScriptSignIn made between this
    // call and that moment still decides the answer.
    android::Bridge::PostToUiThread([callback = std::move(callback)] {
        bool success = false;
        std::string message;
        {
            State& s = S();
            const std::lock_guard lock(s.mutex);
            success = s.signInSucceeds;
            message = s.signInMessage;
            // A failed sign-in leaves an earlier success standing; only the reset signs the player
            // out.
            if (success) s.authenticated = true;
        }
        if (callback) callback(success, message);
    });
}

bool Social::IsAuthenticated() {
    const std::lock_guard lock(S().mutex);
    return S().authenticated;
}

void Social::ScriptSignIn(bool success, std::string message) {
    const std::lock_guard lock(S().mutex);
    S().signInSucceeds = success;
    S().signInMessage = std::move(message);
}

void Social::ReportScore(std::int64_t score, const std::string& leaderboardId, std::function<void(bool)> callback) {
    {
        // The mutex is not recursive, so this block ends before anything is posted. The score is
        // recorded whether or not the player is signed in.
        const std::lock_guard lock(S().mutex);
        S().scores.push_back({leaderboardId, score});
    }
    if (callback) android::Bridge::PostToUiThread([callback = std::move(callback)] { callback(true); });
}

std::vector<Social::ScoreReport> Social::ReportedScores() {
    const std::lock_guard lock(S().mutex);
    return S().scores;
}

void Social::ShowLeaderboardUI() {
    const std::lock_guard lock(S().mutex);
    ++S().leaderboardShown;
}

int Social::LeaderboardUIShownCount() {
    const std::lock_guard lock(S().mutex);
    return S().leaderboardShown;
}

} // namespace platform::sdk::social
