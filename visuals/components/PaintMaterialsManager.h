#pragma once
// The service that owns the paint material template, the one colourised material that painted images
// share, and the pool of paint instances (reused as they are, never destroyed).

#include "core/services/AServiceManager.h"

#include "engine/render/Material.h"

#include <memory>
#include <queue>

namespace quarnis::Vanto::Render::UI::PaintAnims {

class PaintMaterialsManager : public AServiceManager<PaintMaterialsManager> {
public:
    std::shared_ptr<engine::Material> PaintMaterial;
    std::shared_ptr<engine::Material> UIColorizedMaterial;

    // A pooled instance, else a new copy of the template; none without a template.
    std::shared_ptr<engine::Material> GetPaintMaterialInstance();
    void ReturnPaintMaterialInstance(std::shared_ptr<engine::Material> instance);
    const std::shared_ptr<engine::Material>& GetUIColorizedMaterial() const { return UIColorizedMaterial; }
    std::size_t PooledCount() const { return _pooledInstances.size(); }

    template <class V>
    void Fields(V& v) {
        AServiceManager<PaintMaterialsManager>::Fields(v);
        v("PaintMaterial", PaintMaterial);
        v("UIColorizedMaterial", UIColorizedMaterial);
    }

private:
    std::queue<std::shared_ptr<engine::Material>> _pooledInstances;
};

} // namespace quarnis::Vanto::Render::UI::PaintAnims
