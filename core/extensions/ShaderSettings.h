#pragma once
// The colour adjustments a material can be given: each one is off while it is zero.

namespace quarnis {

struct ShaderSettings {
    float Hue = 0.0f;
    float BrightnessAdd = 0.0f;
    float BrightnessMult = 0.0f;
    float Saturation = 0.0f;
    float Contrast = 0.0f;

    template <class V>
    void Fields(V& v) {
        v("Hue", Hue);
        v("BrightnessAdd", BrightnessAdd);
        v("BrightnessMult", BrightnessMult);
        v("Saturation", Saturation);
        v("Contrast", Contrast);
    }
};

} // namespace quarnis
