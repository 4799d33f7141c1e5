#include "tests/engine/physics/PhysicsGoldenScenario.h"

#include "tests/engine/EngineTest.h"

#include <gtest/gtest.h>

namespace engine::test {
namespace QUARNIS_FILE_SCOPE {

using PhysicsGoldenTest = EngineTest;

// The same in the dev and the release build (the physics benchmark prints it there).
constexpr std::uint64_t kGolden = 12537170372106403311ull;

TEST_F(PhysicsGoldenTest, AHundredBodiesSteppedFiveHundredTimesGiveOneHashAgainAfterAReset) {
    const physics_golden::Hash first = physics_golden::Run();
    for (int count : first.callbacks) EXPECT_GT(count, 0); // every kind of callback took part
    EXPECT_EQ(physics_golden::Run().value, first.value);
    EXPECT_EQ(first.value, kGolden);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace engine::test
