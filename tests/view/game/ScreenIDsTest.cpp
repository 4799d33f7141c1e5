/*
 * Checks the mapping between screen identifiers and scene names in both directions, including
 * names and values that have no counterpart.
 */
#include "view/game/ScreenIDs.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string_view>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

TEST(ScreenIDsTest, EveryScreenRoundTripsThroughItsSceneName) {
    // Two scene names differ from their enumerators: LevelScreen maps to DungeonScreen and
    // EquipScreen to EquipmentScreen.
    const struct {
        ScreenID id;
        std::string_view scene;
    } cases[] = {{ScreenID::PlayScreen, "PlayScreen"},       {ScreenID::LevelScreen, "DungeonScreen"},
                 {ScreenID::EquipScreen, "EquipmentScreen"}, {ScreenID::ShopScreen, "ShopScreen"},
                 {ScreenID::TalentsScreen, "TalentsScreen"}, {ScreenID::EventsScreen, "EventsScreen"}};
    for (const auto& c : cases) {
        EXPECT_EQ(ScreenIDs::ToStringID(c.id), c.scene);
        ScreenID found = ScreenID::Unknown;
        EXPECT_TRUE(ScreenIDs::TryGetEnumID(c.scene, found)) << c.scene;
        EXPECT_EQ(found, c.id) << c.scene;
    }
}

TEST(ScreenIDsTest, OtherNamesGiveUnknown) {
    // A match must be exact: wrong case, an empty name and a trailing space all fail, and so does
    // the word Unknown itself.
    for (std::string_view name : {std::string_view("dungeonscreen"), std::string_view(), std::string_view("Unknown"),
                                  std::string_view("PlayScreen ")}) {
        // Starting from a real screen shows that a failed lookup overwrites the result with
        // Unknown instead of leaving it alone.
        ScreenID found = ScreenID::PlayScreen;
        EXPECT_FALSE(ScreenIDs::TryGetEnumID(name, found)) << name;
        EXPECT_EQ(found, ScreenID::Unknown) << name;
    }
}

TEST(ScreenIDsTest, UnknownAndOutOfRangeValuesHaveNoSceneName) {
    for (int value : {6, -1, 7}) {
        // The cast to void marks the unused result as deliberate, since the throw is what counts
        // here.
        EXPECT_THROW((void)ScreenIDs::ToStringID(static_cast<ScreenID>(value)), std::logic_error) << value;
    }
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
