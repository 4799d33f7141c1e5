#pragma once
// What a camera does with its target before it draws.

#include "base/runtime/EnumReflection.h"

namespace engine {

// Skybox clears to the background colour too: there is no sky to draw.
enum class CameraClearFlags { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };
PLATFORM_REFLECT_ENUM(CameraClearFlags, Skybox, SolidColor, Depth, Nothing);

inline constexpr bool ClearsColor(CameraClearFlags flags) {
    return flags == CameraClearFlags::Skybox || flags == CameraClearFlags::SolidColor;
}

} // namespace engine
