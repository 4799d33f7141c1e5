#pragma once
// A view that shows one element of the current world's look: while shown it follows the worlds
// service's bundle changes and applies each bundle's world skin and colour grading to its own object.
// Shown before the worlds service exists, it waits for the service.

#include "persistence/worldskins/IGameModeSkinService.h"

#include "view/behaviours/AViewBehaviour.h"

#include <memory>

namespace quarnis {

class AGameWorldElementSwitcher : public AViewBehaviour {
public:
    virtual void SwitchByGameModeSkin(const std::shared_ptr<AGameWorldSkin>& skin) = 0;
    virtual void ApplyShaderSettings(const ShaderSettings&) {}

    // Subscribes to the service's bundle changes and applies its current bundle.
    void Register(IGameModeSkinService* manager);
    void OnGameModeChanged(IGameBundle* bundle) { SwitchByWorld(bundle); }
    // Applies the bundle's world skin, then its level flow's colour grading; nothing without a bundle
    // or a world skin.
    void SwitchByWorld(IGameBundle* bundle);

protected:
    AGameWorldElementSwitcher() = default;

    void OnShow() override;
    void OnHide() override;

private:
    void OnServiceRegistered(IGameModeSkinService* manager);
    base::signals::Signal<IGameBundle*>::Callback Listener() {
        return base::signals::Signal<IGameBundle*>::Callback::Bind(this, &AGameWorldElementSwitcher::OnGameModeChanged);
    }
};

} // namespace quarnis
