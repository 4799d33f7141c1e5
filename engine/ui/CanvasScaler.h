#pragma once
// The UI system's canvas-scaler component on a canvas object: sets the canvas's scale factor. With a
// constant pixel size the factor is its own `scaleFactor`; scaled with the screen size, a layout made
// for `referenceResolution` keeps its look at any size: the factor blends the width and height ratios
// of the canvas's pixels to the reference logarithmically, by `matchWidthOrHeight` (0 the width, 1 the
// height). The canvas reads it whenever it is placed, so a resized window takes the new factor.
// Components that shift a canvas's content look for it on their object too.

#include "engine/core/Behaviour.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/render/DataCheck.h"

#include "base/runtime/EnumReflection.h"

namespace engine {

enum class ScaleMode { ConstantPixelSize = 0, ScaleWithScreenSize = 1 };
PLATFORM_REFLECT_ENUM(ScaleMode, ConstantPixelSize, ScaleWithScreenSize);

class CanvasScaler : public Behaviour {
public:
    CanvasScaler() = default;

    ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
    float scaleFactor = 1.0f;
    Vector2 referenceResolution{800.0f, 600.0f};
    float matchWidthOrHeight = 0.0f;

    // The canvas's factor for a canvas of these pixels (always positive).
    float FactorFor(const Rect& pixels) const;

    template <class V>
    void Fields(V& v) {
        v.Property(
            "enabled", [this] { return Enabled(); }, [this](bool enabled) { SetEnabled(enabled); });
        v("uiScaleMode", uiScaleMode);
        v("scaleFactor", scaleFactor);
        if (!(scaleFactor > 0.0f)) RefuseData(v, "scaleFactor", "the scale factor must be positive");
        v("referenceResolution", referenceResolution);
        if (!(referenceResolution.x > 0.0f) || !(referenceResolution.y > 0.0f))
            RefuseData(v, "referenceResolution", "the reference resolution must be positive");
        v("matchWidthOrHeight", matchWidthOrHeight);
        if (!(matchWidthOrHeight >= 0.0f && matchWidthOrHeight <= 1.0f))
            RefuseData(v, "matchWidthOrHeight", "the match must be from 0 to 1");
    }

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace engine
