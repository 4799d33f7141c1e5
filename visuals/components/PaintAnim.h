#pragma once
// A paint animation whose parameter, radius and blend map are its own fields (the parameter usually
// animated by the designer's clip).

#include "visuals/components/BasePaintAnim.h"

#include <memory>

namespace quarnis::Vanto::Render::UI::PaintAnims {

class PaintAnim : public BasePaintAnim {
public:
    float _paintParameter = 1.0f;
    float _paintRadius = 0.067f;
    std::shared_ptr<engine::Texture> _paintMap;

    std::shared_ptr<engine::Texture> PaintMap() const override { return _paintMap; }
    void SetPaintMap(std::shared_ptr<engine::Texture> value) override { _paintMap = std::move(value); }
    float PaintParameter() const override { return _paintParameter; }
    void SetPaintParameter(float value) override { _paintParameter = value; }
    float PaintRadius() const override { return _paintRadius; }
    void SetPaintRadius(float value) override { _paintRadius = value; }

    template <class V>
    void Fields(V& v) {
        BasePaintAnim::Fields(v);
        v("_paintParameter", _paintParameter);
        v("_paintRadius", _paintRadius);
        v("_paintMap", _paintMap);
    }
};

} // namespace quarnis::Vanto::Render::UI::PaintAnims
