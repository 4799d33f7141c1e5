#pragma once
// Gives its UI image the mode's sprite for its id.

#include "view/uimodes/AUIElementSwitcher.h"

#include "persistence/worldskins/GameWorldElementID.h"

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

namespace quarnis {

class UIModeSpriteSwitcher : public AUIElementSwitcher {
public:
    std::shared_ptr<GameWorldSpriteID> SpriteID;
    engine::Ref<engine::Image> _targetImage;

    void SwitchByUIMode(const std::shared_ptr<UIModeDefinition>& mode) override;

    template <class V>
    void Fields(V& v) {
        AUIElementSwitcher::Fields(v);
        v("SpriteID", SpriteID);
        v("_targetImage", _targetImage);
    }
};

} // namespace quarnis
