#pragma once
// A paint animation that follows another's parameter, radius and map; without a source it reads 0 or
// none, drops writes and never changes its image.

#include "visuals/components/PaintAnim.h"

#include "engine/core/Ref.h"

namespace quarnis::Vanto::Render::UI::PaintAnims {

class LinkedPaintAnim : public BasePaintAnim {
public:
    engine::Ref<PaintAnim> ParamSource;

    // Follows `paintAnim` from now on, with the per-frame step at once.
    void Link(PaintAnim* paintAnim);

    std::shared_ptr<engine::Texture> PaintMap() const override;
    void SetPaintMap(std::shared_ptr<engine::Texture> value) override;
    float PaintParameter() const override;
    void SetPaintParameter(float value) override;
    float PaintRadius() const override;
    void SetPaintRadius(float value) override;

    template <class V>
    void Fields(V& v) {
        BasePaintAnim::Fields(v);
        v("ParamSource", ParamSource);
    }

protected:
    bool Steps() const override { return ParamSource.IsAlive(); }
    void OnEnable() override;
};

} // namespace quarnis::Vanto::Render::UI::PaintAnims
