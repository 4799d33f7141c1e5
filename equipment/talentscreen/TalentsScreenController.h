#pragma once
// The controller of the "TalentsScreen" scene: a menu screen whose content is the talent display.

#include "view/game/QuarnisBaseScreenController.h"

namespace quarnis {

class TalentsScreenController : public QuarnisBaseScreenController {
public:
    void ShowScreen() override;

    template <class V>
    void Fields(V& v) {
        QuarnisBaseScreenController::Fields(v);
    }
};

} // namespace quarnis
