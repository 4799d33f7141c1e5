#pragma once
// A window of the game's catalogue: its id, the resource path of its template, and how its instances
// are loaded and kept between openings.

#include "base/runtime/EnumReflection.h"
#include "engine/assets/Asset.h"

#include <string>

namespace quarnis {

enum class WindowPreloadSetting {
    Preload = 0,       // instantiated by the start-up preloading, pooled when closed
    LoadAndStore = 1,  // instantiated on first opening, pooled when closed
    LoadAndDestroy = 2 // instantiated on each opening, destroyed when closed
};
PLATFORM_REFLECT_ENUM(WindowPreloadSetting, Preload, LoadAndStore, LoadAndDestroy);

enum class WindowHidingBehaviour {
    Hide = 0,      // a pooled window stays active and is hidden through its canvas group
    Deactivate = 1 // its scene object is deactivated
};
PLATFORM_REFLECT_ENUM(WindowHidingBehaviour, Hide, Deactivate);

class WindowDefinition : public engine::Asset {
public:
    std::string ID;
    std::string ResourcePath;
    WindowPreloadSetting PreloadSetting = WindowPreloadSetting::LoadAndDestroy;
    WindowHidingBehaviour PoolingBehaviour = WindowHidingBehaviour::Hide;

    // Opens this window on the root layer with no context and no callbacks (for buttons wired in
    // data); nothing without a window service.
    void OpenWindow();

    template <class V>
    void Fields(V& v) {
        v("ID", ID);
        v("ResourcePath", ResourcePath);
        v("PreloadSetting", PreloadSetting);
        v("PoolingBehaviour", PoolingBehaviour);
    }
};

} // namespace quarnis
