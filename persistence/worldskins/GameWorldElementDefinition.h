#pragma once
// A key-value record of one element slot, kept in lists (the UI modes' colours and sprites). Two
// records are equal when their keys are the same id asset; the hash is the key's.

#include "persistence/worldskins/GameWorldElementID.h"

#include "core/data/TransformSnapshot.h"

#include "engine/math/Color.h"
#include "engine/render/Sprite.h"
#include "engine/templates/Template.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <utility>

namespace quarnis {

class GameWorldState;

template <class TKey, class TValue>
struct GameWorldElementDefinition {
    std::shared_ptr<TKey> Key;
    TValue Value{};

    GameWorldElementDefinition() = default;
    explicit GameWorldElementDefinition(std::shared_ptr<TKey> key) : Key(std::move(key)) {}
    GameWorldElementDefinition(std::shared_ptr<TKey> key, TValue value)
        : Key(std::move(key)), Value(std::move(value)) {}

    friend bool operator==(const GameWorldElementDefinition& a, const GameWorldElementDefinition& b) {
        return &a == &b || a.Key == b.Key;
    }
    std::size_t GetHashCode() const { return std::hash<TKey*>{}(Key.get()); }

    template <class V>
    void Fields(V& v) {
        v("Key", Key);
        v("Value", Value);
    }
};

using GameWorldColorDefinition = GameWorldElementDefinition<GameWorldColorID, engine::Color>;
using GameWorldTransformDefinition =
    GameWorldElementDefinition<GameWorldTransformID, Vanto::DataStructures::TransformSnapshot>;
using GameWorldStateDefinition = GameWorldElementDefinition<GameWorldStateID, std::shared_ptr<GameWorldState>>;
using GameWorldTemplateDefinition = GameWorldElementDefinition<GameWorldTemplateID, std::shared_ptr<engine::Template>>;

// The sprite records also show their sprite inline (a designer aid: setting it does nothing).
template <class TKey>
struct GameWorldSpriteDefinitionOf : GameWorldElementDefinition<TKey, std::shared_ptr<engine::Sprite>> {
    using GameWorldElementDefinition<TKey, std::shared_ptr<engine::Sprite>>::GameWorldElementDefinition;
    const std::shared_ptr<engine::Sprite>& Inline() const { return this->Value; }
    void SetInline(const std::shared_ptr<engine::Sprite>&) {}
};

using GameWorldSpriteDefinition = GameWorldSpriteDefinitionOf<GameWorldSpriteID>;
using GameWorldTileSpriteDefinition = GameWorldSpriteDefinitionOf<GameWorldTileSpriteID>;

} // namespace quarnis
