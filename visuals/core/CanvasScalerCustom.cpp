/*
 * Fits a canvas of a reference size between a top and a bottom reserve of the screen and can cover
 * the space left over with black bars. Refresh works out the scale, then the centring offsets,
 * then the vertical shift, and RenderBorder turns these results into bars, so it relies on a
 * completed Refresh. A process-wide state lets other code read the values of the current scaler,
 * or of the last one after it is gone.
 */
#include "visuals/core/CanvasScalerCustom.h"

#include "visuals/core/ObjectExtensions.h"

#include "core/text/ClassName.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/Statics.h"
#include "engine/core/Transform.h"
#include "engine/render/Texture2D.h"

#include <typeinfo>

namespace quarnis {

ENGINE_REGISTER_TYPE(CanvasScalerCustom, "Lumetra.CanvasScalerCustom", "Lumetra", UpdateInEditorCore);

namespace {

struct State {
    engine::Ref<CanvasScalerCustom> instance;
    // The values of the last Instance that was destroyed.
    std::optional<CanvasScalerCustom::Values> kept;
    // Written by Refresh once the canvas is scaled; stays set when the scaler is destroyed.
    std::optional<engine::Vector3> canvasScale;
};

// Built on first use, so it does not depend on the order in which static objects are initialised.
State& Current() {
    static State state;
    return state;
}

// The callback empties the instance, the kept values and the canvas scale together, so none of
// them outlives the others.
[[maybe_unused]] const bool s_statics = [] {
    engine::Statics::Register("quarnis.CanvasScalerCustom", [] { Current() = State{}; });
    return true;
}();

} // namespace

CanvasScalerCustom* CanvasScalerCustom::Instance() { return Current().instance.Get(); }

// A live scaler goes before the kept values. On false, out is left untouched.
bool CanvasScalerCustom::TryGetInstanceValues(Values& out) {
    State& state = Current();
    if (const CanvasScalerCustom* scaler = state.instance.Get()) {
        out = scaler->CurrentValues();
        return true;
    }
    if (!state.kept) return false;
    out = *state.kept;
    return true;
}

bool CanvasScalerCustom::TryGetInstanceValues(Values& out, bool& warned, const engine::Object& reader) {
    if (TryGetInstanceValues(out)) return true;
    // The caller owns the flag, so each flag allows one warning however often the read is retried.
    if (!warned) {
        warned = true;
        std::string message = "[";
        message += ShortClassName(typeid(reader));
        message += "] No canvas scaler to read the scale from";
        engine::Log::Warning(message, &reader);
    }
    return false;
}

std::optional<engine::Vector3> CanvasScalerCustom::CanvasScale() { return Current().canvasScale; }

CanvasScalerCustom::Values CanvasScalerCustom::CurrentValues() const {
    // Without Settings both reserves stay 0.
    Values values{_CanvasScaleX, _CanvasScaleY, _ShiftY, 0.0f, 0.0f};
    if (Settings) {
        values.shiftYTop = Settings->ShiftYTop;
        values.shiftYBottom = Settings->ShiftYBottom;
    }
    return values;
}

// The scaler that awakes last becomes the instance.
void CanvasScalerCustom::Awake() { Current().instance = this; }

void CanvasScalerCustom::Start() { Refresh(); }

void CanvasScalerCustom::OnDestroy() {
    State& state = Current();
    // An older scaler destroyed after a newer one took over must not replace the kept values with
    // its own.
    if (state.instance == this) state.kept = CurrentValues();
    Release();
}

// Runs on destruction and also from Refresh when borders are off, so it can be called repeatedly:
// removed bars have empty references and are passed over.
void CanvasScalerCustom::Release() {
    UpdateInEditorCore::OnDestroy();
    RemoveBar(m_Top);
    RemoveBar(m_Bottom);
    RemoveBar(m_Left);
    RemoveBar(m_Right);
}

void CanvasScalerCustom::Refresh() {
    const auto w = static_cast<float>(engine::Screen::Width());
    const auto h = static_cast<float>(engine::Screen::Height());
    // Recorded before the checks below; when one of those fails, the scales, offsets and shift of
    // the previous run remain.
    _ScreenWidth = w;
    _ScreenHeight = h;
    if (!_Camera) {
        engine::Log::Warning("Camera object not setup", this);
        return;
    }
    if (!_Canvas) {
        engine::Log::Warning("Canvas object not setup", this);
        return;
    }
    if (!Settings) {
        engine::Log::Warning("Settings object not setup", this);
        return;
    }
    const CanvasScalerSettings& s = *Settings;
    // The orthographic size is half the visible height, so one world unit matches one screen pixel
    // and the sums below can use pixels.
    _Camera->SetOrthographicSize(h * 0.5f);

    // Example used below: a 1000 x 2000 screen with reserves of 300 at the bottom and 100 at the
    // top leaves 1600. A 1000 x 2000 reference then gets the scales 1 and 0.8, if the aspect of
    // 0.625 is within the limits.
    const float usable = h - s.ShiftYBottom - s.ShiftYTop;
    _CanvasScaleX = w / s.RefrenceWidth;
    _CanvasScaleY = usable / s.RefrenceHeight;
    // Width over height: a portrait layout needs limits below 1.
    const float aspect = w / usable;
    if (aspect > s.MaximumAspectRatio) {
        // Too wide: the drawn width becomes the maximum aspect times the usable height. For 2000 x
        // 1000 usable and a maximum of 1.5 the canvas is 1500 wide.
        _CanvasScaleX = s.MaximumAspectRatio / aspect * _CanvasScaleX;
    } else if (aspect < s.MinimumAspectRatio) {
        // Too narrow: the drawn height becomes the screen width divided by the minimum aspect. For
        // 1000 x 2500 usable and a minimum of 0.5 it is 2000.
        _CanvasScaleY = (s.RefrenceWidth / s.RefrenceHeight) * (1.0f / s.MinimumAspectRatio) * _CanvasScaleX;
    }
    const engine::Vector3 scale{_CanvasScaleX, _CanvasScaleY, _CanvasScaleY};
    engine::Transform* canvas = _Canvas->GetTransform();
    canvas->SetLocalScale(scale);
    Current().canvasScale = scale;

    // The gap on each side of a canvas centred on the full screen, reserves not yet considered;
    // 200 above and below in the example.
    _DefaultOffsetY = (h - _CanvasScaleY * s.RefrenceHeight) * 0.5f;
    _DefaultOffsetX = (w - _CanvasScaleX * s.RefrenceWidth) * 0.5f;
    // When the centred gap already exceeds both reserves, no shift is needed.
    if (_DefaultOffsetY > 0.0f && _DefaultOffsetY > s.ShiftYBottom && _DefaultOffsetY > s.ShiftYTop) {
        _ShiftY = 0.0f;
    } else {
        // Only the part of a reserve that the gap does not cover counts. In the example the bottom
        // lacks 100 and the top nothing, so the canvas moves up by 100, leaving gaps of 300 and
        // 100.
        const float bottom = s.ShiftYBottom > _DefaultOffsetY ? s.ShiftYBottom - _DefaultOffsetY : 0.0f;
        const float top = s.ShiftYTop > _DefaultOffsetY ? s.ShiftYTop - _DefaultOffsetY : 0.0f;
        _ShiftY = bottom - top;
    }
    canvas->SetLocalPosition({0.0f, _ShiftY, s.DefaultZ});

    if (s.BlackBorder) {
        RenderBorder();
    } else {
        Release();
    }
}

void CanvasScalerCustom::RenderBorder() {
    if (!Settings) return;
    const CanvasScalerSettings& s = *Settings;
    const float width = _ScreenWidth / _CanvasScaleX;
    // Dividing by the scale turns screen pixels into canvas units. In the example the top gap of
    // 100 becomes 125 and the bottom gap of 300 becomes 375.
    const float top = (_DefaultOffsetY - _ShiftY) / _CanvasScaleY;
    const float bottom = (_DefaultOffsetY + _ShiftY) / _CanvasScaleY;
    const float side = _DefaultOffsetX / _CanvasScaleX;
    const float halfHeight = s.RefrenceHeight * 0.5f;
    const float halfWidth = s.RefrenceWidth * 0.5f;
    // A bar's centre lies half its thickness beyond the canvas edge: 62.5 + 1000 for the example's
    // top bar.
    PlaceBar(m_Top, "~Top", top, {width, top, 1.0f}, {0.0f, top * 0.5f + halfHeight, s.DefaultZ});
    PlaceBar(m_Bottom, "~Bottom", bottom, {width, bottom, 1.0f}, {0.0f, -(bottom * 0.5f + halfHeight), s.DefaultZ});
    PlaceBar(m_Left, "~Left", side, {side, s.RefrenceHeight, 1.0f}, {-(side * 0.5f + halfWidth), 0.0f, s.DefaultZ});
    PlaceBar(m_Right, "~Right", side, {side, s.RefrenceHeight, 1.0f}, {side * 0.5f + halfWidth, 0.0f, s.DefaultZ});
}

// A bar whose size is exactly 0 goes; any other size, negative included, is shown.
void CanvasScalerCustom::PlaceBar(engine::Ref<engine::SpriteRenderer>& bar, const char* name, float size,
                                  engine::Vector3 scale, engine::Vector3 position) {
    if (size == 0.0f) {
        RemoveBar(bar);
        return;
    }
    // An existing bar is reused and only resized and moved, so repeated refreshes add no objects.
    if (!bar) bar = CreateSprite(name);
    engine::Transform* transform = bar->GetTransform();
    transform->SetLocalScale(scale);
    transform->SetLocalPosition(position);
}

void CanvasScalerCustom::RemoveBar(engine::Ref<engine::SpriteRenderer>& bar) {
    if (engine::SpriteRenderer* renderer = bar.Get()) ObjectExtensions::DestroySave(renderer->GetSceneObject());
    // Emptied even if the object was already gone, so that PlaceBar creates a new bar when one is
    // needed again.
    bar.Reset();
}

engine::SpriteRenderer* CanvasScalerCustom::CreateSprite(const std::string& name) {
    engine::SceneObject* object = engine::SceneObject::Create(name);
    auto* renderer = object->AddComponent<engine::SpriteRenderer>();
    // Made for the first bar and shared by the later ones.
    if (!m_Sprite) {
        auto texture = engine::Texture2D::Create(1, 1, engine::TextureFormat::RGBA4444, false);
        texture->SetPixel(0, 0, engine::Color::Black());
        texture->Apply();
        // One pixel at one pixel per unit makes the sprite one unit wide, so the scale set in
        // PlaceBar is the bar's size. The pivot in the middle makes its position the centre.
        m_Sprite = engine::Sprite::Create(texture, engine::Rect(0, 0, 1, 1), {0.5f, 0.5f}, 1.0f);
    }
    renderer->SetSprite(m_Sprite);
    renderer->SetColor(engine::Color::Black());
    renderer->SetSortingOrder(100);
    // PlaceBar replaces this position right after the call.
    object->GetTransform()->SetLocalPosition({0.0f, 0.0f, Settings ? -Settings->DefaultZ : 0.0f});
    object->GetTransform()->SetParent(GetTransform(), false);
    return renderer;
}

} // namespace quarnis
