#pragma once
// Draws a sprite as a quad in its object's space, tinted by a colour, optionally flipped across its
// pivot. In the Simple draw mode the quad is the sprite's own size; Sliced and Tiled draw it at the
// renderer's size around the sprite's pivot, the whole sprite stretched over it (borders and tiles are
// not drawn apart). Without a sprite, or with a destroyed texture, it draws nothing.

#include "base/runtime/EnumReflection.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

enum class SpriteDrawMode { Simple = 0, Sliced = 1, Tiled = 2 };
PLATFORM_REFLECT_ENUM(SpriteDrawMode, Simple, Sliced, Tiled);

class SpriteRenderer : public Renderer {
public:
    SpriteRenderer() = default;

    const std::shared_ptr<Sprite>& GetSprite() const { return _sprite; }
    // A renderer without a size takes the sprite's.
    void SetSprite(std::shared_ptr<Sprite> sprite);
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    bool FlipX() const { return _flipX; }
    void SetFlipX(bool flip) { _flipX = flip; }
    bool FlipY() const { return _flipY; }
    void SetFlipY(bool flip) { _flipY = flip; }
    SpriteDrawMode DrawMode() const { return _drawMode; }
    void SetDrawMode(SpriteDrawMode mode) { _drawMode = mode; }
    // The size drawn in the Sliced and Tiled modes, in the object's units.
    Vector2 Size() const { return _size; }
    void SetSize(Vector2 size) { _size = size; }

    Bounds GetBounds() const override;

    template <class V>
    void Fields(V& v) {
        Renderer::Fields(v);
        v.Property(
            "sprite", [this] { return _sprite; }, [this](std::shared_ptr<Sprite> s) { SetSprite(std::move(s)); });
        v("color", _color);
        v("flipX", _flipX);
        v("flipY", _flipY);
        v("drawMode", _drawMode);
        v("size", _size);
    }

protected:
    bool BuildDraw(DrawRecord& draw, std::vector<DrawPoint>& points) const override;

private:
    // The quad's corners in world space: bottom left, top left, top right, bottom right. Kept while the
    // transform has not moved and the quad in its own space is the same.
    const std::array<Vector3, 4>& Corners() const;

    std::shared_ptr<Sprite> _sprite;
    Color _color = Color::White();
    bool _flipX = false;
    bool _flipY = false;
    SpriteDrawMode _drawMode = SpriteDrawMode::Simple;
    Vector2 _size;

    mutable std::array<Vector3, 4> _corners{};
    mutable const Transform* _cornersTransform = nullptr;
    mutable std::uint64_t _cornersStamp = ~std::uint64_t{0};
    mutable Vector2 _cornersMin;
    mutable Vector2 _cornersMax;
};

} // namespace engine
