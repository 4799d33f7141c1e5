#pragma once
// Fits a layout authored for the settings' reference size to the screen: the orthographic camera shows
// one world unit per screen pixel, the canvas is scaled and shifted so that the reference rectangle fits
// between the top and bottom reserves within the allowed aspect range, and, with BlackBorder, black bars
// ("~Top", "~Bottom", "~Left", "~Right", children of the scaler's object, in the canvas's units) cover
// the margins. The scale is worked out once, when the scaler starts.
//
// The scaler created last is the Instance its companions read; once it is destroyed they go on
// reading the values it had last.

#include "visuals/core/CanvasScalerSettings.h"
#include "visuals/core/UpdateInEditorCore.h"

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"

#include <memory>
#include <optional>
#include <string>

namespace quarnis {

class CanvasScalerCustom : public UpdateInEditorCore {
public:
    engine::Ref<engine::Canvas> _Canvas;
    engine::Ref<engine::Camera> _Camera;
    std::shared_ptr<CanvasScalerSettings> Settings;

    engine::Ref<engine::SpriteRenderer> m_Top;
    engine::Ref<engine::SpriteRenderer> m_Bottom;
    engine::Ref<engine::SpriteRenderer> m_Left;
    engine::Ref<engine::SpriteRenderer> m_Right;
    float _DefaultOffsetX = 0.0f;
    float _DefaultOffsetY = 0.0f;
    float _ShiftY = 0.0f;
    float _CanvasScaleX = 0.0f;
    float _CanvasScaleY = 0.0f;
    float _ScreenWidth = 0.0f;
    float _ScreenHeight = 0.0f;

    // What the companions read of the Instance.
    struct Values {
        float scaleX = 0.0f;
        float scaleY = 0.0f;
        float shiftY = 0.0f;
        float shiftYTop = 0.0f;
        float shiftYBottom = 0.0f;
    };
    // The last created scaler while it lives.
    static CanvasScalerCustom* Instance();
    // The Instance's values, or the last ones of the Instance that was destroyed; false when no scaler
    // was ever created.
    static bool TryGetInstanceValues(Values& out);
    // The same for a companion: without a scaler it logs one warning naming the reader, which
    // `warned` remembers, and answers false.
    static bool TryGetInstanceValues(Values& out, bool& warned, const engine::Object& reader);
    // The (scale X, scale Y, scale Y) of the last refresh; empty until a scaler has refreshed.
    static std::optional<engine::Vector3> CanvasScale();

    void Refresh();
    void RenderBorder();
    engine::SpriteRenderer* CreateSprite(const std::string& name);

    template <class V>
    void Fields(V& v) {
        v("_Canvas", _Canvas);
        v("_Camera", _Camera);
        v("Settings", Settings);
    }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    Values CurrentValues() const;
    // The destroyed handler: unhooks from the loop and removes the bars.
    void Release();
    void PlaceBar(engine::Ref<engine::SpriteRenderer>& bar, const char* name, float size, engine::Vector3 scale,
                  engine::Vector3 position);
    void RemoveBar(engine::Ref<engine::SpriteRenderer>& bar);

    std::shared_ptr<engine::Sprite> m_Sprite;
};

} // namespace quarnis
