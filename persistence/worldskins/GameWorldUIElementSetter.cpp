/*
 * Applies a world's look to UI components. Most setters take the same path: SkinOf resolves the
 * world's skin, the skin is asked for the setter's id, and the value goes to the target if that is
 * still alive. The text setter reads the world directly, and the multi setter passes the world on
 * to the setters in its list. A failed step leaves the UI as it was, so a component reused for
 * another world can keep the former world's look.
 */
#include "persistence/worldskins/GameWorldUIElementSetter.h"

#include "persistence/worldskins/TemplateChildren.h"

#include "persistence/skins/QuarnisFactorySkin.h"

#include "engine/assets/DescribedTypeOf.h"
#include "engine/core/SceneObject.h"

#include <algorithm>

namespace quarnis {

ENGINE_REGISTER_TYPE(GameWorldUIElementSetter, "Quarnis.GameWorldUIElementSetter", "Quarnis", engine::ScriptBehaviour)
    .Abstract();
ENGINE_REGISTER_TYPE(GameWorldImageColorSetter, "Quarnis.GameWorldImageColorSetter", "Quarnis",
                     GameWorldUIElementSetter);
ENGINE_REGISTER_TYPE(GameWorldImageSetter, "Quarnis.GameWorldImageSetter", "Quarnis", GameWorldUIElementSetter);
ENGINE_REGISTER_TYPE(GameWorldTextColorSetter, "Quarnis.GameWorldTextColorSetter", "Quarnis", GameWorldUIElementSetter);
ENGINE_REGISTER_TYPE(GameWorldTextSetter, "Quarnis.GameWorldTextSetter", "Quarnis", GameWorldUIElementSetter);
ENGINE_REGISTER_TYPE(GameWorldTemplateSetter, "Quarnis.GameWorldTemplateSetter", "Quarnis", GameWorldUIElementSetter);
ENGINE_REGISTER_TYPE(GameWorldMultiSetter, "Quarnis.GameWorldMultiSetter", "Quarnis", GameWorldUIElementSetter);

// The reference itself may be null, and Current() may give null as well; callers see both as a
// null skin.
std::shared_ptr<AGameWorldSkin> GameWorldUIElementSetter::SkinOf(const IGameWorldLook& world) {
    std::shared_ptr<GameFactoryWorldSkinReference> reference = world.WorldSkinReference();
    return reference ? reference->Current() : nullptr;
}

void GameWorldImageColorSetter::SetWorld(const IGameWorldLook& world) {
    std::shared_ptr<AGameWorldSkin> skin = SkinOf(world);
    engine::Color color;
    // The order matters: the skin and the id are checked before the look-up uses them, and color
    // is read only after the look-up returned true.
    if (!skin || !colorID || !skin->GameWorldColorTryGet(colorID, color)) return;
    if (engine::Image* image = targetImage.Get()) image->SetColor(color);
}

void GameWorldImageSetter::SetWorld(const IGameWorldLook& world) {
    std::shared_ptr<AGameWorldSkin> skin = SkinOf(world);
    std::shared_ptr<engine::Sprite> sprite;
    if (!skin || !spriteID || !skin->GameWorldSpriteTryGet(spriteID, sprite)) return;
    // An entry that holds a null sprite still counts as found, so null reaches SetSprite here.
    if (engine::Image* image = targetImage.Get()) image->SetSprite(sprite);
}

void GameWorldTextColorSetter::SetWorld(const IGameWorldLook& world) {
    std::shared_ptr<AGameWorldSkin> skin = SkinOf(world);
    engine::Color color;
    if (!skin || !colorID || !skin->GameWorldColorTryGet(colorID, color)) return;
    if (engine::RichTextLabel* label = targetText.Get()) label->SetColor(color);
}

// Uses no skin, so name and index appear even for a world whose skin does not resolve. Either
// label may be unset on its own.
void GameWorldTextSetter::SetWorld(const IGameWorldLook& world) {
    if (engine::RichTextLabel* name = worldNameText.Get()) name->SetText(world.NameLocalized());
    if (engine::RichTextLabel* index = worldIndexText.Get()) index->SetText(std::to_string(world.WorldIndex()));
}

void GameWorldTemplateSetter::SetWorld(const IGameWorldLook& world) {
    std::shared_ptr<AGameWorldSkin> skin = SkinOf(world);
    std::shared_ptr<engine::Template> found;
    if (!skin || !templateID || !skin->GameWorldTemplateTryGet(templateID, found)) return;
    // found may be null when the entry is empty. Replace then returns before it destroys anything,
    // and the present children stay.
    TemplateChildren::Replace(*GetTransform(), found, false);
}

void GameWorldMultiSetter::SetWorld(const IGameWorldLook& world) {
    for (const engine::Ref<GameWorldUIElementSetter>& setter : setters) {
        GameWorldUIElementSetter* live = setter.Get();
        // A list that contains this setter would otherwise call itself without end. References
        // whose object is gone are passed over.
        if (live && live != this) live->SetWorld(world);
    }
}

void GameWorldMultiSetter::FindSettersInChildren() {
    for (GameWorldUIElementSetter* found : GetSceneObject()->GetComponentsInChildren<GameWorldUIElementSetter>(true)) {
        if (found == this) continue;
        // Compares live pointers, so a second call adds nothing: with A listed and A and B found,
        // the list becomes A, B and stays so. New entries go to the end, which keeps the order of
        // the existing ones.
        const bool listed =
            std::any_of(setters.begin(), setters.end(),
                        [found](const engine::Ref<GameWorldUIElementSetter>& s) { return s.Get() == found; });
        if (!listed) setters.emplace_back(found);
    }
}

} // namespace quarnis
