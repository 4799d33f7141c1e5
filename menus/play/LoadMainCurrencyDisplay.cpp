#include "menus/play/LoadMainCurrencyDisplay.h"

#include "view/windows/WindowManager.h"

#include "economy/ui/GlobalCurrencyController.h"

#include "core/services/Services.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/templates/Instantiate.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(LoadMainCurrencyDisplay, "Quarnis.LoadMainCurrencyDisplay", "Quarnis", engine::ScriptBehaviour);

void LoadMainCurrencyDisplay::Start() {
    WindowManager* windows = Service<WindowManager>();
    if (!currencyDisplayTemplate || !windows) {
        engine::Log::Warning("[LoadMainCurrencyDisplay] No currency bar template or no window service; no bar", this);
        return;
    }
    _instance = engine::Instantiate(currencyDisplayTemplate);
    windows->AddViewToTopUI(_instance->GetTransform(), _instance->GetComponent<GlobalCurrencyController>(), false);
}

} // namespace quarnis
