#include "services/ads/BannerUtil.h"

#include "engine/core/Screen.h"

#include <algorithm>
#include <stdexcept>

namespace quarnis {

namespace {

// The screen's shorter side in density pixels; a screen that reports no dpi counts at the baseline 160.
float ShorterSideInDensityPixels() {
    const float dpi = engine::Screen::Dpi() > 0.0f ? engine::Screen::Dpi() : 160.0f;
    return static_cast<float>(std::min(engine::Screen::Width(), engine::Screen::Height())) / (dpi / 160.0f);
}

} // namespace

float BannerUtil::GetBannerHeightInDensityPixels(BannerSize bannerSize) {
    switch (bannerSize) {
    case BannerSize::Undefined:
    case BannerSize::Small: return 50.0f;
    case BannerSize::Large: return 90.0f;
    case BannerSize::Normal:
    case BannerSize::Smart: return ShorterSideInDensityPixels() <= 720.0f ? 50.0f : 90.0f;
    }
    throw std::out_of_range("bannerSize");
}

} // namespace quarnis
