/*
 * Covers tile rules from the bottom up: the mapping between directions and offsets, the nine
 * requirements inside a rule, the matching of one rule against a neighbourhood, and the choice
 * among the rules of a pack. A neighbourhood is a set of offsets with tile kinds, where y grows
 * upwards and (0, 0) is the tile itself. A null kind in a rule means that any tile, or none, will
 * do. The failure cases also fix the exception types and, for lookups, the messages.
 */
#include "runs/levels/TileSpriteRule.h"
#include "runs/levels/Direction8D.h"
#include "runs/levels/TileSpriteRulePack.h"

#include "engine/assets/Asset.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using engine::Vector2Int;

template <class T>
std::shared_ptr<T> New() {
    return engine::Asset::CreateInstance<T>();
}

// A rule for the id that requires the kinds at the offsets given; the rest accept any tile.
TileSpriteRule Rule(std::shared_ptr<GameWorldTileSpriteID> id,
                    const std::vector<std::pair<Vector2Int, std::shared_ptr<TileType>>>& wanted = {}) {
    TileSpriteRule rule;
    rule.tileSpriteID = std::move(id);
    // The loop changes entries that the new rule already has and adds none, so an offset outside
    // the nine would be dropped without an error.
    for (const auto& [position, type] : wanted)
        for (DirectionRequirementPair& pair : rule.flatTileRequirements)
            if (pair.position == position) pair.type = type;
    return rule;
}

TEST(Direction8DToolsTest, EveryDirectionAndItsOffsetAreEachOthersInverse) {
    struct Case {
        Direction8D direction;
        Vector2Int offset;
    };
    // One table drives both conversions, so a direction that maps to the wrong offset fails even
    // if the way back repeats the same mistake.
    const std::vector<Case> cases{
        {Direction8D::Center, {0, 0}},       {Direction8D::TopLeft, {-1, 1}},     {Direction8D::TopRight, {1, 1}},
        {Direction8D::BottomLeft, {-1, -1}}, {Direction8D::BottomRight, {1, -1}}, {Direction8D::Top, {0, 1}},
        {Direction8D::Bottom, {0, -1}},      {Direction8D::Left, {-1, 0}},        {Direction8D::Right, {1, 0}}};
    for (const Case& c : cases) {
        EXPECT_EQ(Direction8DTools::Get2DLocalPosition(c.direction), c.offset) << static_cast<int>(c.direction);
        EXPECT_EQ(Direction8DTools::Get8DDirection(c.offset), c.direction) << c.offset.x << "," << c.offset.y;
    }
}

TEST(Direction8DToolsTest, OffsetsAndValuesOutsideTheNeighbourhoodAreOutOfRange) {
    for (const Vector2Int offset : {Vector2Int(2, 0), Vector2Int(0, -2), Vector2Int(-3, 1)}) {
        try {
            Direction8DTools::Get8DDirection(offset);
            // This line is reached when no exception was thrown. The message check matters as
            // well, because it names the argument that was out of range.
            ADD_FAILURE() << offset.x << "," << offset.y;
        } catch (const std::out_of_range& error) {
            EXPECT_EQ(std::string(error.what()), "position");
        }
    }
    try {
        Direction8DTools::Get2DLocalPosition(static_cast<Direction8D>(9));
        ADD_FAILURE();
    } catch (const std::out_of_range& error) {
        EXPECT_EQ(std::string(error.what()), "direction8D");
    }
}

TEST(TileSpriteRuleTest, ANewRuleHoldsTheNineOffsetsRowByRowFromTheTop) {
    const TileSpriteRule rule;
    for (std::size_t i = 0; i < 9; ++i) {
        EXPECT_EQ(rule.flatTileRequirements[i].position, TileSpriteRule::AllNeighborPositions[i]);
        EXPECT_EQ(rule.flatTileRequirements[i].type, nullptr);
    }
    EXPECT_EQ(TileSpriteRule::AllNeighborPositions[0], Vector2Int(-1, 1));
    EXPECT_EQ(TileSpriteRule::AllNeighborPositions[8], Vector2Int(1, -1));
    // The grid is indexed by row and then column, with the top row first. So grid[0][2] is flat
    // entry 2, the top right, and grid[2][0] is flat entry 6, the bottom left.
    const auto grid = rule.TileRequirements();
    EXPECT_EQ(grid[0][2].position, Vector2Int(1, 1));
    EXPECT_EQ(grid[2][0].position, Vector2Int(-1, -1));
}

TEST(TileSpriteRuleTest, GetRequirementNamesABadOffsetAndABrokenRule) {
    const auto wall = New<TileType>();
    TileSpriteRule rule = Rule(nullptr, {{{0, 1}, wall}});
    EXPECT_EQ(rule.GetRequirement({0, 1}), wall);
    // Null is a regular answer here: the centre is part of the rule but asks for no particular
    // kind.
    EXPECT_EQ(rule.GetRequirement({0, 0}), nullptr);
    struct Case {
        Vector2Int position;
        const char* message;
    };
    rule.flatTileRequirements[8].position = {0, 1}; // (1, -1) is lost and (0, 1) doubled
    // The two failures differ in cause. (2, 0) is no neighbour in any rule, while (1, -1) is a
    // valid neighbour whose entry this rule has lost.
    for (const Case& c : {Case{{2, 0}, "Trying to get non neighbor location!"}, Case{{1, -1}, "Broken Rule Setup!"}}) {
        try {
            rule.GetRequirement(c.position);
            ADD_FAILURE() << c.message;
        } catch (const std::out_of_range& error) {
            EXPECT_EQ(std::string(error.what()), c.message);
        }
    }
    // Collecting all requirements reports the same damaged rule as invalid_argument. A handler for
    // the lookup's out_of_range does not catch that type, since the two are siblings under
    // logic_error.
    EXPECT_THROW(rule.GetAllRequirements(), std::invalid_argument);
}

TEST(TileSpriteRuleTest, MatchingNeedsEveryKindRequiredAndAcceptsAnyTileElsewhere) {
    const auto wall = New<TileType>();
    const auto floor = New<TileType>();
    const TileSpriteRule any = Rule(nullptr);
    const TileSpriteRule wallAbove = Rule(nullptr, {{{0, 1}, wall}});
    struct Case {
        const char* name;
        // The cases hold references, so the rules must be declared before the table and outlive
        // it.
        const TileSpriteRule& rule;
        TileNeighbours neighbours;
        bool matches;
    };
    // A required kind must be present at its own offset. In the last case walls at the centre and
    // below do not stand in for the missing one above, and an absent neighbour counts as a
    // mismatch.
    const std::vector<Case> cases{
        {"any, empty neighbourhood", any, {}, true},
        {"any, full neighbourhood", any, {{{0, 1}, floor}, {{0, 0}, floor}, {{1, -1}, wall}}, true},
        {"wall above, present", wallAbove, {{{0, 1}, wall}, {{0, 0}, floor}}, true},
        {"wall above, other kind", wallAbove, {{{0, 1}, floor}}, false},
        {"wall above, absent", wallAbove, {{{0, 0}, wall}, {{0, -1}, wall}}, false},
    };
    for (const Case& c : cases) EXPECT_EQ(c.rule.Matches(c.neighbours), c.matches) << c.name;
}

TEST(TileSpriteRulePackTest, TheEarliestMatchingRuleGivesItsIdAndNoMatchGivesNone) {
    const auto wall = New<TileType>();
    const auto corner = New<GameWorldTileSpriteID>();
    const auto edge = New<GameWorldTileSpriteID>();
    const auto fill = New<GameWorldTileSpriteID>();
    auto pack = New<TileSpriteRulePack>();
    // The order decides: a neighbourhood with walls above and to the left satisfies both rules.
    // With the edge rule first, the corner id could never be chosen.
    pack->rules = {Rule(corner, {{{0, 1}, wall}, {{-1, 0}, wall}}), Rule(edge, {{{0, 1}, wall}})};
    EXPECT_EQ(pack->FindMatchingRule({{{0, 1}, wall}, {{-1, 0}, wall}}), corner);
    EXPECT_EQ(pack->FindMatchingRule({{{0, 1}, wall}}), edge);
    EXPECT_EQ(pack->FindMatchingRule({}), nullptr);
    // A rule of empty kinds matches everything, so nothing after it is ever chosen.
    pack->rules.insert(pack->rules.begin(), Rule(fill));
    EXPECT_EQ(pack->FindMatchingRule({{{0, 1}, wall}, {{-1, 0}, wall}}), fill);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
