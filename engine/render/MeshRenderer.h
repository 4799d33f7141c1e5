#pragma once
// Draws the mesh of the mesh filter on its object, each sub-mesh with the material of the same slot
// (engine/render/MeshDraws.h), placed by its object's transform. Without a filter or a mesh it draws
// nothing. Its shadow, probe and occlusion settings are kept for the game (RendererSettings.h).

#include "engine/render/Renderer.h"
#include "engine/render/RendererSettings.h"

#include <memory>
#include <vector>

namespace engine {

class MeshRenderer : public Renderer {
public:
    MeshRenderer() = default;

    ShadowCastingMode ShadowCasting() const { return _shadowCastingMode; }
    void SetShadowCasting(ShadowCastingMode mode) { _shadowCastingMode = mode; }
    bool ReceiveShadows() const { return _receiveShadows; }
    void SetReceiveShadows(bool receive) { _receiveShadows = receive; }
    engine::LightProbeUsage LightProbeUsage() const { return _lightProbeUsage; }
    void SetLightProbeUsage(engine::LightProbeUsage usage) { _lightProbeUsage = usage; }
    engine::ReflectionProbeUsage ReflectionProbeUsage() const { return _reflectionProbeUsage; }
    void SetReflectionProbeUsage(engine::ReflectionProbeUsage usage) { _reflectionProbeUsage = usage; }
    bool AllowOcclusionWhenDynamic() const { return _allowOcclusionWhenDynamic; }
    void SetAllowOcclusionWhenDynamic(bool allow) { _allowOcclusionWhenDynamic = allow; }

    Bounds GetBounds() const override;

    template <class V>
    void Fields(V& v) {
        Renderer::Fields(v);
        SharedMaterialsFields(v);
        v("shadowCastingMode", _shadowCastingMode);
        v("receiveShadows", _receiveShadows);
        v("lightProbeUsage", _lightProbeUsage);
        v("reflectionProbeUsage", _reflectionProbeUsage);
        v("allowOcclusionWhenDynamic", _allowOcclusionWhenDynamic);
    }

protected:
    bool BuildDraw(DrawRecord&, std::vector<DrawPoint>&) const override { return false; }
    bool DrawsMeshes() const override { return true; }
    void BuildMeshDraws(const DrawRecord& common, FrameRecord::MeshWriter& writer) const override;

private:
    ShadowCastingMode _shadowCastingMode = ShadowCastingMode::On;
    bool _receiveShadows = true;
    engine::LightProbeUsage _lightProbeUsage = engine::LightProbeUsage::BlendProbes;
    engine::ReflectionProbeUsage _reflectionProbeUsage = engine::ReflectionProbeUsage::BlendProbes;
    bool _allowOcclusionWhenDynamic = true;
};

} // namespace engine
