#pragma once
// The scale channel: all axes together, x or y alone, or x and y on ranges of their own.

#include "visuals/animation/Settings.h"

#include "base/runtime/EnumReflection.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace quarnis::Lumetra::Framework::Animation::TransformAnimator {

class ScaleSettings : public Settings {
public:
    // Stored by number.
    enum class ScaleMode : int { Together = 0, x = 1, y = 2, Separately = 3 };
    PLATFORM_REFLECT_NESTED_ENUM(ScaleMode, Together, x, y, Separately);

    ScaleMode _ScaleMode = ScaleMode::Together;
    engine::Vector2 ScaleRange{1.0f, 1.25f};
    engine::Vector2 ScaleRangeX{1.0f, 1.25f};
    engine::Vector2 ScaleRangeY{1.25f, 1.0f};

    // The scale at progress t, from the current one.
    engine::Vector3 ScaleAt(float t, engine::Vector3 current) const;
    // Editing aids: which ranges apply.
    bool XScaleMode() const { return _ScaleMode == ScaleMode::x || _ScaleMode == ScaleMode::Separately; }
    bool YScaleMode() const { return _ScaleMode == ScaleMode::y || _ScaleMode == ScaleMode::Separately; }

    template <class V>
    void Fields(V& v) {
        Settings::Fields(v);
        v("_ScaleMode", _ScaleMode);
        v("ScaleRange", ScaleRange);
        v("ScaleRangeX", ScaleRangeX);
        v("ScaleRangeY", ScaleRangeY);
    }
};

} // namespace quarnis::Lumetra::Framework::Animation::TransformAnimator
