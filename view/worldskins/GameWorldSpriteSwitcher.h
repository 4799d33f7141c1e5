#pragma once
// Gives its sprite renderer (kept in _targetImage) the world skin's sprite for its id.

#include "view/worldskins/AGameWorldElementSwitcher.h"

#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"

namespace quarnis {

class GameWorldSpriteSwitcher : public AGameWorldElementSwitcher {
public:
    std::shared_ptr<GameWorldSpriteID> SpriteID;
    engine::Ref<engine::SpriteRenderer> _targetImage;

    void SwitchByGameModeSkin(const std::shared_ptr<AGameWorldSkin>& skin) override;

    template <class V>
    void Fields(V& v) {
        AGameWorldElementSwitcher::Fields(v);
        v("SpriteID", SpriteID);
        v("_targetImage", _targetImage);
    }
};

} // namespace quarnis
