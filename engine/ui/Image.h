#pragma once
// A graphic that draws a sprite: stretched, sliced by the sprite's border, tiled, or filled (a part
// cut by fill method, origin and amount). With preserve aspect a simple or filled image draws the
// sprite's shape, as large as fits in its rect, placed by the pivot. Without a sprite it draws a plain
// rectangle of its colour.

#include "engine/render/DataCheck.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ImageType.h"

#include <memory>
#include <string>

namespace engine {

class Image : public Graphic {
public:
    Image() = default;

    const std::shared_ptr<Sprite>& GetSprite() const { return _sprite; }
    void SetSprite(std::shared_ptr<Sprite> sprite) {
        _sprite = std::move(sprite);
        SetVerticesDirty();
    }

    ImageType Type() const { return _type; }
    void SetType(ImageType type) {
        _type = type;
        SetVerticesDirty();
    }
    // Kept within [0, 1]; throws std::invalid_argument for NaN.
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount);
    engine::FillMethod FillMethod() const { return _fillMethod; }
    void SetFillMethod(engine::FillMethod method) {
        _fillMethod = method;
        SetVerticesDirty();
    }
    // 0..3, as ImageType.h counts them; throws std::invalid_argument for another value.
    int FillOrigin() const { return _fillOrigin; }
    void SetFillOrigin(int origin);
    bool FillClockwise() const { return _fillClockwise; }
    void SetFillClockwise(bool clockwise) {
        _fillClockwise = clockwise;
        SetVerticesDirty();
    }
    bool PreserveAspect() const { return _preserveAspect; }
    void SetPreserveAspect(bool preserve) {
        _preserveAspect = preserve;
        SetVerticesDirty();
    }

    // The size the sprite has at the UI's 100 pixels per unit: anchors drawn together at the lower
    // one, size delta the sprite's rect over (its pixels per unit / 100). Nothing without a sprite or
    // on a plain Transform.
    void SetNativeSize();
    static constexpr float kReferencePixelsPerUnit = 100.0f;

    Rect DrawingRect(const Rect& rect) const override;
    // The drawing rect in its local space as (xMin, yMin, xMax, yMax), with or without preserve aspect
    // (a sprite has no transparent margins here); zero on a plain Transform.
    Vector4 GetDrawingDimensions(bool shouldPreserveAspect) const;
    bool BuildRecord(GraphicRecord& record, std::string& text) const override;

protected:
    // The sprite's rect in its texture.
    Rect MeshUvRect() const override;
    // Simple, sliced, tiled or filled, as the window draws a plain image (ImageMesh.h).
    void OnPopulateMesh(VertexHelper& vertices) const override;

public:
    template <class V>
    void Fields(V& v) {
        Graphic::Fields(v);
        v("sprite", _sprite);
        v("type", _type);
        v("fillMethod", _fillMethod);
        v.Property(
            "fillAmount", [this] { return _fillAmount; }, [this](float amount) { SetFillAmount(amount); });
        v("fillOrigin", _fillOrigin);
        if (_fillOrigin < 0 || _fillOrigin > 3) RefuseData(v, "fillOrigin", "a fill origin is 0, 1, 2 or 3");
        v("fillClockwise", _fillClockwise);
        v("preserveAspect", _preserveAspect);
    }

private:
    Rect AspectRect(const Rect& rect, bool preserve) const;

    std::shared_ptr<Sprite> _sprite;
    ImageType _type = ImageType::Simple;
    engine::FillMethod _fillMethod = engine::FillMethod::Radial360;
    float _fillAmount = 1.0f;
    int _fillOrigin = 0;
    bool _fillClockwise = true;
    bool _preserveAspect = false;
};

} // namespace engine
