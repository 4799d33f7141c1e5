#pragma once
// A development view of mesh normals; it does nothing in the app.

#include "engine/core/ScriptBehaviour.h"

namespace quarnis {

class DrawNormals : public engine::ScriptBehaviour {
public:
    template <class V>
    void Fields(V&) {}
};

} // namespace quarnis
