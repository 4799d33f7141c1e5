#pragma once
// Keeps the dynamic material of its object enabled while its view shows.

#include "menus/widgets/ViewComponentSwitch.h"

#include "visuals/materials/DynamicMaterial.h"

namespace quarnis {

class ViewDynamicMaterialBehaviour
    : public ViewComponentSwitch<Lumetra::Framework::Visuals::DynamicMaterial::DynamicMaterial> {
public:
    template <class V>
    void Fields(V& v) {
        AViewBehaviour::Fields(v);
        v("_dynamicMaterial", _target);
    }
};

} // namespace quarnis
