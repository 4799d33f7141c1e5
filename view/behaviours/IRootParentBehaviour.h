#pragma once
// Marks a root of the show/hide tree (window controllers, screen controllers, screen roots).

#include "view/behaviours/IParentViewBehaviour.h"

namespace quarnis {

class IRootParentBehaviour : public virtual IParentViewBehaviour {};

} // namespace quarnis
