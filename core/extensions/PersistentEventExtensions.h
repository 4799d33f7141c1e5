#pragma once
// A one-line summary of a designer-bound event's listeners, for logs and checks.

#include <string>

namespace engine {
class PersistentEventBase;
}

namespace quarnis {

struct PersistentEventExtensions {
    // For each listener from data, in order: ", " before all but the first, then " ", the target
    // object's name (or "no target" when it is missing), ": " and the method name. Listeners added at
    // run time are not part of it.
    static std::string GetSummary(const engine::PersistentEventBase& event);
};

} // namespace quarnis
