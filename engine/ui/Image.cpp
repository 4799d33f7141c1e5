/*
 * Turns a sprite and its fill settings into something to draw, by two routes: OnPopulateMesh packs
 * them into a shape for ImageMesh, and BuildRecord copies them into a graphic record. The mesh
 * route applies preserve aspect to the rect itself, while the record passes the flag on. Setters
 * that change the look mark the vertices dirty so that the graphic is rebuilt.
 */
#include "engine/ui/Image.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/math/Mathf.h"
#include "engine/ui/ImageMesh.h"
#include "engine/ui/RectTransform.h"

#include <cmath>
#include <stdexcept>

namespace engine {

ENGINE_REGISTER_TYPE(Image, "Engine.UI.Image", "Engine", Graphic);

void Image::SetFillAmount(float amount) {
    // Thrown before anything is stored, so a refused value leaves the old amount in place. Numbers
    // out of range are clamped instead: 1.4 is kept as 1.
    if (std::isnan(amount)) throw std::invalid_argument("An image's fill amount must be a number");
    _fillAmount = Mathf::Clamp01(amount);
    SetVerticesDirty();
}

void Image::SetFillOrigin(int origin) {
    // The range is the same for every fill method, though horizontal and vertical fills only tell
    // 1 from the rest.
    if (origin < 0 || origin > 3)
        throw std::invalid_argument("A fill origin is 0, 1, 2 or 3, not " + std::to_string(origin));
    _fillOrigin = origin;
    SetVerticesDirty();
}

void Image::SetNativeSize() {
    RectTransform* rect = GetRectTransform();
    if (!_sprite || rect == nullptr) return;
    // At 200 pixels per unit the scale is 2, so a sprite 256 pixels wide becomes 128 units wide.
    const float scale = _sprite->PixelsPerUnit() / kReferencePixelsPerUnit;
    const Rect native = _sprite->GetRect();
    // The size delta is measured against the span between the anchors; with that span closed it is
    // the size itself.
    rect->SetAnchorMax(rect->AnchorMin());
    rect->SetSizeDelta({native.width / scale, native.height / scale});
}

Rect Image::DrawingRect(const Rect& rect) const { return AspectRect(rect, _preserveAspect); }

// Takes the caller's choice of preserve aspect, where DrawingRect uses the image's own setting.
Vector4 Image::GetDrawingDimensions(bool shouldPreserveAspect) const {
    const RectTransform* transform = GetRectTransform();
    if (transform == nullptr) return {};
    const Rect r = AspectRect(transform->GetRect(), shouldPreserveAspect);
    return {r.XMin(), r.YMin(), r.XMax(), r.YMax()};
}

// Shrinks one side of the rect to the sprite's proportions and leaves the other as it was. Sliced
// and tiled images, a missing sprite and an empty rect return the rect unchanged; the last also
// protects the divisions below.
Rect Image::AspectRect(const Rect& rect, bool preserve) const {
    Rect r = rect;
    const bool keepsShape = _type == ImageType::Simple || _type == ImageType::Filled;
    if (!preserve || !keepsShape || !_sprite || r.width <= 0.0f || r.height <= 0.0f) return r;
    const Rect spriteRect = _sprite->GetRect();
    const float spriteRatio = spriteRect.width / spriteRect.height;
    const float rectRatio = r.width / r.height;
    // The local rect has its pivot at the origin, so x -50 with width 100 means a pivot of 0.5.
    const Vector2 pivot = {-r.x / r.width, -r.y / r.height};
    // The sprite is wider in shape than the rect, so the height gives way. A 200 by 100 sprite in
    // a 100 by 100 rect gets height 50, and a pivot of 0.5 moves y up by 25.
    if (spriteRatio > rectRatio) {
        const float height = r.width / spriteRatio;
        r.y += (r.height - height) * pivot.y;
        r.height = height;
    } else {
        const float width = r.height * spriteRatio;
        r.x += (r.width - width) * pivot.x;
        r.width = width;
    }
    return r;
}

Rect Image::MeshUvRect() const {
    // Holding the shared pointer does not mean the sprite is still alive, hence the separate test
    // for destruction.
    const Texture2D* texture = _sprite && !_sprite->IsDestroyed() ? _sprite->GetTexture().get() : nullptr;
    if (!texture || texture->Width() <= 0 || texture->Height() <= 0) return Graphic::MeshUvRect();
    const Rect r = _sprite->TextureRect();
    const float w = static_cast<float>(texture->Width());
    const float h = static_cast<float>(texture->Height());
    // A part at x 64, 128 wide, in a texture 256 wide becomes u 0.25 with width 0.5.
    return {r.x / w, r.y / h, r.width / w, r.height / h};
}

void Image::OnPopulateMesh(VertexHelper& vertices) const {
    const RectTransform* transform = GetRectTransform();
    ImageMesh::Shape shape;
    shape.rect = transform ? DrawingRect(transform->GetRect()) : Rect{};
    shape.uv = MeshUvRect();
    shape.color = GetColor();
    const Texture2D* texture = _sprite && !_sprite->IsDestroyed() ? _sprite->GetTexture().get() : nullptr;
    // Without a usable texture hasSprite stays unset, and ImageMesh draws a sliced or tiled image
    // as a plain rectangle.
    if (texture && texture->Width() > 0 && texture->Height() > 0) {
        shape.hasSprite = true;
        shape.textureSize = {static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
        shape.spriteSize = {_sprite->TextureRect().width, _sprite->TextureRect().height};
        shape.border = _sprite->Border();
    }
    shape.type = _type;
    shape.fillMethod = _fillMethod;
    shape.fillOrigin = _fillOrigin;
    shape.fillAmount = _fillAmount;
    shape.fillClockwise = _fillClockwise;
    ImageMesh::Fill(vertices, shape);
}

bool Image::BuildRecord(GraphicRecord& record, std::string&) const {
    record.kind = GraphicKind::Image;
    // No sprite at all still gives a record, for the plain rectangle; a sprite that was set but
    // has since been destroyed gives none.
    if (_sprite) {
        // A sprite that is gone, or whose texture is, leaves nothing to draw.
        if (_sprite->IsDestroyed()) return false;
        const Texture2D* texture = _sprite->GetTexture().get();
        if (!texture || texture->IsDestroyed()) return false;
        record.sprite = _sprite->Id();
        record.texture = texture->Id();
        record.textureRect = _sprite->TextureRect();
        record.border = _sprite->Border();
        const float w = static_cast<float>(texture->Width());
        const float h = static_cast<float>(texture->Height());
        record.uvRect = {record.textureRect.x / w, record.textureRect.y / h, record.textureRect.width / w,
                         record.textureRect.height / h};
    }
    record.imageType = _type;
    record.fillMethod = _fillMethod;
    record.fillOrigin = _fillOrigin;
    record.fillAmount = _fillAmount;
    record.fillClockwise = _fillClockwise;
    record.preserveAspect = _preserveAspect;
    return true;
}

} // namespace engine
