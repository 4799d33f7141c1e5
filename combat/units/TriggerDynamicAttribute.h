#pragma once
// A stat without a value that only signals: skills and abilities fire it, listeners act on Triggered.

#include "combat/units/ADynamicAttribute.h"

#include "base/signals/Signal.h"

namespace quarnis {

class TriggerDynamicAttribute : public ADynamicAttribute {
public:
    base::signals::Signal<> Triggered;

    void Trigger() { Triggered.Dispatch(); }
    // Triggers at the end of the current frame, through the stat service; once per call.
    void TriggerOnEOF();
    // Nothing to drop: it has no modifiers.
    void Clear() override {}

    template <class V>
    void Fields(V& v) {
        ADynamicAttribute::Fields(v);
    }
};

} // namespace quarnis
