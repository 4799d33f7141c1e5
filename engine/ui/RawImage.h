#pragma once
// A graphic that draws a part of a texture (the uv rect, fractions of the texture) over its rect.
// Without a texture it draws a plain rectangle of its colour.

#include "engine/math/Rect.h"
#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"

#include <memory>
#include <string>

namespace engine {

class RawImage : public Graphic {
public:
    RawImage() = default;

    const std::shared_ptr<Texture>& GetTexture() const { return _texture; }
    void SetTexture(std::shared_ptr<Texture> texture) { _texture = std::move(texture); }
    Rect UvRect() const { return _uvRect; }
    void SetUvRect(const Rect& rect) { _uvRect = rect; }

    bool BuildRecord(GraphicRecord& record, std::string& text) const override;

    template <class V>
    void Fields(V& v) {
        Graphic::Fields(v);
        v("texture", _texture);
        v("uvRect", _uvRect);
    }

private:
    std::shared_ptr<Texture> _texture;
    Rect _uvRect{0.0f, 0.0f, 1.0f, 1.0f};
};

} // namespace engine
