#pragma once
// A position translator through a canvas and the camera it is drawn with (its world camera). A canvas
// without a world camera is no failure: every conversion then gives the zero vector. The conversions
// into world space may first put the point on the canvas plane: its z is replaced by the local z of the
// canvas's rect transform, which the camera takes as the depth.
//
// With no canvas set it takes the one on its own object when created. Used without a canvas after that
// (none found, or destroyed since) it throws std::logic_error; CanvasNotAssigned() tells beforehand.

#include "core/extensions/APositionTranslator.h"

#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace quarnis {

class CanvasPositionTranslator : public APositionTranslator {
public:
    engine::Vector3 WorldToViewport(engine::Vector3 worldPosition) const override;
    // Onto the canvas plane when _ClampToPlane is set.
    engine::Vector3 ViewportToWorld(engine::Vector3 viewportPosition) const override;
    engine::Vector3 WorldToScreen(engine::Vector3 worldPosition) const override;
    // Onto the canvas plane when _ClampToPlane is set.
    engine::Vector3 ScreenToWorld(engine::Vector3 screenPosition) const override;
    engine::Vector3 ViewportToWorld(engine::Vector3 viewportPosition, bool clampToPlane) const;
    engine::Vector3 ScreenToWorld(engine::Vector3 screenPosition, bool clampToPlane) const;

    bool CanvasNotAssigned() const { return _Canvas == nullptr; }
    engine::Canvas* GetCanvas() const { return _Canvas.Get(); }
    // As the designer sets them.
    void SetCanvas(engine::Canvas* canvas) { _Canvas = canvas; }
    bool ClampToPlane() const { return _ClampToPlane; }
    void SetClampToPlane(bool clamp) { _ClampToPlane = clamp; }

    template <class V>
    void Fields(V& v) {
        v("_Canvas", _Canvas);
        v("_ClampToPlane", _ClampToPlane);
    }

protected:
    // Subclasses extend both and call the base.
    void Awake() override;
    void OnDestroy() override;

private:
    const engine::Canvas& RequireCanvas() const;
    // The point on the canvas plane: z replaced by the rect transform's local z.
    engine::Vector3 OnPlane(engine::Vector3 position) const;

    engine::Ref<engine::Canvas> _Canvas;
    bool _ClampToPlane = true;
    engine::Ref<engine::RectTransform> _rectTransform;
};

} // namespace quarnis
