/*
 * An abstract contract in which loading and showing depend on both position and size, while hiding
 * needs the position alone.
 */
#pragma once
// A provider's banner unit.

#include "services/ads/BannerPosition.h"
#include "services/ads/BannerSize.h"

namespace quarnis {

class IBannerAds {
public:
    // Virtual, so that deleting through this interface runs the implementing class's destructor.
    virtual ~IBannerAds() = default;
    virtual bool ShowIfReady(BannerPosition position, BannerSize size) = 0;
    virtual void Hide(BannerPosition position) = 0;
    virtual void Preload(BannerPosition position, BannerSize size) = 0;
    virtual void DestroyBanner() = 0;
    virtual bool IsShown() const = 0;
    virtual bool IsLoaded(BannerPosition position, BannerSize size) const = 0;
};

} // namespace quarnis
