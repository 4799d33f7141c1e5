#pragma once
// A pause canvas on its own object, toggled by the Escape press: pausing stops scaled time, resuming
// sets it back to 1.

#include "engine/core/Ref.h"
#include "engine/core/ScriptBehaviour.h"

namespace engine {
class Canvas;
} // namespace engine

namespace quarnis {

class PauseManager : public engine::ScriptBehaviour {
public:
    void Pause();
    void Quit();

    // No designer data: the canvas is the one on the same object.
    template <class V>
    void Fields(V& v) {
        (void)v;
    }

protected:
    void Start() override;
    void Update() override;

private:
    engine::Ref<engine::Canvas> _canvas;
};

} // namespace quarnis
