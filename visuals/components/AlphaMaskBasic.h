#pragma once
// Scrolls a mask texture over its object's image: the offsets grow by their speeds each frame (unscaled
// time) and go to the shader "lm/AlphaMaskRepeat" as "_OffestX" and "_OffestY"; blended alpha or
// additive.

#include "visuals/components/ShaderEffectCore.h"

#include "engine/render/Texture.h"

#include <memory>

namespace quarnis::Lumetra::Framework::Visuals {

class AlphaMaskBasic : public ShaderEffectCore {
public:
    std::shared_ptr<engine::Texture> _Mask;
    float _OffsetXSpeed = 0.0f;
    float _OffsetYSpeed = 0.0f;
    float _OffsetX = 0.0f;
    float _OffsetY = 0.0f;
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
        v("_BlendModeAdd", _BlendModeAdd);
    }

protected:
    const char* ShaderName() const override { return "lm/AlphaMaskRepeat"; }
    void OnUpdate() override;
};

} // namespace quarnis::Lumetra::Framework::Visuals
