#pragma once
// What a screen change is about to do: the old name is empty when no screen was active (or the
// change reloads the active one).

#include <optional>
#include <string>

namespace quarnis {

struct ScreenChangingData {
    ScreenChangingData(std::string newScreenName, std::optional<std::string> oldScreenName)
        : NewScreenName(std::move(newScreenName)), OldScreenName(std::move(oldScreenName)) {}

    std::string NewScreenName;
    std::optional<std::string> OldScreenName;
};

} // namespace quarnis
