/*
 * Registers the group component with DynamicMaterial as its base and supplies the wrapper through
 * which it reaches its renderers.
 */
#include "visuals/materials/DynamicMaterialGroup.h"

#include "visuals/materials/RendererWrapperGroup.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis::Lumetra::Framework::Visuals::DynamicMaterial {

ENGINE_REGISTER_TYPE(DynamicMaterialGroup, "Lumetra.Framework.Visuals.DynamicMaterial.DynamicMaterialGroup", "Lumetra",
                     DynamicMaterial);

std::unique_ptr<IRendererWrapper> DynamicMaterialGroup::m_RendererWrapperType() const {
    auto wrapper = std::make_unique<Material::Core::RendererWrapperGroup>();
    // Done while the concrete type is still at hand: the caller receives only an IRendererWrapper.
    wrapper->SetIgnoreListSceneObjects(IgnoreSceneObjects);
    return wrapper;
}

} // namespace quarnis::Lumetra::Framework::Visuals::DynamicMaterial
