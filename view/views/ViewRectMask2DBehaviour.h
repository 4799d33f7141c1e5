#pragma once
// Enables the rectangular clipping mask of its object while its parent shows it.

#include "view/views/ViewComponentBehaviourOf.h"

#include "engine/ui/RectMask2D.h"

namespace quarnis {

class ViewRectMask2DBehaviour : public ViewComponentBehaviourOf<engine::RectMask2D> {};

} // namespace quarnis
