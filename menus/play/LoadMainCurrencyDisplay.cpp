/*
 * Start makes the bar and hands its parts to two services: the window service places it on screen,
 * the hub takes its overlay. OnDestroy withdraws both and then destroys the bar. The two share
 * only _instance, so an empty one means there is nothing to undo.
 */
#include "menus/play/LoadMainCurrencyDisplay.h"

#include "view/hub/ACurrencyOverlay.h"
#include "view/hub/WindowExtensions.h"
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
    engine::SceneObject* bar = engine::Instantiate(currencyDisplayTemplate);
    _instance = bar;
    windows->AddViewToTopUI(bar->GetTransform(), bar->GetComponent<GlobalCurrencyController>(), false);
    // The hub is optional here: without it the bar is still placed, only no overlay is handed
    // over.
    if (WindowExtensions* hub = Service<WindowExtensions>())
        hub->UseCurrencyOverlay(bar->GetComponent<ACurrencyOverlay>());
}

void LoadMainCurrencyDisplay::OnDestroy() {
    engine::SceneObject* bar = _instance.Get();
    if (bar == nullptr) return;
    WindowExtensions* hub = Service<WindowExtensions>();
    // The hub may hold another bar's overlay by now, so it is cleared only when it is still this
    // bar's. Both withdrawals look up components on the bar and so come before Destroy.
    if (hub != nullptr && hub->currencyOverlay.Get() == bar->GetComponent<ACurrencyOverlay>())
        hub->UseCurrencyOverlay(nullptr);
    if (WindowManager* windows = Service<WindowManager>())
        windows->RemoveViewFromTopUI(bar->GetComponent<GlobalCurrencyController>());
    engine::Object::Destroy(bar);
    _instance = nullptr;
}

} // namespace quarnis
