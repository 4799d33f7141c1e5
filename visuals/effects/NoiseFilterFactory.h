#pragma once
// The filter a settings asset asks for: simple or rigid; none for no settings or another kind.

#include "visuals/effects/ABaseNoiseSettings.h"
#include "visuals/effects/INoiseFilter.h"

#include <memory>

namespace quarnis {

struct NoiseFilterFactory {
    static std::unique_ptr<INoiseFilter> CreateNoiseFilter(const std::shared_ptr<ABaseNoiseSettings>& settings);
    static std::unique_ptr<INoiseFilter> CreateNoiseFilter(const std::shared_ptr<ABaseNoiseSettings>& settings,
                                                           int seed);
};

} // namespace quarnis
