#pragma once
// The base of the progress bars: a progress kept within Range when Constrain is set, the progress the
// view currently shows, and OnChangeEvent, raised on every change the bar shows.
//
// The property Progress is read with Progress() and set with SetProgressValue(): SetProgress() is the
// bar's own step that only clamps and stores. DisplayedProgress likewise, for the same reason on the
// delta bar.

#include "engine/core/ScriptBehaviour.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

#include "base/runtime/CallbackList.h"

namespace quarnis {

class AProgressBarController;
using ProgressBarCallback = base::runtime::CallbackList<void(AProgressBarController&)>;

class AProgressBarController : public engine::ScriptBehaviour {
public:
    virtual float Progress() const { return _progress; }
    // SetProgress, then ProgressChanged: the ordinary way to move a bar.
    virtual void SetProgressValue(float value);
    virtual float DisplayedProgress() const { return _displayedProgress; }
    virtual void SetDisplayedProgressValue(float value) { _displayedProgress = value; }
    virtual void SetFIllColor(engine::Color color) = 0;
    // Clamps to Range when Constrain is set, and stores; nothing is shown.
    virtual void SetProgress(float progress);
    // Raises OnChangeEvent.
    virtual void ProgressChanged();
    void SetProgressInEditor(float progress) { SetProgressValue(progress); }

    bool Constrain = true;
    // Minimum x, maximum y.
    engine::Vector2 Range{0.0f, 1.0f};
    ProgressBarCallback OnChangeEvent;

    template <class V>
    void Fields(V& v) {
        v("_progress", _progress);
        v("Constrain", Constrain);
        v("Range", Range);
    }

protected:
    AProgressBarController() = default;

    float _progress = 1.0f;

private:
    float _displayedProgress = 0.0f;
};

} // namespace quarnis
