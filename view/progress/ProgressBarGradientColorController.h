#pragma once
// Colours a bar's fill from EmptyColor to FullColor by its displayed progress (so the colour follows an
// animation). It follows the bar on its own scene object from its creation on.

#include "engine/core/Ref.h"
#include "engine/core/ScriptBehaviour.h"
#include "engine/math/Color.h"

namespace quarnis {

class AProgressBarController;

class ProgressBarGradientColorController : public engine::ScriptBehaviour {
public:
    // The fill colour for displayed progress / Range.y.
    void OnChange(AProgressBarController& bar);
    // Between the two colours at value × value, the factor kept within 0..1; a factor that is not a
    // number (0 / 0 from a range whose maximum is 0) counts as 0, the empty colour.
    virtual engine::Color GetColor(float value) const;

    engine::Color EmptyColor = engine::Color(1, 0, 0, 1);
    engine::Color FullColor = engine::Color(0, 1, 0, 1);

    template <class V>
    void Fields(V& v) {
        v("EmptyColor", EmptyColor);
        v("FullColor", FullColor);
    }

protected:
    // Without a bar on its object it logs an error and does nothing.
    void Awake() override;

private:
    engine::Ref<AProgressBarController> _progressBarController;
};

} // namespace quarnis
