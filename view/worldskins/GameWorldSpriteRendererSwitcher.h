#pragma once
// Gives its sprite renderer the world skin's sprite for its id.

#include "view/worldskins/AGameWorldElementSwitcher.h"

#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"

namespace quarnis {

class GameWorldSpriteRendererSwitcher : public AGameWorldElementSwitcher {
public:
    std::shared_ptr<GameWorldSpriteID> SpriteID;
    engine::Ref<engine::SpriteRenderer> _targetRenderer;

    void SwitchByGameModeSkin(const std::shared_ptr<AGameWorldSkin>& skin) override;

    template <class V>
    void Fields(V& v) {
        AGameWorldElementSwitcher::Fields(v);
        v("SpriteID", SpriteID);
        v("_targetRenderer", _targetRenderer);
    }

protected:
    // Its renderer, taken from its own object when none is set.
    engine::SpriteRenderer* TargetRenderer();
};

} // namespace quarnis
