// The plain components of the world skins: the one-time template instancer and the background preview.
#include "persistence/worldskins/GameModeTemplateInstancer.h"
#include "persistence/worldskins/IGameModeSkinService.h"
#include "persistence/worldskins/TemplateChildren.h"
#include "persistence/worldskins/WorldBkgPreviewController.h"

#include "core/extensions/ShaderExtension.h"
#include "core/services/Services.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(GameModeTemplateInstancer, "Quarnis.GameModeTemplateInstancer", "Quarnis",
                     engine::ScriptBehaviour);
ENGINE_REGISTER_TYPE(WorldBkgPreviewController, "Quarnis.WorldBkgPreviewController", "Quarnis",
                     engine::ScriptBehaviour);

// Fills this object from the skin current at the moment of waking; a later change of bundle is not
// followed here. A missing service, skin, id or template leaves the children as they are. The copy
// is moved to the local origin, whereas GameWorldTemplateSetter keeps the template's position.
void GameModeTemplateInstancer::Awake() {
    IGameModeSkinService* worlds = Service<IGameModeSkinService>();
    std::shared_ptr<AGameWorldSkin> skin = worlds ? worlds->CurrentGameSkin() : nullptr;
    std::shared_ptr<engine::Template> found;
    if (!skin || !templateID || !skin->GameWorldTemplateTryGet(templateID, found) || !found) return;
    TemplateChildren::Replace(*GetTransform(), found, true);
}

void WorldBkgPreviewController::UpdateMat(const ShaderSettings& settings) {
    // The renderer found is stored in the field, so later calls use it without a search.
    if (!Srenderer.Get()) Srenderer = GetSceneObject()->GetComponent<engine::SpriteRenderer>();
    engine::SpriteRenderer* renderer = Srenderer.Get();
    // The shared material itself is changed, so whatever else uses that material shows the new
    // grading too.
    if (renderer && renderer->SharedMaterial()) ShaderExtension::UpdateShader(*renderer->SharedMaterial(), settings);
}

} // namespace quarnis
