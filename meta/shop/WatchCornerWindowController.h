#pragma once
// The advertising corner's window: a plain window whose content is designer data.

#include "view/windows/BaseWindowController.h"

namespace quarnis {

class WatchCornerWindowController : public BaseWindowController {
public:
    template <class V>
    void Fields(V& v) {
        BaseWindowController::Fields(v);
    }
};

} // namespace quarnis
