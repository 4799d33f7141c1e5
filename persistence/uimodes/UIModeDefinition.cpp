/*
 * Builds each lookup table on first access and returns the kept one afterwards, so later edits to
 * a list do not reach its table.
 */
#include "persistence/uimodes/UIModeDefinition.h"

#include "engine/assets/DescribedTypeOf.h"

#include <stdexcept>

namespace quarnis {

ENGINE_REGISTER_TYPE(UIModeDefinition, "Quarnis.UIModeDefinition", "Quarnis", SavedDefinition);

namespace {

template <class Dict, class List>
Dict Build(const List& list, const char* listName) {
    Dict dict;
    for (const auto& entry : list) {
        // Keys compare by pointer, so two entries with a null key also clash.
        if (!dict.emplace(entry.Key, entry.Value).second) {
            throw std::invalid_argument(std::string("An item with the same key has already been added (") + listName +
                                        ").");
        }
    }
    return dict;
}

} // namespace

const UIModeDefinition::ColorsDict& UIModeDefinition::UIModeColorsDict() {
    // If Build throws, the table stays unset and the next call tries again.
    if (!_colors) _colors = Build<ColorsDict>(uiModeColors, "uiModeColors");
    return *_colors;
}

const UIModeDefinition::SpritesDict& UIModeDefinition::UIModeSpritesDict() {
    if (!_sprites) _sprites = Build<SpritesDict>(uiModeSprites, "uiModeSprites");
    return *_sprites;
}

} // namespace quarnis
