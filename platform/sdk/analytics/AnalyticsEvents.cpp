/*
 * Keeps the logged events in one mutex-guarded list, so threads can log and read at once. Logging
 * appends, reading hands out a copy, and a callback registered with the engine's statics empties
 * the list.
 */
#include "platform/sdk/analytics/AnalyticsEvents.h"

#include "engine/core/Statics.h"

#include <mutex>
#include <utility>

namespace platform::sdk::analytics {
namespace {

struct State {
    std::mutex mutex;
    std::vector<AnalyticsEvents::Event> events;
};

State& S() {
    // Allocated on first use and never deleted, so it is ready for static initialisers and
    // outlives static destructors.
    static auto* state = new State();
    return *state;
}

[[maybe_unused]] const bool registered = [] {
    engine::Statics::Register("platform.sdk.analytics", [] {
        const std::lock_guard lock(S().mutex);
        S().events.clear();
    });
    return true;
}();

} // namespace

void AnalyticsEvents::LogEvent(const std::string& name, Parameters parameters) {
    const std::lock_guard lock(S().mutex);
    S().events.push_back({name, std::move(parameters)});
}

std::vector<AnalyticsEvents::Event> AnalyticsEvents::Logged() {
    const std::lock_guard lock(S().mutex);
    return S().events;
}

} // namespace platform::sdk::analytics
