#pragma once
// A sprite: a rect of a texture (pixels, origin bottom left), a pivot, a number of texture pixels per
// world unit and a border for sliced images (left, bottom, right, top, in pixels). Its bounds are in
// its own units, the pivot at the origin.
//
// Data: {"$type": "Sprite", "texture": "Textures/Atlas", "rect": {"x": 0, "y": 0, "width": 32, "height": 32},
//        "pivot": {"x": 0.5, "y": 0}, "pixelsPerUnit": 100, "border": {"x": 4, "y": 4, "z": 4, "w": 4}}
// with the pivot given as a fraction of the rect.

#include "engine/assets/Asset.h"
#include "engine/math/Bounds.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"
#include "engine/render/DataCheck.h"
#include "engine/render/Texture2D.h"

#include <memory>
#include <string>

namespace engine {

class Sprite : public Asset {
public:
    // Empty until loaded from data; use Create.
    Sprite() = default;

    // The pivot is a fraction of the rect. Throws std::invalid_argument for no texture, a rect of no size
    // or outside the texture, pixels per unit not above 0, or a border that does not fit the rect.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture, const engine::Rect& rect,
                                          Vector2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100.0f,
                                          Vector4 border = Vector4::Zero());

    const std::shared_ptr<Texture2D>& GetTexture() const { return _texture; }
    engine::Rect GetRect() const { return _rect; }
    // Where the sprite lies in its texture; the rect, as sprites are not packed.
    engine::Rect TextureRect() const { return _rect; }
    bool Packed() const { return false; }
    // In pixels from the rect's lower left corner.
    Vector2 Pivot() const { return {_pivot.x * _rect.width, _pivot.y * _rect.height}; }
    Vector2 NormalizedPivot() const { return _pivot; }
    float PixelsPerUnit() const { return _pixelsPerUnit; }
    Vector4 Border() const { return _border; }
    engine::Bounds GetBounds() const;

    // Why the values are refused, or "" (with the offending field in `field`).
    static std::string Problem(const Texture2D* texture, const engine::Rect& rect, float pixelsPerUnit, Vector4 border,
                               std::string& field);

    template <class V>
    void Fields(V& v) {
        v("texture", _texture);
        v("rect", _rect);
        v("pivot", _pivot);
        v("pixelsPerUnit", _pixelsPerUnit);
        v("border", _border);
        if constexpr (ReadsData<V>) {
            // A texture named in the same load is read after the sprite: CheckRead refuses the values then.
            const bool textureWaits = _texture && _texture->Width() == 0 && _texture->Height() == 0;
            if (!textureWaits) CheckRead(v);
        }
    }
    template <class V>
    void CheckRead(V& v) const {
        std::string field;
        const std::string problem = Problem(_texture.get(), _rect, _pixelsPerUnit, _border, field);
        if (!problem.empty()) RefuseData(v, field, problem);
    }

private:
    std::shared_ptr<Texture2D> _texture;
    engine::Rect _rect;
    Vector2 _pivot{0.5f, 0.5f};
    float _pixelsPerUnit = 100.0f;
    Vector4 _border;
};

} // namespace engine
