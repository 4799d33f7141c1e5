#pragma once
// Names of world states; no behaviour is attached to them.

#include "engine/assets/Asset.h"

namespace quarnis {

class GameWorldState : public engine::Asset {
public:
    template <class V>
    void Fields(V&) {}

protected:
    GameWorldState() = default;
};

class GameWorldDifficultyState : public GameWorldState {};

} // namespace quarnis
