#pragma once
// Colours its UI graphic, or else its sprite renderer, with the mode's colour for its id.

#include "view/uimodes/AUIElementSwitcher.h"

#include "persistence/worldskins/GameWorldElementID.h"

#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Graphic.h"

namespace quarnis {

class UIModeColorSwitcher : public AUIElementSwitcher {
public:
    std::shared_ptr<GameWorldColorID> ColorID;
    engine::Ref<engine::Graphic> _targetGraphic;
    engine::Ref<engine::SpriteRenderer> _targetRenderer;

    void SwitchByUIMode(const std::shared_ptr<UIModeDefinition>& mode) override;

    template <class V>
    void Fields(V& v) {
        AUIElementSwitcher::Fields(v);
        v("ColorID", ColorID);
        v("_targetGraphic", _targetGraphic);
        v("_targetRenderer", _targetRenderer);
    }
};

} // namespace quarnis
