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

protected:
    void Start() override;
    void Update() override;

private:
    engine::Ref<engine::Canvas> _canvas;
};

} // namespace quarnis
