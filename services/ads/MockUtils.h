#pragma once
// Development helper: a blocking overlay over the whole screen, kept across scene loads. Nothing in the
// game calls it.

#include "core/extensions/AnchorPresets.h"
#include "core/extensions/PivotPresets.h"

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace engine {
class SceneObject;
}

namespace quarnis {

class MockUtils {
public:
    // "ScreenBlocker" (an overlay canvas with a graphic raycaster) holding "Image" of that colour
    // stretched over the canvas; returns "ScreenBlocker".
    static engine::SceneObject* ShowBlockingOverlay(engine::Color backgroundColor);
    // The same with the image placed by an anchor and a pivot preset and sized to `size` along them.
    static engine::SceneObject* ShowBlockingOverlay(engine::Color backgroundColor, AnchorPresets anchor,
                                                    PivotPresets pivot, engine::Vector2 size);
};

} // namespace quarnis
