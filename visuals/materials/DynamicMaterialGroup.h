#pragma once
// The dynamic material applied to every UI text, image, raw image and sprite renderer under its
// object, except those of the objects on its ignore list. Runs in the loop's before-list, ahead of
// the single-renderer components.

#include "visuals/materials/DynamicMaterial.h"

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

#include <vector>

namespace quarnis::Lumetra::Framework::Visuals::DynamicMaterial {

class DynamicMaterialGroup : public DynamicMaterial {
public:
    std::vector<engine::Ref<engine::SceneObject>> IgnoreSceneObjects;

    UpdateExecutionOrder OnUpdateExecutionOrder() const override { return UpdateExecutionOrder::OnBeforeUpdate; }

    template <class V>
    void Fields(V& v) {
        DynamicMaterial::Fields(v);
        v("IgnoreSceneObjects", IgnoreSceneObjects);
    }

protected:
    // The group's wrapper, given the ignore list before it gathers.
    std::unique_ptr<IRendererWrapper> m_RendererWrapperType() const override;
};

} // namespace quarnis::Lumetra::Framework::Visuals::DynamicMaterial
