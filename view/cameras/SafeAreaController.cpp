/*
 * Turns the safe area's pixel rectangle into anchor fractions of the layout rectangle, measured
 * against the parent canvas or, failing that, the screen.
 */
#include "view/cameras/SafeAreaController.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(SafeAreaController, "Vanto.Cameras.SafeAreaController", "Vanto", engine::ScriptBehaviour);

engine::Rect SafeAreaController::GetSafeArea() const { return engine::Screen::SafeArea(); }

void SafeAreaController::Refresh() {
    const engine::Rect area = GetSafeArea();
    // Stored before the target check, so LastSafeArea is current even on an object whose transform
    // is not a RectTransform.
    _lastSafeArea = area;
    if (_target == nullptr) _target = dynamic_cast<engine::RectTransform*>(GetTransform());
    if (_target == nullptr) return;

    float width = static_cast<float>(engine::Screen::Width());
    float height = static_cast<float>(engine::Screen::Height());
    if (const engine::Canvas* canvas = GetComponentInParent<engine::Canvas>()) {
        const engine::Rect pixels = canvas->PixelRect();
        // A canvas drawn through a camera without area gives no size to measure by: the screen serves.
        if (pixels.width > 0.0f && pixels.height > 0.0f) {
            width = pixels.width;
            height = pixels.height;
        }
    }
    // On a 1000 by 2000 reference with all sides followed, an area at (0, 100) sized 1000 by 1800
    // gives anchors (0, 0.05) and (1, 0.95). With Bottom off, the lower anchor is 0.
    const engine::Vector2 anchorMin{Left ? area.x / width : 0.0f, Bottom ? area.y / height : 0.0f};
    const engine::Vector2 anchorMax{Right ? (area.x + area.width) / width : 1.0f,
                                    Top ? (area.y + area.height) / height : 1.0f};
    _target->SetAnchorMin(anchorMin);
    _target->SetAnchorMax(anchorMax);
}

} // namespace quarnis
