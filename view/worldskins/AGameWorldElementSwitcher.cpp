/*
 * Keeps a view in step with the game mode's current bundle while it is shown. OnShow waits for the
 * skin service, then Register subscribes and applies the current bundle; later changes arrive
 * through OnGameModeChanged. Both routes meet in SwitchByWorld, which calls the hooks that
 * subclasses override.
 */
#include "view/worldskins/AGameWorldElementSwitcher.h"

#include "core/services/AGame.h"
#include "core/services/Services.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(AGameWorldElementSwitcher, "Quarnis.AGameWorldElementSwitcher", "Quarnis", AViewBehaviour)
    .Abstract();

void AGameWorldElementSwitcher::OnShow() {
    AViewBehaviour::OnShow();
    AGame::WhenService<IGameModeSkinService>()->Then(base::runtime::Delegate<void(IGameModeSkinService*)>::Bind(
        this, &AGameWorldElementSwitcher::OnServiceRegistered));
}

void AGameWorldElementSwitcher::OnHide() {
    AViewBehaviour::OnHide();
    // Looks the service up directly instead of waiting for it: if it does not exist yet, Register
    // has not run and there is nothing to remove.
    if (IGameModeSkinService* manager = Service<IGameModeSkinService>()) {
        manager->CurrentModeBundleChanged().RemoveListener(Listener());
    }
}

// A service that arrives after the switcher was hidden again is left for the next show.
void AGameWorldElementSwitcher::OnServiceRegistered(IGameModeSkinService* manager) {
    if (IsVisible()) Register(manager);
}

void AGameWorldElementSwitcher::Register(IGameModeSkinService* manager) {
    if (!manager) return;
    manager->CurrentModeBundleChanged().AddListener(Listener());
    // The subscription reports only later changes, so the bundle already in place has to be
    // applied here.
    SwitchByWorld(manager->CurrentModeBundle());
}

void AGameWorldElementSwitcher::SwitchByWorld(IGameBundle* bundle) {
    if (!bundle) return;
    std::shared_ptr<AGameWorldSkin> skin = bundle->WorldSkin();
    if (!skin) return;
    SwitchByGameModeSkin(skin);
    // The skin goes first, so a subclass has its new sprite before the shader settings arrive.
    // Without a level flow the settings applied earlier stay.
    if (const IBundleLevelFlow* flow = bundle->LevelFlow()) ApplyShaderSettings(flow->GetCurrentShaderSettings());
}

} // namespace quarnis
