/*
 * Lends out paint materials from a first-in, first-out queue and makes a copy of the template only
 * when the queue is empty. Nothing is reset on return, so whoever takes an instance must write its
 * values.
 */
#include "visuals/components/PaintMaterialsManager.h"

#include "engine/assets/DescribedTypeOf.h"

#include <utility>

namespace quarnis::Vanto::Render::UI::PaintAnims {

ENGINE_REGISTER_TYPE(PaintMaterialsManager, "Vanto.Render.UI.PaintAnims.PaintMaterialsManager", "Vanto",
                     engine::ScriptBehaviour);

std::shared_ptr<engine::Material> PaintMaterialsManager::GetPaintMaterialInstance() {
    if (!_pooledInstances.empty()) {
        // Moved out before the pop, which destroys the front element.
        std::shared_ptr<engine::Material> instance = std::move(_pooledInstances.front());
        _pooledInstances.pop();
        return instance;
    }
    if (!PaintMaterial) return nullptr;
    return engine::Material::Create(*PaintMaterial);
}

void PaintMaterialsManager::ReturnPaintMaterialInstance(std::shared_ptr<engine::Material> instance) {
    _pooledInstances.push(std::move(instance));
}

} // namespace quarnis::Vanto::Render::UI::PaintAnims
