#pragma once
// A rule choosing a tile quarter's sprite id from the kinds of tiles in the 3 x 3 neighbourhood.

#include "runs/levels/DirectionRequirementPair.h"
#include "runs/levels/TileType.h"

#include "persistence/worldskins/GameWorldElementID.h"

#include "engine/math/Vector2Int.h"

#include <array>
#include <memory>
#include <unordered_map>

namespace quarnis {

// The kinds of tiles found around a tile, by offset (the centre included); an absent offset has no tile.
using TileNeighbours = std::unordered_map<engine::Vector2Int, std::shared_ptr<TileType>>;

struct TileSpriteRule {
    // The nine offsets, rows from the top down, each from the left.
    static constexpr std::array<engine::Vector2Int, 9> AllNeighborPositions{
        {{-1, 1}, {0, 1}, {1, 1}, {-1, 0}, {0, 0}, {1, 0}, {-1, -1}, {0, -1}, {1, -1}}};

    std::shared_ptr<GameWorldTileSpriteID> tileSpriteID;
    std::array<DirectionRequirementPair, 9> flatTileRequirements = EmptyRequirements();

    // The flat array as a grid, three per row.
    std::array<std::array<DirectionRequirementPair, 3>, 3> TileRequirements() const;
    // Position -> required kind (none: any). std::invalid_argument for two pairs at one position.
    TileNeighbours GetAllRequirements() const;
    // std::out_of_range "Trying to get non neighbor location!" for an offset that is not one of the
    // nine; std::out_of_range "Broken Rule Setup!" for one missing from the flat array.
    std::shared_ptr<TileType> GetRequirement(engine::Vector2Int position) const;
    // Every requirement with a kind finds exactly that kind at its offset.
    bool Matches(const TileNeighbours& neighbours) const;

    template <class V>
    void Fields(V& v) {
        v("tileSpriteID", tileSpriteID);
        v("flatTileRequirements", flatTileRequirements);
    }

private:
    static std::array<DirectionRequirementPair, 9> EmptyRequirements();
};

} // namespace quarnis
