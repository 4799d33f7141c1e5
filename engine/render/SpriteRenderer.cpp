#include "engine/render/SpriteRenderer.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/Transform.h"

namespace engine {

ENGINE_REGISTER_TYPE(SpriteRenderer, "Engine.SpriteRenderer", "Engine", Renderer);

void SpriteRenderer::SetSprite(std::shared_ptr<Sprite> sprite) {
    _sprite = std::move(sprite);
    if (_sprite && _size.x == 0.0f && _size.y == 0.0f) {
        const Vector3 size = _sprite->GetBounds().Size();
        _size = {size.x, size.y};
    }
}

void SpriteRenderer::Corners(std::array<Vector3, 4>& out) const {
    const Bounds local = _sprite->GetBounds();
    Vector3 min = local.Min();
    Vector3 max = local.Max();
    if (_drawMode != SpriteDrawMode::Simple) {
        const Vector2 pivot = _sprite->NormalizedPivot();
        min = {-pivot.x * _size.x, -pivot.y * _size.y, 0.0f};
        max = {(1.0f - pivot.x) * _size.x, (1.0f - pivot.y) * _size.y, 0.0f};
    }
    // Flipping mirrors the quad across the pivot.
    if (_flipX) {
        const float x = min.x;
        min.x = -max.x;
        max.x = -x;
    }
    if (_flipY) {
        const float y = min.y;
        min.y = -max.y;
        max.y = -y;
    }
    const Matrix4x4& toWorld = GetTransform()->LocalToWorldMatrix();
    out[0] = toWorld.MultiplyPoint3x4({min.x, min.y, 0.0f});
    out[1] = toWorld.MultiplyPoint3x4({min.x, max.y, 0.0f});
    out[2] = toWorld.MultiplyPoint3x4({max.x, max.y, 0.0f});
    out[3] = toWorld.MultiplyPoint3x4({max.x, min.y, 0.0f});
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
    Corners(draw.corners);
    return true;
}

Bounds SpriteRenderer::GetBounds() const {
    if (!_sprite) return Renderer::GetBounds();
    std::array<Vector3, 4> corners;
    Corners(corners);
    Vector3 min = corners[0];
    Vector3 max = corners[0];
    for (const Vector3& c : corners) {
        min = Vector3::Min(min, c);
        max = Vector3::Max(max, c);
    }
    return Bounds((min + max) * 0.5f, max - min);
}

} // namespace engine
