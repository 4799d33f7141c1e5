#pragma once
// Gives its UI image the world skin's sprite for its id.

#include "view/worldskins/AGameWorldElementSwitcher.h"

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

namespace quarnis {

class GameWorldImageSwitcher : public AGameWorldElementSwitcher {
public:
    std::shared_ptr<GameWorldSpriteID> SpriteID;
    engine::Ref<engine::Image> _targetImage;

    void SwitchByGameModeSkin(const std::shared_ptr<AGameWorldSkin>& skin) override;

    template <class V>
    void Fields(V& v) {
        AGameWorldElementSwitcher::Fields(v);
        v("SpriteID", SpriteID);
        v("_targetImage", _targetImage);
    }
};

} // namespace quarnis
