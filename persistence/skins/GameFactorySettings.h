#pragma once
// The settings asset naming the current game-factory skin; registered in the global data registry
// under its own type.

#include "persistence/globaldata/GlobalDataSettings.h"

#include <memory>

namespace quarnis {

class GameFactorySkin;

class GameFactorySettings : public GlobalDataSettings<GameFactorySettings> {
public:
    const std::shared_ptr<GameFactorySkin>& CurrentSkin() const { return _CurrentSkin; }
    void SetCurrentSkin(std::shared_ptr<GameFactorySkin> skin) { _CurrentSkin = std::move(skin); }

    template <class V>
    void Fields(V& v) {
        v("_CurrentSkin", _CurrentSkin);
    }

private:
    std::shared_ptr<GameFactorySkin> _CurrentSkin;
};

} // namespace quarnis
