#pragma once
// Enables the legacy animation player of its object while its parent shows it.

#include "view/views/ViewComponentBehaviourOf.h"

#include "engine/render/Animation.h"

namespace quarnis {

class ViewAnimationBehaviour : public ViewComponentBehaviourOf<engine::Animation> {};

} // namespace quarnis
