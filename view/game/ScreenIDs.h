#pragma once
// The game's six screens and the names of their scenes.

#include <string_view>

namespace quarnis {

enum class ScreenID {
    PlayScreen = 0,
    LevelScreen = 1,
    EquipScreen = 2,
    ShopScreen = 3,
    TalentsScreen = 4,
    EventsScreen = 5,
    Unknown = 6
};

struct ScreenIDs {
    static constexpr std::string_view PLAY_SCREEN = "PlayScreen";
    static constexpr std::string_view LEVEL_SCREEN = "DungeonScreen";
    static constexpr std::string_view EQUIP_SCREEN = "EquipmentScreen";
    static constexpr std::string_view SHOP_SCREEN = "ShopScreen";
    static constexpr std::string_view TALENTS_SCREEN = "TalentsScreen";
    static constexpr std::string_view EVENTS_SCREEN = "EventsScreen";

    // The scene name; Unknown and any value outside the six screens are std::logic_error.
    static std::string_view ToStringID(ScreenID id);
    // The screen whose scene name equals `name` exactly; Unknown and false for any other name.
    static bool TryGetEnumID(std::string_view name, ScreenID& id);
};

} // namespace quarnis
