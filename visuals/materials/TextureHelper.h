#pragma once
// Atlas questions about the sprites of images and sprite renderers.

#include "engine/math/Rect.h"
#include "engine/math/Vector4.h"

namespace engine {
class Image;
class RawImage;
class Sprite;
class SpriteRenderer;
class Transform;
} // namespace engine

namespace quarnis::Lumetra::Framework::Visuals {

struct TextureHelper {
    // True when the sprite is packed or covers less than its whole texture; false without a component,
    // sprite or texture.
    static bool IsSubTexture(const engine::SpriteRenderer* renderer);
    static bool IsSubTexture(const engine::Image* image);
    static bool IsSubTexture(const engine::RawImage*) { return false; }
    // The sprite's rectangle in its texture, normalised by the texture's size; empty without a texture.
    static engine::Rect GetUVInAtlas(const engine::SpriteRenderer* renderer);
    static engine::Rect GetUVInAtlas(const engine::Image* image);
    static engine::Vector4 GetUvInAtlasVector4(const engine::SpriteRenderer* renderer);
    static engine::Vector4 GetUvInAtlasVector4(const engine::Image* image);
    static engine::Vector4 GetUvInAtlasVector4(const engine::RawImage*) { return {0.0f, 0.0f, 1.0f, 1.0f}; }
    // A diagnostic: logs "Child: " with each direct child's name.
    static void CountChildren(const engine::Transform* transform);

    static bool IsSubTexture(const engine::Sprite* sprite);
    static engine::Rect GetUVInAtlas(const engine::Sprite* sprite);
};

} // namespace quarnis::Lumetra::Framework::Visuals
