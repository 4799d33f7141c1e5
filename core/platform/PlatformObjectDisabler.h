#pragma once
// Deactivates its object on the platforms and builds it is marked for: when it starts, and whenever
// OnEnabled is called (a designer-bound event may call it).

#include "engine/core/ScriptBehaviour.h"

namespace quarnis {

class PlatformObjectDisabler : public engine::ScriptBehaviour {
public:
    bool DisableInIos = false;
    bool DisableInAndroid = false;
    // A build that is not a debug build.
    bool DisableInRelease = false;

    void OnEnabled();

    template <class V>
    void Fields(V& v) {
        v("DisableInIos", DisableInIos);
        v("DisableInAndroid", DisableInAndroid);
        v("DisableInRelease", DisableInRelease);
    }

protected:
    void Start() override { OnEnabled(); }
};

} // namespace quarnis
