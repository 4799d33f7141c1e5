#pragma once
// The analytics SDK's event log, a recording stand-in: events by name with text parameters, in order.

#include <map>
#include <string>
#include <vector>

namespace platform::sdk::analytics {

class AnalyticsEvents {
public:
    using Parameters = std::map<std::string, std::string>;

    // The SDK's standard events and parameters.
    static constexpr const char* kLogin = "login";
    static constexpr const char* kUnlockAchievement = "unlock_achievement";
    static constexpr const char* kAchievementId = "achievement_id";

    struct Event {
        std::string name;
        Parameters parameters;
        bool operator==(const Event&) const = default;
    };

    static void LogEvent(const std::string& name, Parameters parameters = {});
    static std::vector<Event> Logged();
};

} // namespace platform::sdk::analytics
