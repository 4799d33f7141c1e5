#pragma once
// Turns a clipped texture on its object's image: "_Rotation" grows by its speed each frame (unscaled
// time) on the shader "lm/anim/ClipRotation", clipped at "_ClipY".

#include "visuals/components/ShaderEffectCore.h"

namespace quarnis::Lumetra::Framework::Visuals {

class ClipRotation : public ShaderEffectCore {
public:
    float _RotationSpeed = 0.0f;
    float _ClipY = 0.0f;
    float _Rotation = 0.0f;

    void Refresh() override;

    template <class V>
    void Fields(V& v) {
        ShaderEffectCore::Fields(v);
        v("_RotationSpeed", _RotationSpeed);
        v("_ClipY", _ClipY);
        v("_Rotation", _Rotation);
    }

protected:
    const char* ShaderName() const override { return "lm/anim/ClipRotation"; }
    void OnUpdate() override;
};

} // namespace quarnis::Lumetra::Framework::Visuals
