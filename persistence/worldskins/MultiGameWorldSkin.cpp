/*
 * Serves five kinds of look-up with one search: each method hands LastThatFinds the pointer to the
 * GameWorldSkin method of its kind. The layers are read and never changed, and nothing is cached,
 * so edits to a layer show in the next look-up.
 */
#include "persistence/worldskins/MultiGameWorldSkin.h"

#include "engine/assets/DescribedTypeOf.h"

namespace quarnis {

ENGINE_REGISTER_TYPE(MultiGameWorldSkin, "Quarnis.MultiGameWorldSkin", "Quarnis", AGameWorldSkin);

namespace {

// Walks the bundle backwards. With skins A, B, C and an id held by A and B, C misses, B answers
// and A is not asked. An entry holding a null sprite or template also ends the search, so a later
// skin can blank out an earlier one's value. The member pointer still dispatches virtually.
template <class Id, class Value, class Lookup>
bool LastThatFinds(const std::vector<std::shared_ptr<GameWorldSkin>>& bundle, const Id& id, Value& result,
                   Lookup lookup) {
    for (auto skin = bundle.rbegin(); skin != bundle.rend(); ++skin) {
        // Null entries in the bundle are skipped.
        if (*skin && ((**skin).*lookup)(id, result)) return true;
    }
    // Overwrites what the caller had in result, so a miss cannot pass on an old value.
    result = Value{};
    return false;
}

} // namespace

bool MultiGameWorldSkin::GameWorldTemplateTryGet(const std::shared_ptr<GameWorldTemplateID>& id,
                                                 std::shared_ptr<engine::Template>& result) const {
    return LastThatFinds(SkinBundle, id, result, &GameWorldSkin::GameWorldTemplateTryGet);
}

bool MultiGameWorldSkin::GameWorldTransformSnapshotTryGet(const std::shared_ptr<GameWorldTransformID>& id,
                                                          Vanto::DataStructures::TransformSnapshot& result) const {
    return LastThatFinds(SkinBundle, id, result, &GameWorldSkin::GameWorldTransformSnapshotTryGet);
}

bool MultiGameWorldSkin::GameWorldColorTryGet(const std::shared_ptr<GameWorldColorID>& id,
                                              engine::Color& result) const {
    return LastThatFinds(SkinBundle, id, result, &GameWorldSkin::GameWorldColorTryGet);
}

bool MultiGameWorldSkin::GameWorldSpriteTryGet(const std::shared_ptr<GameWorldSpriteID>& id,
                                               std::shared_ptr<engine::Sprite>& result) const {
    return LastThatFinds(SkinBundle, id, result, &GameWorldSkin::GameWorldSpriteTryGet);
}

bool MultiGameWorldSkin::GameWorldTileSpriteTryGet(const std::shared_ptr<GameWorldTileSpriteID>& id,
                                                   std::shared_ptr<engine::Sprite>& result) const {
    return LastThatFinds(SkinBundle, id, result, &GameWorldSkin::GameWorldTileSpriteTryGet);
}

} // namespace quarnis
