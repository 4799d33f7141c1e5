#pragma once
// Enables the animator of its object while its parent shows it, unless IgnoreViewVisibility is set.

#include "view/views/IgnorableViewComponentBehaviourOf.h"

#include "engine/render/Animator.h"

namespace quarnis {

class ViewAnimatorBehaviour : public IgnorableViewComponentBehaviourOf<engine::Animator> {};

} // namespace quarnis
