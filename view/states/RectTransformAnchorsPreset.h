/*
 * Pairs two anchor corners into one value, so that the generic one-value preset can carry both and
 * a single ApplyTo writes them.
 */
#pragma once
// Sets a rect transform's anchor min, then its anchor max.

#include "engine/math/Vector2.h"
#include "engine/ui/RectTransform.h"
#include "view/states/AStateValuePresetOf.h"

namespace quarnis {

// Neither corner is ordered or clamped against the other here; both are passed on as stored.
struct Anchors {
    engine::Vector2 _Min;
    engine::Vector2 _Max;

    template <class V>
    void Fields(V& v) {
        v("_Min", _Min);
        v("_Max", _Max);
    }
};

class RectTransformAnchorsPreset : public AStateValuePresetOf<engine::RectTransform, Anchors> {
public:
    using AStateValuePresetOf<engine::RectTransform, Anchors>::AStateValuePresetOf;
    using AStateValuePresetOf<engine::RectTransform, Anchors>::ApplyTo;
    void ApplyTo(engine::RectTransform* target) override;
};

} // namespace quarnis
