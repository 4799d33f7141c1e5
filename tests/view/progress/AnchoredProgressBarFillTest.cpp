#include "view/progress/AnchoredProgressBarFill.h"

#include "tests/engine/EngineTest.h"

#include "engine/core/SceneObject.h"

#include <gtest/gtest.h>

namespace quarnis::test {
namespace {

class AnchoredProgressBarFillTest : public engine::test::EngineTest {};

TEST_F(AnchoredProgressBarFillTest, TheFillAmountIsKeptWithinZeroAndOne) {
    auto* bar = engine::SceneObject::Create("Bar")->AddComponent<AnchoredProgressBarFill>();
    const std::pair<float, float> cases[] = {{0.25f, 0.25f}, {1.2f, 1.0f}, {-0.5f, 0.0f}, {1.0f, 1.0f}};
    for (const auto& [given, kept] : cases) {
        bar->SetFillAmount(given);
        EXPECT_EQ(bar->FillAmount(), kept) << given;
    }
}

} // namespace
} // namespace quarnis::test
