#pragma once
// One layer of a shape's noise: its settings, whether it is on, and whether the consumer masks the
// other layers with the first one.

#include "visuals/effects/ABaseNoiseSettings.h"
#include "visuals/effects/INoiseFilter.h"

#include <memory>

namespace quarnis {

struct NoiseLayer {
    bool Enabled = true;
    bool UseFirstLayerAsMask = false;
    std::shared_ptr<ABaseNoiseSettings> NoiseSettings;

    // None without settings.
    std::unique_ptr<INoiseFilter> GetNoiseFilter() const;
    std::unique_ptr<INoiseFilter> GetNoiseFilter(int seed) const;

    template <class V>
    void Fields(V& v) {
        v("Enabled", Enabled);
        v("UseFirstLayerAsMask", UseFirstLayerAsMask);
        v("NoiseSettings", NoiseSettings);
    }
};

} // namespace quarnis
