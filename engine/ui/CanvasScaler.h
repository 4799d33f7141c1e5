#pragma once
// The UI system's canvas-scaler component on a canvas object. It carries no settings and drives
// nothing here: components that shift a canvas's content look for it on their object.

#include "engine/core/Behaviour.h"

namespace engine {

class CanvasScaler : public Behaviour {
public:
    CanvasScaler() = default;

    template <class V>
    void Fields(V& v) {
        v.Property(
            "enabled", [this] { return Enabled(); }, [this](bool enabled) { SetEnabled(enabled); });
    }
};

} // namespace engine
