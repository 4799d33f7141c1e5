#pragma once
// Draws the particles of the particle system on its object, each as a point with its colour and size.

#include "base/runtime/EnumReflection.h"
#include "engine/render/Renderer.h"

#include <vector>

namespace engine {

enum class ParticleSystemRenderMode { Billboard = 0, Stretch = 1, HorizontalBillboard = 2, VerticalBillboard = 3 };
PLATFORM_REFLECT_ENUM(ParticleSystemRenderMode, Billboard, Stretch, HorizontalBillboard, VerticalBillboard);

class ParticleSystemRenderer : public Renderer {
public:
    ParticleSystemRenderer() = default;

    ParticleSystemRenderMode RenderMode() const { return _renderMode; }
    void SetRenderMode(ParticleSystemRenderMode mode) { _renderMode = mode; }
    // How far stretched particles reach along their velocity.
    float LengthScale() const { return _lengthScale; }
    void SetLengthScale(float scale) { _lengthScale = scale; }

    Bounds GetBounds() const override;

    template <class V>
    void Fields(V& v) {
        Renderer::Fields(v);
        v("renderMode", _renderMode);
        v("lengthScale", _lengthScale);
    }

protected:
    bool BuildDraw(DrawRecord& draw, std::vector<DrawPoint>& points) const override;

private:
    ParticleSystemRenderMode _renderMode = ParticleSystemRenderMode::Billboard;
    float _lengthScale = 2.0f;
};

} // namespace engine
