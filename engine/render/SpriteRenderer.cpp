/*
 * Turns a sprite into a quad in world space. Corners does the geometry for both BuildDraw and
 * GetBounds, and keeps its last result in mutable members together with the inputs it came from.
 * It dereferences the sprite, so a caller has to test for one first.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/Transform.h"
#include "engine/math/SameBits.h"

namespace engine {

ENGINE_REGISTER_TYPE(SpriteRenderer, "Engine.SpriteRenderer", "Engine", Renderer);

void SpriteRenderer::SetSprite(std::shared_ptr<Sprite> sprite) {
    _sprite = std::move(sprite);
    // The size is taken from the sprite only while both axes are exactly 0, so a size already set
    // survives a change of sprite.
    if (_sprite && _size.x == 0.0f && _size.y == 0.0f) {
        const Vector3 size = _sprite->GetBounds().Size();
        _size = {size.x, size.y};
    }
}

const std::array<Vector3, 4>& SpriteRenderer::Corners() const {
    const Bounds local = _sprite->GetBounds();
    Vector2 min{local.Min().x, local.Min().y};
    Vector2 max{local.Max().x, local.Max().y};
    // The other modes span _size around the same pivot: pivot 0.25 and width 4 run from -1 to 3.
    if (_drawMode != SpriteDrawMode::Simple) {
        const Vector2 pivot = _sprite->NormalizedPivot();
        min = {-pivot.x * _size.x, -pivot.y * _size.y};
        max = {(1.0f - pivot.x) * _size.x, (1.0f - pivot.y) * _size.y};
    }
    // Flipping mirrors the quad across the pivot.
    if (_flipX) {
        // Negating alone would put min above max, so the ends also swap: -1 to 3 becomes -3 to 1.
        const float x = min.x;
        min.x = -max.x;
        max.x = -x;
    }
    if (_flipY) {
        const float y = min.y;
        min.y = -max.y;
        max.y = -y;
    }
    const Transform* transform = GetTransform();
    const std::uint64_t stamp = transform->WorldStamp();
    // Comparing the extent after draw mode and flips covers the sprite, size and flip flags at
    // once; the stamp stands for the transform's placement.
    if (transform == _cornersTransform && stamp == _cornersStamp && SameBits(min, _cornersMin) &&
        SameBits(max, _cornersMax))
        return _corners;
    const Matrix4x4& toWorld = transform->LocalToWorldMatrix();
    _corners[0] = toWorld.MultiplyPoint3x4({min.x, min.y, 0.0f});
    _corners[1] = toWorld.MultiplyPoint3x4({min.x, max.y, 0.0f});
    _corners[2] = toWorld.MultiplyPoint3x4({max.x, max.y, 0.0f});
    _corners[3] = toWorld.MultiplyPoint3x4({max.x, min.y, 0.0f});
    _cornersTransform = transform;
    _cornersStamp = stamp;
    _cornersMin = min;
    _cornersMax = max;
    return _corners;
}

bool SpriteRenderer::BuildDraw(DrawRecord& draw, std::vector<DrawPoint>&) const {
    if (!_sprite || _sprite->IsDestroyed()) return false;
    const Texture2D* texture = _sprite->GetTexture().get();
    if (!texture || texture->IsDestroyed()) return false;
    draw.kind = DrawKind::Sprite;
    draw.texture = texture->Id();
    draw.color = _color;
    draw.textureRect = _sprite->TextureRect();
    draw.flipX = _flipX;
    draw.flipY = _flipY;
    draw.corners = Corners();
    return true;
}

Bounds SpriteRenderer::GetBounds() const {
    if (!_sprite) return Renderer::GetBounds();
    const std::array<Vector3, 4>& corners = Corners();
    Vector3 min = corners[0];
    Vector3 max = corners[0];
    // A rotated quad has its extremes at different corners, so all four are needed for the
    // axis-aligned box.
    for (const Vector3& c : corners) {
        min = Vector3::Min(min, c);
        max = Vector3::Max(max, c);
    }
    return Bounds((min + max) * 0.5f, max - min);
}

} // namespace engine
