#pragma once
// Gives its canvas the run screen's camera each time a room starts playing.

#include "engine/core/Ref.h"
#include "engine/core/ScriptBehaviour.h"
#include "engine/ui/Canvas.h"

namespace quarnis {

class CameraSetter : public engine::ScriptBehaviour {
public:
    engine::Ref<engine::Canvas> canvas;

    // The canvas's world camera becomes the run service's camera (none without a run service).
    void UpdateCamera();

    template <class V>
    void Fields(V&) {}

protected:
    void Awake() override;
    void OnDestroy() override;
};

} // namespace quarnis
