#pragma once
// A confirmation message window: the base window's behaviour only; its buttons are set up in the
// template.

#include "view/windows/BaseWindowController.h"

namespace quarnis {

class ConfirmationMessageController : public BaseWindowController {
public:
    template <class V>
    void Fields(V& v) {
        BaseWindowController::Fields(v);
    }
};

} // namespace quarnis
