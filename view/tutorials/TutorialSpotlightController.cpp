/*
 * Fits a hole in a dark overlay around target objects and fades that overlay in and out. FocusAt
 * computes the box and moves the hole transform, SetFocused animates the visibility, and
 * UpdateShader copies both into the material each frame. The tweens therefore only change the
 * transform and _focus and never touch the material themselves. Two backdrop signals, heard from
 * Start until OnDestroy, hide the shadow during a capture without disturbing the running fade.
 */
#include "view/tutorials/TutorialSpotlightController.h"

#include "view/tutorials/TutorialUtils.h"
#include "view/windows/backdrop/CachedRenderTextures.h"

#include "persistence/remote/RemoteConfigFetcher.h"
#include "persistence/remote/RemoteDataValue.h"

#include "base/runtime/Delegate.h"
#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Shader.h"
#include "platform/tween/Ease.h"
#include "platform/tween/RectTransformTweens.h"
#include "platform/tween/Tweens.h"

#include <algorithm>
#include <cmath>

namespace quarnis {

ENGINE_REGISTER_TYPE(TutorialSpotlightController, "Vanto.Tutorials.TutorialSpotlightController", "Vanto",
                     engine::ScriptBehaviour);

namespace {

// Turned into identifiers once per process.
struct HoleIds {
    int centerX = engine::Shader::PropertyToID("_CenterX");
    int centerY = engine::Shader::PropertyToID("_CenterY");
    int elongationX = engine::Shader::PropertyToID("_ElongationX");
    int elongationY = engine::Shader::PropertyToID("_ElongationY");
    int radius = engine::Shader::PropertyToID("_Radius");
    int focus = engine::Shader::PropertyToID("_Focus");
    int thickness = engine::Shader::PropertyToID("_Thickness");
    int color = engine::Shader::PropertyToID("_Color");
};

const HoleIds& Ids() {
    // Built on the first call and not during static initialisation, so no property is looked up
    // before something needs the material.
    static const HoleIds ids;
    return ids;
}

using Handler = base::runtime::Delegate<void()>;

} // namespace

void TutorialSpotlightController::Awake() {
    // The root canvas is kept for its scale factor. Without a canvas the reference stays empty and
    // UpdateShader writes nothing.
    if (engine::Canvas* nearest = engine::Canvas::NearestOf(GetSceneObject())) {
        _parentCanvas = nearest->RootCanvas();
    }
    // Starts hidden, which also makes the first FocusAt after this place the hole directly.
    _focus = 0.0f;
    ApplySettings();
    // The answer may come after the fetch, when this spotlight may be gone.
    const engine::Ref<TutorialSpotlightController> self(this);
    RemoteConfigFetcher::GetValue("tutorial_shadow_alpha", [self](const RemoteDataValue& value) {
        TutorialSpotlightController* spotlight = self.Get();
        if (spotlight == nullptr || !value.HasValue()) return;
        spotlight->_shadowAlpha = value.FloatValue();
        // The colour reaches the material only through ApplySettings, so a new alpha has to be
        // applied again here. Without a remote value the serialized alpha stays.
        spotlight->ApplySettings();
    });
}

void TutorialSpotlightController::Start() {
    CachedRenderTextures::SignalWillRenderBlurredBackground().AddListener(
        Handler::Bind(this, &TutorialSpotlightController::OnWillRenderBlurredBackground));
    CachedRenderTextures::SignalBlurredBackgroundRenderingFinished().AddListener(
        Handler::Bind(this, &TutorialSpotlightController::OnBlurredBackgroundRenderingFinished));
    _subscribed = true;
    UpdateShader();
}

void TutorialSpotlightController::OnDestroy() {
    // An object destroyed before Start ran has no listeners to remove.
    if (_subscribed) {
        CachedRenderTextures::SignalWillRenderBlurredBackground().RemoveListener(
            Handler::Bind(this, &TutorialSpotlightController::OnWillRenderBlurredBackground));
        CachedRenderTextures::SignalBlurredBackgroundRenderingFinished().RemoveListener(
            Handler::Bind(this, &TutorialSpotlightController::OnBlurredBackgroundRenderingFinished));
    }
    // Must be set before the kill below, which completes a running fade and so runs the callback
    // of SetFocused that reads it. The kill itself is needed because the fade's lambdas hold a
    // bare pointer to this object.
    _destroying = true;
    platform::tween::Tweens::Kill(this, true);
}

void TutorialSpotlightController::ApplySettings() {
    if (!HoleMaterial) return;
    HoleMaterial->SetColor(Ids().color, ShadowColor());
    HoleMaterial->SetFloat(Ids().thickness, Feather);
}

void TutorialSpotlightController::UpdateShader() {
    engine::RectTransform* hole = HoleTransform.Get();
    const engine::Canvas* canvas = _parentCanvas.Get();
    if (!HoleMaterial || hole == nullptr || canvas == nullptr) return;
    const float s = canvas->ScaleFactor();
    const engine::Vector2 centre = hole->AnchoredPosition() * s;
    const engine::Rect rect = hole->GetRect();
    // Half extents in canvas pixels: a 200 by 100 hole at scale 2 gives hx 200 and hy 100.
    const float hx = rect.width * s * 0.5f;
    const float hy = rect.height * s * 0.5f;
    // Without a corner limit the hole is a circle through the rectangle's corners, here about
    // 223.6 pixels in radius, with no elongation.
    float r = std::sqrt(hx * hx + hy * hy);
    float ex = 0.0f;
    float ey = 0.0f;
    // A limit below 1, such as the default -1, means no limit. With a limit of 40 the same hole
    // gets radius 40 and elongations 160 and 60, so radius plus elongation again reaches the half
    // extents 200 and 100.
    if (_maxCornerRadius >= 1.0f) {
        r = std::min(r, _maxCornerRadius);
        ex = std::max(hx - r, 0.0f);
        ey = std::max(hy - r, 0.0f);
    }
    const HoleIds& ids = Ids();
    HoleMaterial->SetFloat(ids.centerX, centre.x);
    HoleMaterial->SetFloat(ids.centerY, centre.y);
    HoleMaterial->SetFloat(ids.radius, r);
    HoleMaterial->SetFloat(ids.elongationX, ex);
    HoleMaterial->SetFloat(ids.elongationY, ey);
    // Only the written value is zeroed during a capture; _focus keeps animating and is written
    // again afterwards.
    HoleMaterial->SetFloat(ids.focus, _isBlurredBackgroundRendering ? 0.0f : _focus);
}

void TutorialSpotlightController::FocusAt(const std::vector<engine::Component*>& targets) {
    engine::RectTransform* hole = HoleTransform.Get();
    if (hole == nullptr) return;
    engine::Vector2 centre;
    engine::Vector2 size;
    // Returning before the kill leaves the hole, its running move and the fade as they were when
    // there is no usable box.
    if (!TutorialUtils::BoundingBox(targets, *hole, centre, size)) return;
    // Stops an earlier move so that two tweens do not pull at the hole. The fade has this
    // controller as its target and is not affected.
    platform::tween::Tweens::Kill(hole);
    // A shadow that is at least partly visible slides to the new box; a hidden one jumps there, so
    // it does not appear at the old place and travel.
    if (_focus > 0.0f) {
        platform::tween::RectTransformTweens::AnchorPos(hole, centre, MoveAnimDuration)
            .SetEase(platform::tween::Ease::InOutCubic);
        platform::tween::RectTransformTweens::SizeDelta(hole, size, MoveAnimDuration)
            .SetEase(platform::tween::Ease::InOutCubic);
    } else {
        hole->SetAnchoredPosition(centre);
        hole->SetSizeDelta(size);
    }
    SetFocused(true);
    UpdateShader();
}

void TutorialSpotlightController::Unfocus() { SetFocused(false); }

void TutorialSpotlightController::SetFocused(bool focused) {
    // The old fade is dropped without being completed, unlike in OnDestroy. Focusing again during
    // an unfocus therefore does not run the callback that deactivates the object, and the new fade
    // goes on from the current _focus.
    platform::tween::Tweens::Kill(this);
    // A finished unfocus leaves the object inactive, and it needs to be active again for Update to
    // write the hole.
    if (focused && !GetSceneObject()->ActiveSelf()) GetSceneObject()->SetActive(true);
    auto getter = [this] { return _focus; };
    auto setter = [this](float value) { _focus = value; };
    if (focused) {
        platform::tween::Tweens::To<float>(getter, setter, 1.0f, FocusAnimDuration)
            .SetEase(platform::tween::Ease::OutCubic)
            .SetTarget(this);
        return;
    }
    platform::tween::Tweens::To<float>(getter, setter, 0.0f, UnfocusAnimDuration)
        .SetEase(platform::tween::Ease::InCubic)
        .SetTarget(this)
        .OnComplete([this] {
            _focus = 0.0f;
            // Completed by the destruction itself: the object is on its way out already.
            if (!_destroying) GetSceneObject()->SetActive(false);
        });
}

void TutorialSpotlightController::OnWillRenderBlurredBackground() {
    _isBlurredBackgroundRendering = true;
    // Written at once, since the capture may come before the next Update.
    UpdateShader();
}

// Clearing the flag is enough here, as the next Update writes the real focus.
void TutorialSpotlightController::OnBlurredBackgroundRenderingFinished() { _isBlurredBackgroundRendering = false; }

} // namespace quarnis
