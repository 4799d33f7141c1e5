/*
 * Answers each look-up from the skin's own table first and falls back to the base skin for ids not
 * found there. The five look-ups share one helper and differ only in the table and the base skin
 * method they hand to it. The setters write to the own tables alone, so an override hides the base
 * value and leaves the base skin unchanged.
 */
#include "persistence/worldskins/GameWorldOverrideSkin.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(GameWorldOverrideSkin, "Quarnis.GameWorldOverrideSkin", "Quarnis", AGameWorldSkin);

namespace {

// The own table's entry, else the base skin's answer of the same kind (none without a base skin).
template <class Table, class Id, class Value, class BaseLookup>
bool OwnThenBase(const Table& own, const std::shared_ptr<GameWorldSkin>& base, const Id& id, Value& result,
                 BaseLookup lookup) {
    // A hit here ends the search, so the base skin is not asked. If the base holds sprite A for an
    // id and the own table holds B, the caller gets B.
    if (own.TryGetValue(id, result)) return true;
    // The base skin is optional; without one, a miss in the own table is the final answer.
    if (!base) return false;
    // Calling a virtual method through a member pointer still picks the override of the object's
    // run-time type.
    return ((*base).*lookup)(id, result);
}

} // namespace

bool GameWorldOverrideSkin::GameWorldTemplateTryGet(const std::shared_ptr<GameWorldTemplateID>& id,
                                                    std::shared_ptr<engine::Template>& result) const {
    return OwnThenBase(_tables.templates, baseSkin, id, result, &GameWorldSkin::GameWorldTemplateTryGet);
}

bool GameWorldOverrideSkin::GameWorldTransformSnapshotTryGet(const std::shared_ptr<GameWorldTransformID>& id,
                                                             Vanto::DataStructures::TransformSnapshot& result) const {
    return OwnThenBase(_tables.transforms, baseSkin, id, result, &GameWorldSkin::GameWorldTransformSnapshotTryGet);
}

bool GameWorldOverrideSkin::GameWorldColorTryGet(const std::shared_ptr<GameWorldColorID>& id,
                                                 engine::Color& result) const {
    return OwnThenBase(_tables.colors, baseSkin, id, result, &GameWorldSkin::GameWorldColorTryGet);
}

bool GameWorldOverrideSkin::GameWorldSpriteTryGet(const std::shared_ptr<GameWorldSpriteID>& id,
                                                  std::shared_ptr<engine::Sprite>& result) const {
    return OwnThenBase(_tables.sprites, baseSkin, id, result, &GameWorldSkin::GameWorldSpriteTryGet);
}

bool GameWorldOverrideSkin::GameWorldTileSpriteTryGet(const std::shared_ptr<GameWorldTileSpriteID>& id,
                                                      std::shared_ptr<engine::Sprite>& result) const {
    return OwnThenBase(_tables.tileSprites, baseSkin, id, result, &GameWorldSkin::GameWorldTileSpriteTryGet);
}

void GameWorldOverrideSkin::SetGameModeColor(const std::shared_ptr<GameWorldColorID>& id, engine::Color color) {
    _tables.colors.Set(id, color);
}

void GameWorldOverrideSkin::SetGameModeSprite(const std::shared_ptr<GameWorldSpriteID>& id,
                                              std::shared_ptr<engine::Sprite> sprite) {
    _tables.sprites.Set(id, std::move(sprite));
}

// AGameWorldSkin declares setters for colours and sprites only, so this one cannot be called
// through a pointer to that base.
void GameWorldOverrideSkin::SetGameModeTransformsDict(const std::shared_ptr<GameWorldTransformID>& id,
                                                      const Vanto::DataStructures::TransformSnapshot& snapshot) {
    _tables.transforms.Set(id, snapshot);
}

} // namespace quarnis
