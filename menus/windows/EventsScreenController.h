#pragma once
// The controller of the "EventsScreen" scene: a menu screen whose content is the daily tasks' tab, the
// screen a daily task's run comes back to.

#include "view/game/QuarnisBaseScreenController.h"

namespace quarnis {

class EventsScreenController : public QuarnisBaseScreenController {
public:
    template <class V>
    void Fields(V& v) {
        QuarnisBaseScreenController::Fields(v);
    }
};

} // namespace quarnis
