/*
 * Answers whether a sprite takes up only part of its texture, and where that part lies in 0 to 1
 * coordinates. The overloads for renderers and images fetch the component's sprite and pass it to
 * the sprite versions, which hold the null checks and the arithmetic. The Vector4 forms repack the
 * resulting rectangle, and nothing is kept between calls.
 */
#include "visuals/materials/TextureHelper.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"

#include <string>

namespace quarnis::Lumetra::Framework::Visuals {

bool TextureHelper::IsSubTexture(const engine::Sprite* sprite) {
    if (sprite == nullptr || !sprite->GetTexture()) return false;
    // Packing decides first, so a packed sprite counts even when its rectangle spans the whole
    // texture.
    if (sprite->Packed()) return true;
    const engine::Rect rect = sprite->TextureRect();
    const engine::Texture2D& texture = *sprite->GetTexture();
    // Only the size is compared, not the position: a 64x64 rectangle in a 256x256 texture is a
    // sub-texture, a 256x256 one is not.
    return rect.width != static_cast<float>(texture.Width()) || rect.height != static_cast<float>(texture.Height());
}

engine::Rect TextureHelper::GetUVInAtlas(const engine::Sprite* sprite) {
    if (sprite == nullptr || !sprite->GetTexture()) return {};
    const engine::Rect rect = sprite->TextureRect();
    const float width = static_cast<float>(sprite->GetTexture()->Width());
    const float height = static_cast<float>(sprite->GetTexture()->Height());
    // In a texture 256 wide, a rectangle at x 64 with width 128 gives 0.25 and 0.5.
    return {rect.x / width, rect.y / height, rect.width / width, rect.height / height};
}

bool TextureHelper::IsSubTexture(const engine::SpriteRenderer* renderer) {
    return renderer != nullptr && IsSubTexture(renderer->GetSprite().get());
}

bool TextureHelper::IsSubTexture(const engine::Image* image) {
    return image != nullptr && IsSubTexture(image->GetSprite().get());
}

engine::Rect TextureHelper::GetUVInAtlas(const engine::SpriteRenderer* renderer) {
    return renderer ? GetUVInAtlas(renderer->GetSprite().get()) : engine::Rect{};
}

engine::Rect TextureHelper::GetUVInAtlas(const engine::Image* image) {
    return image ? GetUVInAtlas(image->GetSprite().get()) : engine::Rect{};
}

// Offset first, size second. A null component gives the empty rectangle's values, not the full (0,
// 0, 1, 1) of the RawImage overload.
engine::Vector4 TextureHelper::GetUvInAtlasVector4(const engine::SpriteRenderer* renderer) {
    const engine::Rect r = GetUVInAtlas(renderer);
    return {r.x, r.y, r.width, r.height};
}

engine::Vector4 TextureHelper::GetUvInAtlasVector4(const engine::Image* image) {
    const engine::Rect r = GetUVInAtlas(image);
    return {r.x, r.y, r.width, r.height};
}

void TextureHelper::CountChildren(const engine::Transform* transform) {
    if (transform == nullptr) return;
    for (std::size_t i = 0; i < transform->ChildCount(); ++i)
        engine::Log::Message("Child: " + transform->GetChild(i)->GetSceneObject()->Name());
}

} // namespace quarnis::Lumetra::Framework::Visuals
