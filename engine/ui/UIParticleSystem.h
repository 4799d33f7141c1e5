#pragma once
// A particle system drawn inside a UI canvas. So far only its switch: the views that show and hide
// it turn it on and off.

#include "engine/core/Behaviour.h"

namespace engine {

class UIParticleSystem : public Behaviour {
public:
    UIParticleSystem() = default;

    template <class V>
    void Fields(V& v) {
        v.Property(
            "enabled", [this] { return Enabled(); }, [this](bool enabled) { SetEnabled(enabled); });
    }
};

} // namespace engine
