/*
 * Keeps a mutex-guarded record of set-up, start and event calls in one process-wide State. The key
 * given to Setup decides whether a later start turns recording on, and the readers hand back
 * copies or comparisons taken under the same lock. The reset registered with engine::Statics
 * empties the State.
 */
#include "platform/sdk/sessionrecording/SessionRecording.h"

#include "engine/core/Statics.h"

#include <mutex>
#include <optional>

namespace platform::sdk::sessionrecording {
namespace {

struct State {
    std::mutex mutex;
    std::optional<std::string> apiKey;
    bool recording = false;
    std::vector<std::string> calls;
};

State& S() {
    static auto* state = new State();
    return *state;
}

[[maybe_unused]] const bool registered = [] {
    engine::Statics::Register("platform.sdk.sessionrecording", [] {
        State& s = S();
        const std::lock_guard lock(s.mutex);
        s.apiKey.reset();
        s.recording = false;
        s.calls.clear();
    });
    return true;
}();

} // namespace

void SessionRecording::Setup(const std::string& apiKey) {
    const std::lock_guard lock(S().mutex);
    S().apiKey = apiKey;
    S().calls.emplace_back("setup");
}

void SessionRecording::StartRecording() {
    const std::lock_guard lock(S().mutex);
    // Without a key the flag keeps its value, yet the start is still recorded below.
    if (S().apiKey) S().recording = true;
    S().calls.emplace_back("start");
}

void SessionRecording::TrackCustomEvent(const std::string& name) {
    const std::lock_guard lock(S().mutex);
    S().calls.push_back("event " + name);
}

bool SessionRecording::IsRecording() {
    const std::lock_guard lock(S().mutex);
    return S().recording;
}

bool SessionRecording::IsSetUpWith(const std::string& apiKey) {
    const std::lock_guard lock(S().mutex);
    // Before a set-up the optional is empty, so every key gives false and nothing is dereferenced.
    return S().apiKey && *S().apiKey == apiKey;
}

std::vector<std::string> SessionRecording::Calls() {
    const std::lock_guard lock(S().mutex);
    return S().calls;
}

} // namespace platform::sdk::sessionrecording
