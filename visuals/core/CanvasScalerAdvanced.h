#pragma once
// Shifts its list of objects up by half the bottom reserve (shrunk with them above 800 pixels of
// screen height) and shrinks them to fit above it.

#include "visuals/core/CanvasListShift.h"

namespace quarnis {

class CanvasScalerAdvanced : public CanvasListShift {
protected:
    float OffsetY(float h, float r) override { return h > 800.0f ? r * _ShiftYBottom * 0.5f : _ShiftYBottom * 0.5f; }
};

} // namespace quarnis
