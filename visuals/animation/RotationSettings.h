#pragma once
// The rotation channel: about the screen axis, over an angle range (shifted) or a whole turn.

#include "visuals/animation/Settings.h"

#include "engine/math/Vector2.h"

namespace quarnis::Lumetra::Framework::Animation::TransformAnimator {

class RotationSettings : public Settings {
public:
    bool AngleSettings = false;
    engine::Vector2 AngleRange{90.0f, -90.0f};
    float AngleShift = 0.0f;
    // A whole turn runs from 0 to -360 degrees.
    bool ReverseRotation = true;
    bool UseLocalSpace = false;

    // The angle at progress t.
    float Angle(float t) const;

    template <class V>
    void Fields(V& v) {
        Settings::Fields(v);
        v("AngleSettings", AngleSettings);
        v("AngleRange", AngleRange);
        v("AngleShift", AngleShift);
        v("ReverseRotation", ReverseRotation);
        v("UseLocalSpace", UseLocalSpace);
    }
};

} // namespace quarnis::Lumetra::Framework::Animation::TransformAnimator
