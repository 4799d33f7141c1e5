#pragma once
// Switches the shiny sweep on its object on and off with the visibility of its view: enabled it
// restarts its timing, disabled it switches the shine off.

#include "visuals/animation/ShinyAnimator.h"

#include "visuals/core/ComponentViewSwitch.h"

namespace quarnis {

class ShinyAnimatorBehaviour
    : public ComponentViewSwitch<Lumetra::Framework::Visuals::DynamicMaterial::Animator::Shiny::ShinyAnimator> {};

} // namespace quarnis
