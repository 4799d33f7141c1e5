#pragma once
// Draws a sprite as a quad in its object's space, tinted by a colour, optionally flipped across its
// pivot. Without a sprite, or with a destroyed texture, it draws nothing.

#include "engine/math/Color.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

#include <array>
#include <memory>
#include <vector>

namespace engine {

class SpriteRenderer : public Renderer {
public:
    SpriteRenderer() = default;

    const std::shared_ptr<Sprite>& GetSprite() const { return _sprite; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { _sprite = std::move(sprite); }
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    bool FlipX() const { return _flipX; }
    void SetFlipX(bool flip) { _flipX = flip; }
    bool FlipY() const { return _flipY; }
    void SetFlipY(bool flip) { _flipY = flip; }

    Bounds GetBounds() const override;

    template <class V>
    void Fields(V& v) {
        Renderer::Fields(v);
        v("sprite", _sprite);
        v("color", _color);
        v("flipX", _flipX);
        v("flipY", _flipY);
    }

protected:
    bool BuildDraw(DrawRecord& draw, std::vector<DrawPoint>& points) const override;

private:
    // The quad's corners in world space: bottom left, top left, top right, bottom right.
    void Corners(std::array<Vector3, 4>& out) const;

    std::shared_ptr<Sprite> _sprite;
    Color _color = Color::White();
    bool _flipX = false;
    bool _flipY = false;
};

} // namespace engine
