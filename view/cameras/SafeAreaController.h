#pragma once
// Stretches its layout rectangle to the device's safe area (notches, rounded corners) on the sides
// chosen, once when created; nothing is checked again later.

#include "engine/core/ScriptBehaviour.h"
#include "engine/math/Rect.h"

namespace engine {
class RectTransform;
}

namespace quarnis {

class SafeAreaController : public engine::ScriptBehaviour {
public:
    bool Left = true;
    bool Right = true;
    bool Top = true;
    bool Bottom = true;

    // Reads the safe area and sets the anchors: a followed side sits at the safe area's edge as a
    // fraction of the reference size (the screen, or the pixel rectangle of the canvas at or above this
    // object), a side not followed at 0 or 1.
    void Refresh();
    // The safe area read by the last Refresh (all zero before).
    engine::Rect LastSafeArea() const { return _lastSafeArea; }

    template <class V>
    void Fields(V& v) {
        v("Left", Left);
        v("Right", Right);
        v("Top", Top);
        v("Bottom", Bottom);
    }

protected:
    void Awake() override { Refresh(); }

    // In pixels, origin bottom left.
    virtual engine::Rect GetSafeArea() const;

private:
    engine::RectTransform* _target = nullptr;
    engine::Rect _lastSafeArea;
};

} // namespace quarnis
