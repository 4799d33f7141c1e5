#pragma once

#include "base/runtime/EnumReflection.h"

namespace engine {

// How a canvas is drawn: over everything in screen pixels, in front of a camera at a distance, or as
// an object in the world.
enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };
PLATFORM_REFLECT_ENUM(RenderMode, ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace);

} // namespace engine
