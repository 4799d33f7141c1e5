#pragma once
// Points a tutorial step at the display of the first unequipped item in the equipment screen shown:
// none without the game, the equipment service, a shown screen or an unequipped item it displays.

#include "view/tutorials/ATutorialSceneObjectReference.h"

namespace quarnis {

class FirstItemDisplayReference : public ATutorialSceneObjectReference {
public:
    engine::SceneObject* GetValue() override;
};

} // namespace quarnis
