#pragma once
// Operations on engine rectangles.

#include "engine/math/Mathf.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace quarnis {

struct RectExtensions {
    // The position moved into the rectangle, edges included.
    static engine::Vector2 Clamp(const engine::Rect& rect, engine::Vector2 position) {
        return {engine::Mathf::Clamp(position.x, rect.XMin(), rect.XMax()),
                engine::Mathf::Clamp(position.y, rect.YMin(), rect.YMax())};
    }
};

} // namespace quarnis
