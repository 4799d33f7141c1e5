#pragma once
// The five tables of a world skin by element id, shared by the plain and the override skin. A look-up
// counts an entry as found whatever it holds; a setter adds or replaces the entry and ignores an empty
// id.

#include "persistence/worldskins/GameWorldElementID.h"

#include "core/data/SerializableDictionary.h"
#include "core/data/TransformSnapshot.h"

#include "engine/math/Color.h"
#include "engine/render/Sprite.h"
#include "engine/templates/Template.h"

#include <memory>

namespace quarnis {

struct GameWorldSkinTables {
    template <class TKey, class TValue>
    using Table = Vanto::DataStructures::SerializableDictionary<std::shared_ptr<TKey>, TValue>;

    Table<GameWorldTemplateID, std::shared_ptr<engine::Template>> templates;
    Table<GameWorldTransformID, Vanto::DataStructures::TransformSnapshot> transforms;
    Table<GameWorldColorID, engine::Color> colors;
    Table<GameWorldSpriteID, std::shared_ptr<engine::Sprite>> sprites;
    Table<GameWorldTileSpriteID, std::shared_ptr<engine::Sprite>> tileSprites;

    template <class V>
    void Fields(V& v) {
        v("templates", templates);
        v("transforms", transforms);
        v("colors", colors);
        v("sprites", sprites);
        v("tileSprites", tileSprites);
    }
};

} // namespace quarnis
