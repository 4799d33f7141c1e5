#pragma once
// How a screen layout fits the device: its reference size, the pixels reserved at the top and the
// bottom, the depth of the canvas and its bars, the allowed range of width over usable height, and
// whether black bars cover the margins.
//
// Data: {"$type": "Lumetra.CanvasScalerSettings", "RefrenceWidth": 540, "RefrenceHeight": 960, "ShiftYTop": 0,
//        "ShiftYBottom": 0, "DefaultZ": 90, "MaximumAspectRatio": 2.3, "MinimumAspectRatio": 1.5,
//        "BlackBorder": false}

#include "engine/assets/Asset.h"

namespace quarnis {

class CanvasScalerSettings : public engine::Asset {
public:
    float RefrenceWidth = 540.0f;
    float RefrenceHeight = 960.0f;
    float ShiftYTop = 0.0f;
    float ShiftYBottom = 0.0f;
    float DefaultZ = 90.0f;
    float MaximumAspectRatio = 2.3f;
    float MinimumAspectRatio = 1.5f;
    bool BlackBorder = false;

    template <class V>
    void Fields(V& v) {
        v("RefrenceWidth", RefrenceWidth);
        v("RefrenceHeight", RefrenceHeight);
        v("ShiftYTop", ShiftYTop);
        v("ShiftYBottom", ShiftYBottom);
        v("DefaultZ", DefaultZ);
        v("MaximumAspectRatio", MaximumAspectRatio);
        v("MinimumAspectRatio", MinimumAspectRatio);
        v("BlackBorder", BlackBorder);
    }
};

} // namespace quarnis
