/*
 * Answers each look-up and setter by passing it straight to the matching table in _tables. The
 * skin adds no fallback and no cache of its own, so a value that is set is what the next look-up
 * of that id reads.
 */
#include "persistence/worldskins/GameWorldSkin.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(GameWorldSkin, "Quarnis.GameWorldSkin", "Quarnis", AGameWorldSkin);

bool GameWorldSkin::GameWorldTemplateTryGet(const std::shared_ptr<GameWorldTemplateID>& id,
                                            std::shared_ptr<engine::Template>& result) const {
    // The returned flag says whether the id has an entry, not whether the template is non-null.
    // Callers that need a real template check both, as GameModeTemplateInstancer does.
    return _tables.templates.TryGetValue(id, result);
}

bool GameWorldSkin::GameWorldTransformSnapshotTryGet(const std::shared_ptr<GameWorldTransformID>& id,
                                                     Vanto::DataStructures::TransformSnapshot& result) const {
    return _tables.transforms.TryGetValue(id, result);
}

bool GameWorldSkin::GameWorldColorTryGet(const std::shared_ptr<GameWorldColorID>& id, engine::Color& result) const {
    // A colour has no null state, so the returned flag is the one sign that the id had an entry.
    return _tables.colors.TryGetValue(id, result);
}

bool GameWorldSkin::GameWorldSpriteTryGet(const std::shared_ptr<GameWorldSpriteID>& id,
                                          std::shared_ptr<engine::Sprite>& result) const {
    return _tables.sprites.TryGetValue(id, result);
}

bool GameWorldSkin::GameWorldTileSpriteTryGet(const std::shared_ptr<GameWorldTileSpriteID>& id,
                                              std::shared_ptr<engine::Sprite>& result) const {
    return _tables.tileSprites.TryGetValue(id, result);
}

void GameWorldSkin::SetGameModeColor(const std::shared_ptr<GameWorldColorID>& id, engine::Color color) {
    _tables.colors.Set(id, color);
}

void GameWorldSkin::SetGameModeSprite(const std::shared_ptr<GameWorldSpriteID>& id,
                                      std::shared_ptr<engine::Sprite> sprite) {
    // The sprite arrives by value and is moved into the call, which saves one more change of the
    // shared reference count. It must not be read after this line.
    _tables.sprites.Set(id, std::move(sprite));
}

void GameWorldSkin::SetGameModeTransformsDict(const std::shared_ptr<GameWorldTransformID>& id,
                                              const Vanto::DataStructures::TransformSnapshot& snapshot) {
    _tables.transforms.Set(id, snapshot);
}

} // namespace quarnis
