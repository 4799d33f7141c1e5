#include "visuals/materials/BlendModeFast.h"

#include "engine/core/Log.h"
#include "engine/render/Material.h"

namespace quarnis::Lumetra::Framework::Visuals::DynamicMaterial::Material::Core::MaterialWrappers {

void BlendModeFast::SetBlendMode(engine::Material& material, BlendMode blendMode) {
    // The engine's blend factor numbers: 0 zero, 1 one, 2 destination colour, 3 source colour,
    // 5 source alpha, 10 one minus source alpha.
    int src = 0;
    int dst = 0;
    switch (blendMode) {
    case BlendMode::NoAlpha: src = 3, dst = 0; break;
    case BlendMode::Alpha: src = 5, dst = 10; break;
    case BlendMode::Additive: src = 5, dst = 1; break;
    case BlendMode::Multiply: src = 2, dst = 0; break;
    default: engine::Log::Error("BLEND MODE NIEJE DEFINOVANY"); return;
    }
    material.SetInt(MySrcMode, src);
    material.SetInt(MyDstMode, dst);
}

} // namespace quarnis::Lumetra::Framework::Visuals::DynamicMaterial::Material::Core::MaterialWrappers
