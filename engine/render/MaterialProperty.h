#pragma once
// One property a material holds: its id (Shader::PropertyToID), its kind and value, and for textures
// the texture with its offset and scale. The kind is the one of its first write.

#include "base/runtime/EnumReflection.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"

#include <memory>

namespace engine {

class Texture;

enum class MaterialPropertyKind { Float = 0, Int = 1, Color = 2, Vector = 3, Texture = 4 };
PLATFORM_REFLECT_ENUM(MaterialPropertyKind, Float, Int, Color, Vector, Texture);

// The value of a property, without its texture: what a material holds and what a blit records.
struct MaterialValue {
    int id = 0;
    MaterialPropertyKind kind = MaterialPropertyKind::Float;
    float floatValue = 0.0f;
    int intValue = 0;
    Color color;
    Vector4 vector;
    Vector2 offset{0.0f, 0.0f};
    Vector2 scale{1.0f, 1.0f};
};

struct MaterialProperty : MaterialValue {
    std::shared_ptr<Texture> texture;
    // Every write, also one that changed nothing.
    int writes = 0;
};

} // namespace engine
