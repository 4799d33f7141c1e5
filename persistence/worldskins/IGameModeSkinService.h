#pragma once
// Found in the service registry: the worlds service as the element switchers and UI modes see it: the
// bundle being played, its announcement when it changes, its world skin and the colour grading of the
// current world's level flow.

#include "persistence/worldskins/IGameBundle.h"

#include "base/signals/Signal.h"

#include <memory>

namespace quarnis {

class IGameModeSkinService {
public:
    virtual ~IGameModeSkinService() = default;
    virtual base::signals::Signal<IGameBundle*>& CurrentModeBundleChanged() = 0;
    // None until a bundle is chosen.
    virtual IGameBundle* CurrentModeBundle() = 0;
    // The current bundle's world skin; none without a bundle.
    virtual std::shared_ptr<AGameWorldSkin> CurrentGameSkin() = 0;
    virtual ShaderSettings CurrentShaderSettings() = 0;
};

} // namespace quarnis
