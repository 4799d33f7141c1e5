#pragma once
// The start-up settings, one per system in the global data registry: the name of the first scene (a
// reboot loads it again) and the load-order definition that the ordered loader runs. Read and written
// through the static properties; without a registered settings asset they read as none.

#include "persistence/globaldata/GlobalDataSettings.h"
#include "persistence/startup/LoadOrderDefinition.h"

#include <memory>
#include <string>

namespace quarnis {

class LoaderSettings : public GlobalDataSettings<LoaderSettings> {
public:
    std::string _MasterScene;
    std::shared_ptr<quarnis::LoadOrderDefinition> _LoadOrderDefinition;

    // Empty without settings.
    static std::string MasterScene();
    static std::shared_ptr<quarnis::LoadOrderDefinition> LoadOrderDefinition();
    // False (and no change) when no settings asset is registered.
    static bool SetLoadOrderDefinition(std::shared_ptr<quarnis::LoadOrderDefinition> definition);

    template <class V>
    void Fields(V& v) {
        v("MasterScene", _MasterScene);
        v("LoadOrderDefinition", _LoadOrderDefinition);
    }
};

} // namespace quarnis
