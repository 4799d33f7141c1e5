#pragma once
// What the revive window is opened with: where the character died.

#include <string>
#include <utility>

namespace quarnis {

class ReviveOfferContext {
public:
    ReviveOfferContext() = default;
    ReviveOfferContext(int levelNumberDied, int levelNumberMaxForFlow, std::string worldName)
        : levelNumberDied(levelNumberDied), levelNumberMaxForFlow(levelNumberMaxForFlow),
          worldName(std::move(worldName)) {}

    // The room number the character died in.
    int levelNumberDied = 0;
    // The number of the last room of the run's level flow.
    int levelNumberMaxForFlow = 0;
    // The save id of the world being played.
    std::string worldName;
};

} // namespace quarnis
