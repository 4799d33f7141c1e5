#pragma once
// A development marker component without behaviour.

#include "engine/core/ScriptBehaviour.h"

namespace quarnis {

class InitializeAdsDebugOptions : public engine::ScriptBehaviour {
public:
    template <class V>
    void Fields(V&) {}
};

} // namespace quarnis
