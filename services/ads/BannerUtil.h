#pragma once
// The height a banner of a size class takes, in density-independent pixels.

#include "services/ads/BannerSize.h"

namespace quarnis {

class BannerUtil {
public:
    // Undefined and Small 50, Large 90; Normal and Smart 50 up to a shorter screen side of 720 density
    // pixels, else 90. Throws std::out_of_range naming "bannerSize" for any other value.
    static float GetBannerHeightInDensityPixels(BannerSize bannerSize);
};

} // namespace quarnis
