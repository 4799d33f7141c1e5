#pragma once
// A debug counter of frames per second over the last `frameRange` frames: average, highest, lowest.
// Hovering it moves it out of the way to a random place.

#include "engine/core/ScriptBehaviour.h"
#include "engine/ui/EventHandlers.h"

#include <vector>

namespace quarnis {

class FPSCounter : public engine::ScriptBehaviour, public engine::IPointerEnterHandler {
public:
    int frameRange = 60;
    std::vector<int> fpsBuffer;
    int fpsBufferIndex = 0;

    int AverageFPS() const { return _averageFPS; }
    int HighestFPS() const { return _highestFPS; }
    int LowestFPS() const { return _lowestFPS; }

    // One frame of that many unscaled seconds; a frame of no time counts as 0.
    void CountFrame(float unscaledDeltaTime);
    void OnPointerEnter(engine::PointerEventData& eventData) override;

    template <class V>
    void Fields(V& v) {
        v("frameRange", frameRange);
    }

protected:
    void Update() override;

private:
    int _averageFPS = 0;
    int _highestFPS = 0;
    int _lowestFPS = 0;
};

} // namespace quarnis
