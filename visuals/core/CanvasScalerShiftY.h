#pragma once
// Shifts its list of objects up by half the bottom reserve (scaled by 480 / height above 480 pixels of
// screen height) and shrinks them to fit above it, keeping the factor in _ScaleFactor.

#include "visuals/core/CanvasListShift.h"

namespace quarnis {

class CanvasScalerShiftY : public CanvasListShift {
public:
    float _ScaleFactor = 0.0f;

    template <class V>
    void Fields(V& v) {
        CanvasListShift::Fields(v);
        v("_ScaleFactor", _ScaleFactor);
    }

protected:
    float OffsetY(float h, float r) override {
        _ScaleFactor = r;
        return h <= 480.0f ? _ShiftYBottom * 0.5f : (480.0f / h) * _ShiftYBottom * 0.5f;
    }
};

} // namespace quarnis
