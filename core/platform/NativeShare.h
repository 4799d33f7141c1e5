#pragma once
// The system share sheet for a text.

#include <string>

namespace quarnis {

struct NativeShare {
    // Starts a send intent with the subject and the text, typed "text/json" or "text/plain", on the
    // current activity. Does nothing in the editor; without an activity it logs an error and starts
    // nothing.
    static void ShareText(const std::string& text, const std::string& subject, bool asJson);
};

} // namespace quarnis
