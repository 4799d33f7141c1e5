/*
 * Converts between directions and grid offsets, by a switch one way and a table the other; the two
 * are inverses, so a change to one needs the same change in the other.
 */
#include "runs/levels/Direction8D.h"

#include <stdexcept>

namespace quarnis {

engine::Vector2Int Direction8DTools::Get2DLocalPosition(Direction8D direction8D) {
    switch (direction8D) {
    case Direction8D::Center: return {0, 0};
    case Direction8D::TopLeft: return {-1, 1};
    case Direction8D::TopRight: return {1, 1};
    case Direction8D::BottomLeft: return {-1, -1};
    case Direction8D::BottomRight: return {1, -1};
    case Direction8D::Top: return {0, 1};
    case Direction8D::Bottom: return {0, -1};
    case Direction8D::Left: return {-1, 0};
    case Direction8D::Right: return {1, 0};
    }
    throw std::out_of_range("direction8D");
}

Direction8D Direction8DTools::Get8DDirection(engine::Vector2Int position) {
    // Checked before the lookup, since a larger offset would index outside the table.
    if (position.x < -1 || position.x > 1 || position.y < -1 || position.y > 1) throw std::out_of_range("position");
    // Rows from the top (y = 1) down, each from the left.
    static constexpr Direction8D byRow[3][3] = {
        {Direction8D::TopLeft, Direction8D::Top, Direction8D::TopRight},
        {Direction8D::Left, Direction8D::Center, Direction8D::Right},
        {Direction8D::BottomLeft, Direction8D::Bottom, Direction8D::BottomRight},
    };
    // For example, (1, -1) reads row 2, column 2, which is BottomRight.
    return byRow[1 - position.y][position.x + 1];
}

} // namespace quarnis
