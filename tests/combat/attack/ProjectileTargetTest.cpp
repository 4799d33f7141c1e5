/*
 * Checks how the target type flags combine and that a new ProjectileTarget is Unknown and has no
 * collider.
 */
#include "combat/attack/ProjectileTarget.h"

#include <gtest/gtest.h>

namespace quarnis {
namespace QUARNIS_FILE_SCOPE {

TEST(ProjectileTargetTest, AllHoldsWallsDamageablesAndFloorsButNotUnknown) {
    EXPECT_TRUE(Contains(ProjectileTargetType::All, ProjectileTargetType::Wall));
    EXPECT_TRUE(Contains(ProjectileTargetType::All, ProjectileTargetType::Damageable));
    EXPECT_TRUE(Contains(ProjectileTargetType::All, ProjectileTargetType::Floor));
    EXPECT_FALSE(Contains(ProjectileTargetType::All, ProjectileTargetType::Unknown));
    // Every flag asked for must be present, so Wall does not contain Wall | Damageable although
    // they share one.
    EXPECT_FALSE(Contains(ProjectileTargetType::Wall, ProjectileTargetType::Wall | ProjectileTargetType::Damageable));
    EXPECT_EQ(ProjectileTarget().TargetType, ProjectileTargetType::Unknown);
    EXPECT_TRUE(ProjectileTarget().TargetCollider == nullptr);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis
