#pragma once
// A view inside a window that can close its window without knowing it: it sends the close event from
// itself up the event tree, and the nearest window controller above it closes.

#include "view/behaviours/ABaseViewBehaviour.h"
#include "view/behaviours/ObjectValue.h"

namespace quarnis {

class ABaseWindowBehaviour : public ABaseViewBehaviour {
public:
    void CloseWindow(bool immediately, const ObjectValue& result);
    void CloseWindow(bool immediately) { CloseWindow(immediately, ObjectValue{}); }

protected:
    ABaseWindowBehaviour() = default;
};

} // namespace quarnis
