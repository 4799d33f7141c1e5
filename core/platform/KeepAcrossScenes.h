#pragma once
// Keeps its object, with its children, when another scene is loaded in place of its own.

#include "engine/core/ScriptBehaviour.h"

namespace quarnis {

class KeepAcrossScenes : public engine::ScriptBehaviour {
public:
    template <class V>
    void Fields(V&) {}

protected:
    void Awake() override;
};

} // namespace quarnis
