#pragma once
// Makes the canvas on its object render with the window service's camera, once, when it starts.

#include "engine/core/ScriptBehaviour.h"

namespace quarnis {

class MoveCanvasToWindowCamera : public engine::ScriptBehaviour {
public:
    template <class V>
    void Fields(V&) {}

protected:
    void Start() override;
};

} // namespace quarnis
