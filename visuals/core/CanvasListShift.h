#pragma once
// The shared part of the two components that shift and shrink a list of objects by a bottom reserve:
// each finds the UI system's canvas scaler on its object and the screen height when created; Refresh
// does nothing without that scaler. The two keep their own thresholds for the vertical shift.

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/ScriptBehaviour.h"
#include "engine/ui/CanvasScaler.h"

#include <vector>

namespace quarnis {

class CanvasListShift : public engine::ScriptBehaviour {
public:
    float _ShiftYBottom = 0.0f;
    std::vector<engine::Ref<engine::SceneObject>> _ScrollItems;
    engine::Ref<engine::CanvasScaler> _CanvasScaler;
    int m_Height = 0;

    void Refresh();

    template <class V>
    void Fields(V& v) {
        v("_ShiftYBottom", _ShiftYBottom);
        v("_ScrollItems", _ScrollItems);
    }

protected:
    void Awake() override;
    // The vertical position of every item for a screen height h and the shrink factor r.
    virtual float OffsetY(float h, float r) = 0;
};

} // namespace quarnis
