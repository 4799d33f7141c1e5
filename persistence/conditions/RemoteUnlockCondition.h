#pragma once
// A system's unlock condition that remote configuration may replace: the child "UnlockSystemCondition"
// of a remote value, read with the allow list of the condition types. Outside data that names another
// type, or does not read as a condition, keeps the current condition with a warning.

#include "persistence/conditions/ICondition.h"

#include <memory>
#include <string>

namespace quarnis {

class RemoteUnlockCondition {
public:
    static constexpr const char* ChildKey = "UnlockSystemCondition";

    // Replaces `condition` from the fetched value of `remoteConfig` when it has a non-empty child that
    // reads as a condition; logs under `logHeader` when the child is there but unreadable. Never throws.
    static void Apply(const std::string& remoteConfig, std::shared_ptr<ICondition>& condition,
                      const std::string& logHeader);
};

} // namespace quarnis
