#pragma once
// A material wrapper of the mask-and-shine shaders: adds the "SHINY" and "MASK" switches.

#include "visuals/materials/ColorOperationCore.h"

namespace quarnis::Lumetra::Framework::Visuals::DynamicMaterial::Material::Core::MaterialWrappers {

class MaskShiny : public ColorOperationCore {
public:
    void SetShiny(bool shiny);
    void SetMask(bool mask);

protected:
    using ColorOperationCore::ColorOperationCore;

    bool m_ShinyEnabled = false;
    bool m_MaskEnabled = false;
};

} // namespace quarnis::Lumetra::Framework::Visuals::DynamicMaterial::Material::Core::MaterialWrappers
