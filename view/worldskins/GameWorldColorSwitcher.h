#pragma once
// Colours its UI graphic, or else its sprite renderer, with the world skin's colour for its id.

#include "view/worldskins/AGameWorldElementSwitcher.h"

#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Graphic.h"

namespace quarnis {

class GameWorldColorSwitcher : public AGameWorldElementSwitcher {
public:
    std::shared_ptr<GameWorldColorID> ColorID;
    engine::Ref<engine::Graphic> _targetGraphic;
    engine::Ref<engine::SpriteRenderer> _targetRenderer;

    void SwitchByGameModeSkin(const std::shared_ptr<AGameWorldSkin>& skin) override;

    template <class V>
    void Fields(V& v) {
        AGameWorldElementSwitcher::Fields(v);
        v("ColorID", ColorID);
        v("_targetGraphic", _targetGraphic);
        v("_targetRenderer", _targetRenderer);
    }
};

} // namespace quarnis
