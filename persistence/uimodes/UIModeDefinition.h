#pragma once
// A UI mode: colours and sprites of interface elements by the world skins' element ids. The lookup
// tables are built from the lists on first read and kept; a list that repeats an id is an
// std::invalid_argument error when its table is built.

#include "persistence/definitions/SavedDefinition.h"
#include "persistence/worldskins/GameWorldElementDefinition.h"

#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

namespace quarnis {

class UIModeDefinition : public SavedDefinition {
public:
    using ColorsDict = std::unordered_map<std::shared_ptr<GameWorldColorID>, engine::Color>;
    using SpritesDict = std::unordered_map<std::shared_ptr<GameWorldSpriteID>, std::shared_ptr<engine::Sprite>>;

    std::vector<GameWorldColorDefinition> uiModeColors;
    std::vector<GameWorldSpriteDefinition> uiModeSprites;

    const ColorsDict& UIModeColorsDict();
    const SpritesDict& UIModeSpritesDict();

    template <class V>
    void Fields(V& v) {
        SavedDefinition::Fields(v);
        v("uiModeColors", uiModeColors);
        v("uiModeSprites", uiModeSprites);
    }

private:
    std::optional<ColorsDict> _colors;
    std::optional<SpritesDict> _sprites;
};

} // namespace quarnis
