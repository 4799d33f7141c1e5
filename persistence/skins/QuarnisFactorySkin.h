#pragma once
// The game's skin: a game-factory skin that also holds unit templates and world skins. The unit and
// world-skin references resolve only when the current skin is one of these.

#include "persistence/skins/GameFactorySkin.h"
#include "persistence/skins/GameFactoryUnitReference.h"
#include "persistence/skins/GameFactoryWorldSkinReference.h"

namespace quarnis {

class QuarnisFactorySkin : public GameFactorySkin {
public:
    const GameFactoryUnitSkinUtilityBundle& Units() const { return _Units; }
    GameFactoryUnitSkinUtilityBundle& Units() { return _Units; }
    const GameFactoryWorldSkinSkinUtilityBundle& WorldSkins() const { return _WorldSkins; }
    GameFactoryWorldSkinSkinUtilityBundle& WorldSkins() { return _WorldSkins; }

    template <class V>
    void Fields(V& v) {
        GameFactorySkin::Fields(v);
        v("_Units", _Units);
        v("_WorldSkins", _WorldSkins);
        v("worldSkinsOLD", worldSkinsOLD);
        v("unitsOLD", unitsOLD);
    }

protected:
    void MigrateLegacyDictionaries() override;

private:
    GameFactoryUnitSkinUtilityBundle _Units;
    GameFactoryWorldSkinSkinUtilityBundle _WorldSkins;
    GameFactoryWorldSkinSkinUtilityBundle::Dictionary worldSkinsOLD;
    GameFactoryUnitSkinUtilityBundle::Dictionary unitsOLD;
};

} // namespace quarnis
