#pragma once
// Switches the dynamic material on its object on and off with the visibility of its view: enabled it
// redraws at once, disabled it gives the renderer its default material back.

#include "visuals/materials/DynamicMaterial.h"

#include "visuals/core/ComponentViewSwitch.h"

namespace quarnis {

class DynamicMaterialBehaviour
    : public ComponentViewSwitch<Lumetra::Framework::Visuals::DynamicMaterial::DynamicMaterial> {};

} // namespace quarnis
