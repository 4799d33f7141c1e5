#pragma once
// Holds the loading screen's progress display for whoever needs it.

#include "persistence/startup/ABaseLoaderDisplay.h"

#include "engine/core/Ref.h"
#include "engine/core/ScriptBehaviour.h"

namespace quarnis {

class LoadingScreenController : public engine::ScriptBehaviour {
public:
    engine::Ref<ABaseLoaderDisplay> LoaderDisplay;

    template <class V>
    void Fields(V& v) {
        v("LoaderDisplay", LoaderDisplay);
    }
};

} // namespace quarnis
