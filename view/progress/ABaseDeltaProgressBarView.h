#pragma once
// The view of a delta bar: a main fill and a delta fill that together show a change. On a loss the
// main fill shows the new value and the delta fill the old one, and the animation moves the delta fill
// down; on a gain the main fill shows the old value, the delta fill the new one, and the animation
// moves the main fill up.

#include "view/progress/BarMode.h"

#include "engine/core/ScriptBehaviour.h"
#include "engine/math/Color.h"

namespace quarnis {

class ABaseDeltaProgressBarView : public engine::ScriptBehaviour {
public:
    virtual void SetMainFill(float fill) = 0;
    virtual float GetMainFill() const = 0;
    virtual void SetMainFillColor(engine::Color color) = 0;
    virtual void SetDeltaFill(float fill) = 0;
    virtual float GetDeltaFill() const = 0;
    virtual void SetDeltaFillColor(engine::Color color) = 0;

    // Shows the change from currentFill to targetFill (equal values count as a gain).
    void Setup(float targetFill, float currentFill);
    // Moves the fill that animates: the delta fill on a loss, the main fill on a gain. A mode other than
    // the two is an std::out_of_range error.
    void SetDeltaProgress(float progress);

    BarMode CurrentMode() const { return _currentMode; }

    template <class V>
    void Fields(V&) {}

protected:
    ABaseDeltaProgressBarView() = default;

private:
    float _targetFill = 0.0f;
    BarMode _currentMode = BarMode::Increasing;
};

} // namespace quarnis
