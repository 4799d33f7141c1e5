/*
 * Checks that a set of direction flags becomes one vector per known bit, from the lowest bit up,
 * and that the behaviour tree's own flag type gives the same vectors. Diagonals keep components of
 * 1 and are not normalized.
 */
#include "combat/attack/WeaponDirectionExtensions.h"

#include <gtest/gtest.h>

#include <vector>

namespace quarnis {
namespace QUARNIS_FILE_SCOPE {

using engine::Vector3;

// A size mismatch returns from this helper before the loop, so no index runs past the shorter
// list; the caller still goes on to its next case.
void ExpectVectors(const std::vector<Vector3>& got, const std::vector<Vector3>& want) {
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
        EXPECT_FLOAT_EQ(got[i].x, want[i].x) << i;
        EXPECT_FLOAT_EQ(got[i].y, want[i].y) << i;
        EXPECT_FLOAT_EQ(got[i].z, want[i].z) << i;
    }
}

TEST(WeaponDirectionsTest, FlagsGiveTheirVectorsInBitOrder) {
    struct Case {
        WeaponDirections directions;
        std::vector<Vector3> vectors;
    };
    // The order follows the bits and not the way the flags are combined: BackwardRight | Forward
    // still lists forward first. No flags give an empty list.
    const Case cases[] = {
        {WeaponDirections::FourDirectional, {{0, 1, 0}, {0, -1, 0}, {-1, 0, 0}, {1, 0, 0}}},
        {WeaponDirections::ForwardRight, {{1, 1, 0}}},
        {static_cast<WeaponDirections>(0), {}},
        {WeaponDirections::BackwardRight | WeaponDirections::Forward, {{0, 1, 0}, {1, -1, 0}}},
        {WeaponDirections::EightDirectional,
         {{0, 1, 0}, {0, -1, 0}, {-1, 0, 0}, {1, 0, 0}, {-1, 1, 0}, {1, 1, 0}, {-1, -1, 0}, {1, -1, 0}}},
        // Bits above the eight directions stand for nothing.
        {static_cast<WeaponDirections>(256 | 2), {{0, -1, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.directions));
        ExpectVectors(WeaponDirectionExtensions::GetDirectionVectors(c.directions), c.vectors);
    }
}

TEST(WeaponDirectionsTest, BehaviourTreeFlagsForwardWithTheSameValue) {
    ExpectVectors(WeaponDirectionExtensions::GetDirectionVectors(BHWeaponDirections::BackwardLeft), {{-1, -1, 0}});
    ExpectVectors(WeaponDirectionExtensions::GetDirectionVectors(BHWeaponDirections::Left), {{-1, 0, 0}});
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis
