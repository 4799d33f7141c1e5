#pragma once
// A plain view that joins a part of a screen scene lying outside the controller's object tree to the
// controller's show/hide tree (linking: ScreenRootOf.h).

#include "view/behaviours/ABaseViewBehaviour.h"
#include "view/screens/ScreenRootOf.h"

namespace quarnis {

class ScreenRootBehaviour : public ScreenRootOf<ABaseViewBehaviour> {};

} // namespace quarnis
