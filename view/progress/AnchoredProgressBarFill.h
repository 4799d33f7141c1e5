#pragma once
// A progress bar whose fill is laid out by anchors; here only its fill amount, kept within 0..1. The
// layout of the fill comes with the progress bars.

#include "engine/core/ScriptBehaviour.h"

namespace quarnis {

class AnchoredProgressBarFill : public engine::ScriptBehaviour {
public:
    float FillAmount() const { return _fillAmount; }
    // Clamped to 0..1.
    void SetFillAmount(float value);

    template <class V>
    void Fields(V& v) {
        v("_fillAmount", _fillAmount);
    }

private:
    float _fillAmount = 0.0f;
};

} // namespace quarnis
