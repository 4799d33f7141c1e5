#pragma once
// One screen that takes part in the screen service's preload.

#include "view/screens/ScreenPreloadType.h"

#include <string>

namespace quarnis {

struct ScreenPreloadSettings {
    std::string ID;
    ScreenPreloadType PreloadType = ScreenPreloadType::UnloadOnExit;

    template <class V>
    void Fields(V& v) {
        v("ID", ID);
        v("PreloadType", PreloadType);
    }
};

} // namespace quarnis
