#pragma once
// Turns a world's save id back into the world asset. An id that names no world reads as none: a made-up
// world would have no level flow to play.

#include "runs/worlds/GameWorld.h"

#include "persistence/definitions/ADefinitionsTranslator.h"

#include <memory>
#include <string>

namespace quarnis {

class GameWorldDefinitionsTranslator : public ADefinitionsTranslator<GameWorld> {
public:
    template <class V>
    void Fields(V& v) {
        ADefinitionsTranslator<GameWorld>::Fields(v);
    }

protected:
    std::shared_ptr<GameWorld> CreateInvalidatedDefinition(const std::string&) override { return nullptr; }
};

} // namespace quarnis
