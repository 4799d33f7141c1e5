#pragma once
// The equipment screen's controller: the game's screen base with nothing of its own but showing the
// navigation bar.

#include "view/game/QuarnisBaseScreenController.h"

namespace quarnis {

class EquipmentScreenController : public QuarnisBaseScreenController {
public:
    EquipmentScreenController() { ShowNavigation = true; }

    template <class V>
    void Fields(V& v) {
        QuarnisBaseScreenController::Fields(v);
    }
};

} // namespace quarnis
