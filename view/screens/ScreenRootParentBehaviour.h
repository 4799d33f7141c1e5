#pragma once
// A screen root (ScreenRootOf.h) that has child views of its own: views below it with parent type
// Root link to it.

#include "view/behaviours/BaseParentViewBehaviour.h"
#include "view/behaviours/IRootParentBehaviour.h"
#include "view/screens/ScreenRootOf.h"

namespace quarnis {

class ScreenRootParentBehaviour : public ScreenRootOf<BaseParentViewBehaviour>, public virtual IRootParentBehaviour {};

} // namespace quarnis
