#pragma once
// A progress bar fill laid out by anchors: its own layout rectangle spans the filled part of its parent
// in the fill direction, inset by four paddings (for a centred pivot), instead of an image being cut.

#include "view/progress/BarFillDirection.h"

#include "engine/core/ScriptBehaviour.h"

namespace quarnis {

class AnchoredProgressBarFill : public engine::ScriptBehaviour {
public:
    float FillAmount() const { return _fillAmount; }
    // Clamped to 0..1; lays the fill out again.
    void SetFillAmount(float value);
    // Sets the anchors, anchored position and size delta of the own layout rectangle (nothing without
    // one). An unknown direction is an std::out_of_range error.
    void UpdateFill();

    BarFillDirection FillDirection() const { return _fillDirection; }
    void SetFillDirection(BarFillDirection direction) { _fillDirection = direction; }

    float PaddingLeft = 0.0f;
    float PaddingTop = 0.0f;
    float PaddingRight = 0.0f;
    float PaddingBottom = 0.0f;

    template <class V>
    void Fields(V& v) {
        v("_fillDirection", _fillDirection);
        v("PaddingLeft", PaddingLeft);
        v("PaddingTop", PaddingTop);
        v("PaddingRight", PaddingRight);
        v("PaddingBottom", PaddingBottom);
        v("_fillAmount", _fillAmount);
    }

private:
    BarFillDirection _fillDirection = BarFillDirection::LeftToRight;
    float _fillAmount = 0.0f;
};

} // namespace quarnis
