#pragma once
// Whether a screen stays loaded after it is left: UnloadOnExit never, Preload (loaded by the screen
// service's preload) and StoreOnFirstLoad (loaded when first shown) while preloading is allowed.

#include "base/runtime/EnumReflection.h"

namespace quarnis {

enum class ScreenPreloadType { UnloadOnExit = 0, Preload = 1, StoreOnFirstLoad = 2 };
PLATFORM_REFLECT_ENUM(ScreenPreloadType, UnloadOnExit, Preload, StoreOnFirstLoad);

} // namespace quarnis
