#pragma once
// Places its own transform by the world skin's snapshot for its id.

#include "view/worldskins/AGameWorldElementSwitcher.h"

namespace quarnis {

class GameWorldSkin;

class GameWorldTransformSwitcher : public AGameWorldElementSwitcher {
public:
    std::shared_ptr<GameWorldTransformID> transformID;

    void SwitchByGameModeSkin(const std::shared_ptr<AGameWorldSkin>& skin) override;
    // Designer aid: stores a snapshot of its own transform in the skin under its id.
    void SaveData(GameWorldSkin& skin);

    template <class V>
    void Fields(V& v) {
        AGameWorldElementSwitcher::Fields(v);
        v("transformID", transformID);
    }
};

} // namespace quarnis
