/*
 * Checks, builds and measures sprites. Problem alone decides which values are allowed: Create
 * turns its answer into an exception, and reading from data refuses the values with the field it
 * names. GetBounds divides by the pixels per unit, which Problem requires to be finite and above
 * 0.
 */
#include "engine/render/Sprite.h"

#include "engine/assets/DescribedTypeOf.h"

#include <cmath>
#include <stdexcept>

namespace engine {

ENGINE_REGISTER_TYPE(Sprite, "Engine.Sprite", "Engine", Asset);

namespace {

std::string Text(const Rect& r) {
    auto n = [](float f) {
        std::string s = std::to_string(f);
        // std::to_string writes six decimals, so 100 goes from "100.000000" to "100." and then
        // "100"; the point stops the trimming before the zeros of the whole part.
        s.erase(s.find_last_not_of('0') + 1);
        if (s.back() == '.') s.pop_back();
        return s;
    };
    return "(" + n(r.x) + ", " + n(r.y) + ", " + n(r.width) + ", " + n(r.height) + ")";
}

} // namespace

std::string Sprite::Problem(const Texture2D* texture, const Rect& rect, float pixelsPerUnit, Vector4 border,
                            std::string& field) {
    if (!texture) {
        field = "texture";
        return "a sprite needs a texture";
    }
    // Stated as what must hold, so a NaN anywhere in the rect fails a comparison and is refused.
    // Touching the edge is allowed: x 32 with width 32 fits a texture 64 wide.
    const bool inside = rect.width > 0.0f && rect.height > 0.0f && rect.x >= 0.0f && rect.y >= 0.0f &&
                        rect.x + rect.width <= static_cast<float>(texture->Width()) &&
                        rect.y + rect.height <= static_cast<float>(texture->Height());
    if (!inside) {
        field = "rect";
        return "the rect " + Text(rect) + " is not inside the texture '" + texture->Name() + "' of " +
               std::to_string(texture->Width()) + " x " + std::to_string(texture->Height());
    }
    if (!(pixelsPerUnit > 0.0f) || !std::isfinite(pixelsPerUnit)) {
        field = "pixelsPerUnit";
        return "pixels per unit must be above 0";
    }
    // Opposite borders may meet but not overlap: in a rect 32 wide, left 16 and right 16 pass,
    // left 20 and right 16 do not.
    const bool fits = border.x >= 0.0f && border.y >= 0.0f && border.z >= 0.0f && border.w >= 0.0f &&
                      border.x + border.z <= rect.width && border.y + border.w <= rect.height;
    if (!fits) {
        field = "border";
        return "the border does not fit the rect " + Text(rect);
    }
    return "";
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture, const Rect& rect, Vector2 pivot,
                                       float pixelsPerUnit, Vector4 border) {
    std::string field;
    const std::string problem = Problem(texture.get(), rect, pixelsPerUnit, border, field);
    if (!problem.empty()) throw std::invalid_argument("Sprite: " + problem);
    auto sprite = Asset::CreateInstance<Sprite>();
    sprite->SetName(texture->Name());
    sprite->_texture = std::move(texture);
    sprite->_rect = rect;
    sprite->_pivot = pivot;
    sprite->_pixelsPerUnit = pixelsPerUnit;
    sprite->_border = border;
    return sprite;
}

Bounds Sprite::GetBounds() const {
    const Vector2 size{_rect.width / _pixelsPerUnit, _rect.height / _pixelsPerUnit};
    // A 32 x 64 rect at 100 pixels per unit with pivot (0.5, 0) measures 0.32 x 0.64, with min
    // (-0.16, 0) and centre (0, 0.32).
    const Vector2 min{-_pivot.x * size.x, -_pivot.y * size.y};
    return Bounds({min.x + size.x / 2.0f, min.y + size.y / 2.0f, 0.0f}, {size.x, size.y, 0.0f});
}

} // namespace engine
