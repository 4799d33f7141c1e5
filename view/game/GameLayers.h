#pragma once
// The game's own layers in the layer table. They are named when the code loads and again on first use
// after the table was reset.

#include <string_view>

namespace quarnis {

struct GameLayers {
    // The layer the blurred window backdrop leaves out.
    static constexpr std::string_view kIgnoredByBackgroundBlurName = "IgnoredByBackgroundBlur";
    static constexpr int kIgnoredByBackgroundBlur = 31;
    // The rooms' layers: the enemies, the walls and doors, the player character.
    static constexpr std::string_view kEnemyName = "Enemy";
    static constexpr int kEnemy = 8;
    static constexpr std::string_view kWallsName = "Walls";
    static constexpr int kWalls = 9;
    static constexpr std::string_view kPlayerName = "Player";
    static constexpr int kPlayer = 10;

    // Names every game layer that is still unnamed; a layer already named otherwise is left alone.
    static void Apply();
    // The layer's index once named; -1 when its place holds another name.
    static int IgnoredByBackgroundBlur();
    static int Enemy();
};

} // namespace quarnis
