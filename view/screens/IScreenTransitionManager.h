#pragma once
// The transition service as the screen service finds it in the service registry.

#include "view/screens/ITransitionPreset.h"

#include <memory>
#include <optional>
#include <string>

namespace quarnis {

class IScreenTransitionManager {
public:
    virtual ~IScreenTransitionManager() = default;
    // A preset for the change from oldScreen (empty when no screen is active) to newScreen, or none.
    virtual std::shared_ptr<ITransitionPreset> PrepareTransition(const std::optional<std::string>& oldScreen,
                                                                 const std::string& newScreen) = 0;
};

} // namespace quarnis
