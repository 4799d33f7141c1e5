#pragma once
// Where reading the screen's pixels (Texture2D::ReadPixels without an active render texture) takes them
// from. A backend that draws the render record installs a source; without one the screen holds no
// picture and reads as opaque black.

#include "engine/render/PixelBuffer.h"

#include <functional>

namespace engine {

class ScreenReadback {
public:
    // Fills the buffer with the screen's picture (Screen::Width() x Screen::Height(), bottom row
    // first); false when there is none to give.
    using Source = std::function<bool(PixelBuffer& screen)>;

    // Replaces the source; an empty one removes it.
    static void SetSource(Source source);
    static bool HasSource();
    // The screen's picture of this frame, read at most once per frame; null without a source or
    // when the source gave none.
    static const PixelBuffer* Current();
};

} // namespace engine
