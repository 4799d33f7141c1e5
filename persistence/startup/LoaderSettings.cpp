/*
 * Gives static access to the registered start-up settings. Each call holds the settings by shared
 * pointer until it returns, so they stay alive while a member is read or replaced.
 */
#include "persistence/startup/LoaderSettings.h"

#include "engine/assets/DescribedTypeOf.h"

#include <utility>

namespace quarnis {

ENGINE_REGISTER_TYPE(LoaderSettings, "Vanto.Loading.LoaderSettings", "Vanto", engine::Asset);

std::string LoaderSettings::MasterScene() {
    const std::shared_ptr<LoaderSettings> settings = Instance();
    return settings ? settings->_MasterScene : std::string();
}

std::shared_ptr<quarnis::LoadOrderDefinition> LoaderSettings::LoadOrderDefinition() {
    const std::shared_ptr<LoaderSettings> settings = Instance();
    return settings ? settings->_LoadOrderDefinition : nullptr;
}

bool LoaderSettings::SetLoadOrderDefinition(std::shared_ptr<quarnis::LoadOrderDefinition> definition) {
    const std::shared_ptr<LoaderSettings> settings = Instance();
    if (!settings) return false;
    // Only the settings' pointer changes; a caller that fetched the earlier definition still
    // shares ownership of it.
    settings->_LoadOrderDefinition = std::move(definition);
    return true;
}

} // namespace quarnis
