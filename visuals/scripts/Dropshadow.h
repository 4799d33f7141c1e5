#pragma once
// A component without behaviour, kept so that scenes that carry it load.

#include "engine/core/ScriptBehaviour.h"

namespace quarnis {

class Dropshadow : public engine::ScriptBehaviour {
public:
    template <class V>
    void Fields(V&) {}
};

} // namespace quarnis
