#pragma once
// Replaces its children with a copy of the world skin's template for its id, placed at its origin.

#include "view/worldskins/AGameWorldElementSwitcher.h"

namespace quarnis {

class GameWorldTemplateSwitcher : public AGameWorldElementSwitcher {
public:
    std::shared_ptr<GameWorldTemplateID> templateID;

    void SwitchByGameModeSkin(const std::shared_ptr<AGameWorldSkin>& skin) override;

    template <class V>
    void Fields(V& v) {
        AGameWorldElementSwitcher::Fields(v);
        v("templateID", templateID);
    }
};

} // namespace quarnis
