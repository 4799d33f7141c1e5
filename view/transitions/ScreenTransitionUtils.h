#pragma once
// The two shared full-screen overlays of the screen transitions, kept as the last children of the
// window service's bottom layer: a UI image (colour fades) and a raw image (screenshots). Each is
// found or created once, on first use, stretched over the layer and left disabled; the transitions
// enable and disable them, and nothing destroys them. Every use makes the overlay the last sibling, so
// it is drawn over the layer's other children.
//
// Without a window service the overlay is made at the scene root, where it covers nothing, rather than
// failing the change.

#include "engine/math/Color.h"
#include "engine/math/LayerMask.h"

#include <memory>
#include <string_view>

namespace engine {
class Image;
class RawImage;
class RenderTexture;
} // namespace engine

namespace quarnis {

class ScreenTransitionUtils {
public:
    static constexpr std::string_view kImageName = "ScreenTransitionImage";
    static constexpr std::string_view kRawImageName = "ScreenTransitionRawImage";

    static engine::Image* GetOrCreateImage();
    static engine::RawImage* GetOrCreateRawImage();

    // The overlay among the direct children of the bottom layer, or null.
    static engine::Image* TryFindingImage();
    static engine::RawImage* TryFindingRawImage();
    static engine::Image* CreateImage();
    static engine::RawImage* CreateRawImage();

    // A screenshot of every layer but the ignored ones, shown in the raw overlay in that colour.
    static std::shared_ptr<engine::RenderTexture> ShowScreenshot(int downSample, engine::LayerMask ignoredLayers,
                                                                 engine::Color color);
    // The raw overlay disabled and emptied, the screenshot (if any) handed back and dropped.
    static void TakeDownScreenshot(std::shared_ptr<engine::RenderTexture>& screenshot);
};

} // namespace quarnis
