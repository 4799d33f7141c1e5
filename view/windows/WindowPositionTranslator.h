#pragma once
// The window layers' canvas position translator: found in the service registry while it lives.

#include "core/extensions/CanvasPositionTranslator.h"

namespace quarnis {

class WindowPositionTranslator : public CanvasPositionTranslator {
public:
    template <class V>
    void Fields(V& v) {
        CanvasPositionTranslator::Fields(v);
    }

protected:
    // Registers itself unless it already is the registered one.
    void Awake() override;
    void OnDestroy() override;
};

} // namespace quarnis
