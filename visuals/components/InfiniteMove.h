#pragma once
// Scrolls and scales its object's texture without end on the shader "lm/anim/InfiniteMove2", optionally
// through a mask ("ALPHA_MASK"). Each frame (unscaled time) the offsets grow by their speeds; a zone
// (limit, restart) whose values differ sends an offset that passed its limit in the direction of
// travel back to the restart value.

#include "visuals/components/ShaderEffectCore.h"

#include "engine/math/Vector2.h"
#include "engine/render/Texture.h"

#include <memory>

namespace quarnis::Lumetra::Framework::Visuals {

class InfiniteMove : public ShaderEffectCore {
public:
    static constexpr const char* _MainTex = "_MainTex";
    static constexpr const char* _MainTex2 = "_MainTex2";
    static constexpr const char* K_ALPHA_MASK = "ALPHA_MASK";
    static constexpr const char* _OffsetXKey = "_OffsetX";
    static constexpr const char* _OffsetYKey = "_OffsetY";
    static constexpr const char* _BrightnessKey = "_Brightness";

    std::shared_ptr<engine::Texture> _Mask;
    float _OffsetXSpeed = 0.0f;
    float _OffsetYSpeed = 0.0f;
    float _OffsetX = 0.0f;
    float _OffsetY = 0.0f;
    float _ScaleX = 1.0f;
    float _ScaleY = 1.0f;
    float _Brightness = 1.0f;
    engine::Vector2 ZoneY;
    engine::Vector2 ZoneX;
    bool _BlendModeAdd = false;

    void Refresh() override;

    template <class V>
    void Fields(V& v) {
        ShaderEffectCore::Fields(v);
        v("_Mask", _Mask);
        v("_OffsetXSpeed", _OffsetXSpeed);
        v("_OffsetYSpeed", _OffsetYSpeed);
        v("_OffsetX", _OffsetX);
        v("_OffsetY", _OffsetY);
        v("_ScaleX", _ScaleX);
        v("_ScaleY", _ScaleY);
        v("_Brightness", _Brightness);
        v("ZoneY", ZoneY);
        v("ZoneX", ZoneX);
        v("_BlendModeAdd", _BlendModeAdd);
    }

protected:
    const char* ShaderName() const override { return "lm/anim/InfiniteMove2"; }
    void OnUpdate() override;
};

} // namespace quarnis::Lumetra::Framework::Visuals
