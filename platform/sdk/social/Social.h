#pragma once
// The platform's social interface, a recording stand-in: the local player's sign-in (answered at the
// next frame with a scriptable result), score reports and the leaderboard view. Tests read back what
// was asked of it.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace platform::sdk::social {

class Social {
public:
    using SignInCallback = std::function<void(bool success, const std::string& message)>;

    struct ScoreReport {
        std::string leaderboardId;
        std::int64_t score = 0;
        bool operator==(const ScoreReport&) const = default;
    };

    // Answers at the next frame, never inside the call; a success signs the local player in.
    static void Authenticate(SignInCallback callback);
    static bool IsAuthenticated();
    // The answer of the next sign-ins (by default a success with an empty message).
    static void ScriptSignIn(bool success, std::string message);

    // Recorded; the callback (when given) answers true at the next frame.
    static void ReportScore(std::int64_t score, const std::string& leaderboardId, std::function<void(bool)> callback);
    static std::vector<ScoreReport> ReportedScores();

    static void ShowLeaderboardUI();
    static int LeaderboardUIShownCount();
};

} // namespace platform::sdk::social
