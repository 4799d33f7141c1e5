#pragma once
// The tutorial overlay's shadow with an animated hole fitted around target objects. The hole is a
// rectangle in the spotlight's canvas; every frame its centre, radius and elongations go to the
// shadow's material in canvas pixels. While the window backdrop is being captured the shadow is
// written fully transparent, so it never shows in the captured image.

#include "engine/core/Ref.h"
#include "engine/core/ScriptBehaviour.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/Material.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <memory>
#include <vector>

namespace engine {
class Component;
}

namespace quarnis {

class TutorialSpotlightController : public engine::ScriptBehaviour {
public:
    std::shared_ptr<engine::Material> HoleMaterial;
    engine::Ref<engine::RectTransform> HoleTransform;
    float Feather = 2.0f;
    float FocusAnimDuration = 1.5f;
    float UnfocusAnimDuration = 0.05f;
    float MoveAnimDuration = 0.3f;

    // Fits the hole around the rectangles of the targets and shows the shadow. Nothing for no targets
    // or a box without area; a target that is not on a rectangle transform is a std::bad_cast.
    void FocusAt(const std::vector<engine::Component*>& targets);
    void Unfocus();

    float MaxCornerRadius() const { return _maxCornerRadius; }
    void SetMaxCornerRadius(float radius) { _maxCornerRadius = radius; }
    engine::Canvas* ParentCanvas() const { return _parentCanvas.Get(); }
    engine::Color ShadowColor() const { return engine::Color(0.0f, 0.0f, 0.0f, _shadowAlpha); }
    // The shadow's visibility, 0 hidden to 1 shown.
    float Focus() const { return _focus; }

    // Writes the hole to the material; nothing without material, hole or parent canvas.
    void UpdateShader();

    template <class V>
    void Fields(V& v) {
        v("HoleMaterial", HoleMaterial);
        v("HoleTransform", HoleTransform);
        v("Feather", Feather);
        v("FocusAnimDuration", FocusAnimDuration);
        v("UnfocusAnimDuration", UnfocusAnimDuration);
        v("MoveAnimDuration", MoveAnimDuration);
        v("MaxCornerRadius", _maxCornerRadius);
        v("_shadowAlpha", _shadowAlpha);
    }

protected:
    void Awake() override;
    void Start() override;
    void Update() override { UpdateShader(); }
    void OnDestroy() override;

private:
    void ApplySettings();
    void SetFocused(bool focused);
    void OnWillRenderBlurredBackground();
    void OnBlurredBackgroundRenderingFinished();

    bool _isBlurredBackgroundRendering = false;
    float _focus = 1.0f;
    float _maxCornerRadius = -1.0f;
    engine::Ref<engine::Canvas> _parentCanvas;
    float _shadowAlpha = 0.5f;
    bool _subscribed = false;
    bool _destroying = false;
};

} // namespace quarnis
