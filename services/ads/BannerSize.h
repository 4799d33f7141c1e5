#pragma once
// The size class of a banner advert.

#include "base/runtime/EnumReflection.h"

namespace quarnis {

enum class BannerSize { Undefined = 0, Small = 1, Normal = 2, Large = 3, Smart = 4 };
PLATFORM_REFLECT_ENUM(BannerSize, Undefined, Small, Normal, Large, Smart);

} // namespace quarnis
