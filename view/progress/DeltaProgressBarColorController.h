#pragma once
// Colours a delta bar's delta fill by the direction of its change. It follows the delta bar on its own
// scene object from its creation on.

#include "engine/core/Ref.h"
#include "engine/core/ScriptBehaviour.h"
#include "engine/math/Color.h"

namespace quarnis {

class AProgressBarController;
class DeltaProgressBarController;

class DeltaProgressBarColorController : public engine::ScriptBehaviour {
public:
    // Only for a delta bar: the decreasing colour on a loss, else the increasing one.
    void OnChange(AProgressBarController& bar);

    engine::Color IncreasingColor = engine::Color(0, 1, 0, 1);
    engine::Color DecreasingColor = engine::Color(1, 0, 0, 1);

    template <class V>
    void Fields(V& v) {
        v("IncreasingColor", IncreasingColor);
        v("DecreasingColor", DecreasingColor);
    }

protected:
    // Without a delta bar on its object it logs an error and does nothing.
    void Awake() override;

private:
    engine::Ref<DeltaProgressBarController> _progressBarController;
};

} // namespace quarnis
