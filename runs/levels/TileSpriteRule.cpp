/*
 * Tests a 3 x 3 neighbourhood against nine offset and kind pairs. `Matches` first turns the flat
 * array into a map, so the array's order does not affect the result, but two pairs at one offset
 * make it throw.
 */
#include "runs/levels/TileSpriteRule.h"

#include <algorithm>
#include <stdexcept>

namespace quarnis {

std::array<DirectionRequirementPair, 9> TileSpriteRule::EmptyRequirements() {
    std::array<DirectionRequirementPair, 9> pairs;
    // Gives each pair its own offset, so a new rule has no duplicates and `GetRequirement` finds
    // all nine.
    for (std::size_t i = 0; i < pairs.size(); ++i) pairs[i].position = AllNeighborPositions[i];
    return pairs;
}

std::array<std::array<DirectionRequirementPair, 3>, 3> TileSpriteRule::TileRequirements() const {
    std::array<std::array<DirectionRequirementPair, 3>, 3> grid;
    // Row is i / 3 and column i % 3: index 5 lands in grid[1][2], which in the default order is
    // offset (1, 0).
    for (std::size_t i = 0; i < flatTileRequirements.size(); ++i) grid[i / 3][i % 3] = flatTileRequirements[i];
    return grid;
}

TileNeighbours TileSpriteRule::GetAllRequirements() const {
    TileNeighbours requirements;
    for (const DirectionRequirementPair& pair : flatTileRequirements)
        if (!requirements.emplace(pair.position, pair.type).second)
            throw std::invalid_argument("An item with the same key has already been added.");
    return requirements;
}

std::shared_ptr<TileType> TileSpriteRule::GetRequirement(engine::Vector2Int position) const {
    if (std::find(AllNeighborPositions.begin(), AllNeighborPositions.end(), position) == AllNeighborPositions.end())
        throw std::out_of_range("Trying to get non neighbor location!");
    const auto found =
        std::find_if(flatTileRequirements.begin(), flatTileRequirements.end(),
                     [position](const DirectionRequirementPair& pair) { return pair.position == position; });
    if (found == flatTileRequirements.end()) throw std::out_of_range("Broken Rule Setup!");
    return found->type;
}

bool TileSpriteRule::Matches(const TileNeighbours& neighbours) const {
    for (const auto& [position, type] : GetAllRequirements()) {
        // A pair without a kind accepts anything, even a missing tile, so a rule with no kinds set
        // matches every neighbourhood.
        if (!type) continue;
        const auto found = neighbours.find(position);
        // Kinds are compared as pointers, so two separate assets with equal content do not match.
        if (found == neighbours.end() || found->second != type) return false;
    }
    return true;
}

} // namespace quarnis
