#pragma once
// A 2D rect mask: while enabled, what is drawn on its object and below it is clipped to its rect, and
// only the part inside it is hit (engine/ui/CanvasTree.h walks it).

#include "engine/core/Behaviour.h"

namespace engine {

class RectMask2D : public Behaviour {
public:
    RectMask2D() { AddCoreType(CoreType::RectMask2D); }

    template <class V>
    void Fields(V& v) {
        v.Property(
            "enabled", [this] { return Enabled(); }, [this](bool enabled) { SetEnabled(enabled); });
    }
};

} // namespace engine
