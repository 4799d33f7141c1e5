#pragma once
// The waves bar of the run screen: "wave / waves" and the countdown before each wave. It starts hidden.

#include "runs/levels/CountdownController.h"

#include "view/behaviours/AViewBehaviour.h"

#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

#include <string>

namespace quarnis {

class WavesBarController : public AViewBehaviour {
public:
    engine::Ref<engine::Text> waveIndexText;
    engine::Ref<CountdownController> countdown;

    // Enables or disables the bar's own canvas.
    void SetVisible(bool visible);
    bool IsShownOnCanvas() const;
    // Shows index + 1 of total.
    void SetCurrentWaveNumber(int index, int total);
    void StartCountDown(int seconds, CountdownController::Callback callbackOnExpired);
    void StopCountDown();

    template <class V>
    void Fields(V& v) {
        AViewBehaviour::Fields(v);
        v("waveIndexText", waveIndexText);
        v("countdown", countdown);
    }

protected:
    void Awake() override;

private:
    engine::Ref<engine::Canvas> _canvas;
    std::string _text;
};

} // namespace quarnis
