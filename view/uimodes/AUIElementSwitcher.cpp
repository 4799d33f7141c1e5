/*
 * Subscribes to UI mode changes on show and unsubscribes on hide, passing the current mode and
 * then the shader settings to the subclass hooks.
 */
#include "view/uimodes/AUIElementSwitcher.h"

#include "persistence/uimodes/UIMode.h"
#include "persistence/worldskins/IGameModeSkinService.h"

#include "core/services/Services.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(AUIElementSwitcher, "Quarnis.AUIElementSwitcher", "Quarnis", AViewBehaviour).Abstract();

void AUIElementSwitcher::OnShow() {
    AViewBehaviour::OnShow();
    UIMode::OnUIModeChanged().AddListener(Listener());
    if (UIMode::Current()) Apply();
}

void AUIElementSwitcher::OnHide() {
    AViewBehaviour::OnHide();
    UIMode::OnUIModeChanged().RemoveListener(Listener());
}

void AUIElementSwitcher::Apply() {
    // Checked again here because the change signal also calls Apply directly.
    UIMode* mode = UIMode::Current();
    if (!mode) return;
    SwitchByUIMode(mode->Definition());
    IGameModeSkinService* worlds = Service<IGameModeSkinService>();
    // Without a skin service the hook still runs, with default settings.
    ApplyShaderSettings(worlds ? worlds->CurrentShaderSettings() : ShaderSettings{});
}

} // namespace quarnis
