#pragma once
// Enables the UI particle system of its object while its parent shows it, unless IgnoreViewVisibility is set.

#include "view/views/IgnorableViewComponentBehaviourOf.h"

#include "engine/ui/UIParticleSystem.h"

namespace quarnis {

class ViewParticlesBehaviour : public IgnorableViewComponentBehaviourOf<engine::UIParticleSystem> {};

} // namespace quarnis
