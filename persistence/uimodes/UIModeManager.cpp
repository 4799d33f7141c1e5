/*
 * Connects the mode object it owns with the current mode stored in the global data. Values pass
 * from the stored definitions to the mode object on Awake, and to both when a default is set.
 */
#include "persistence/uimodes/UIModeManager.h"

#include "persistence/globaldata/GlobalData.h"
#include "persistence/uimodes/UIModeDefinitions.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(UIModeDefinitions, "Quarnis.UIModeDefinitions", "Quarnis", engine::Asset);
ENGINE_REGISTER_TYPE(UIModeManager, "Quarnis.UIModeManager", "Quarnis", engine::ScriptBehaviour);

void UIModeManager::Awake() {
    AServiceManager<UIModeManager>::Awake();
    // Initialising first makes the mode current before the stored one is applied; listeners are
    // then notified twice, or once if no mode is stored.
    _uiMode.Initialize();
    if (std::shared_ptr<UIModeDefinitions> modes = GlobalData::Get<UIModeDefinitions>();
        modes && modes->CurrentUiMode()) {
        _uiMode.SetMode(modes->CurrentUiMode());
    }
}

std::shared_ptr<UIModeDefinition> UIModeManager::DefaultUIMode() const {
    std::shared_ptr<UIModeDefinitions> modes = GlobalData::Get<UIModeDefinitions>();
    return modes ? modes->CurrentUiMode() : nullptr;
}

void UIModeManager::SetDefaultUIMode(std::shared_ptr<UIModeDefinition> mode) {
    // Passes a copy, because the next line still needs the pointer before moving it.
    if (std::shared_ptr<UIModeDefinitions> modes = GlobalData::Get<UIModeDefinitions>()) modes->SetCurrentUiMode(mode);
    _uiMode.SetMode(std::move(mode));
}

void UIModeManager::SetModeDefinition(std::shared_ptr<UIModeDefinition> mode) { _uiMode.SetMode(std::move(mode)); }

} // namespace quarnis
