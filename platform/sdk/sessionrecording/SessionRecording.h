#pragma once
// The session-recording SDK, a recording stand-in: set-up with an API key, the start of recording and
// custom events, in the order called. The key is kept for the SDK only: the record says that a set-up
// happened, never which key, and nothing here writes it to a log. Any thread may call it; a world reset
// empties the record.

#include <string>
#include <vector>

namespace platform::sdk::sessionrecording {

class SessionRecording {
public:
    static void Setup(const std::string& apiKey);
    // Recording runs from a start after a set-up; a start without one is recorded and records nothing.
    static void StartRecording();
    static void TrackCustomEvent(const std::string& name);

    // ---- Reading (tests) ----
    static bool IsRecording();
    // Whether the last set-up was given this key (compared here, so the key never leaves the SDK).
    static bool IsSetUpWith(const std::string& apiKey);
    // "setup", "start" and "event <name>", in order.
    static std::vector<std::string> Calls();
};

} // namespace platform::sdk::sessionrecording
