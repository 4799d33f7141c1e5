/*
 * Converts between screen ids and scene names through one table in which the id's value is the
 * index.
 */
#include "view/game/ScreenIDs.h"

#include <array>
#include <stdexcept>
#include <string>

namespace quarnis {

namespace {

// The order must follow the enum's values: LevelScreen is 1, so index 1 holds "DungeonScreen". A
// new screen needs an entry and a larger size here, and Unknown moved past it.
constexpr std::array<std::string_view, 6> kSceneNames{ScreenIDs::PLAY_SCREEN,    ScreenIDs::LEVEL_SCREEN,
                                                      ScreenIDs::EQUIP_SCREEN,   ScreenIDs::SHOP_SCREEN,
                                                      ScreenIDs::TALENTS_SCREEN, ScreenIDs::EVENTS_SCREEN};

} // namespace

std::string_view ScreenIDs::ToStringID(ScreenID id) {
    const int value = static_cast<int>(id);
    // Unknown is 6, equal to the table's size, so it fails this check.
    if (value < 0 || value >= static_cast<int>(kSceneNames.size()))
        throw std::logic_error("No scene name for screen id " + std::to_string(value) + ".");
    return kSceneNames[static_cast<std::size_t>(value)];
}

bool ScreenIDs::TryGetEnumID(std::string_view name, ScreenID& id) {
    for (std::size_t i = 0; i < kSceneNames.size(); ++i) {
        if (kSceneNames[i] == name) {
            id = static_cast<ScreenID>(i);
            return true;
        }
    }
    id = ScreenID::Unknown;
    return false;
}

} // namespace quarnis
