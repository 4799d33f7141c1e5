#pragma once
// The ids of a world's element slots: empty assets whose identity is the key under which a world skin
// keeps the slot's value.

#include "engine/assets/Asset.h"

namespace quarnis {

class GameWorldElementID : public engine::Asset {
public:
    template <class V>
    void Fields(V&) {}
};

class GameWorldColorID : public GameWorldElementID {};
class GameWorldSpriteID : public GameWorldElementID {};
class GameWorldTileSpriteID : public GameWorldElementID {};
class GameWorldTransformID : public GameWorldElementID {};
class GameWorldStateID : public GameWorldElementID {};
class GameWorldTemplateID : public GameWorldElementID {};

} // namespace quarnis
