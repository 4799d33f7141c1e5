/*
 * Checks how a fill amount becomes the anchors, position and size of a rectangle. The amount is
 * first kept within 0 and 1, the direction then decides which edge moves, and paddings shrink the
 * result.
 */
#include "view/progress/AnchoredProgressBarFill.h"

#include "tests/engine/EngineTest.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

class AnchoredProgressBarFillTest : public engine::test::EngineTest {
protected:
    AnchoredProgressBarFill* MakeFill() {
        // Creating the object with a RectTransform is what makes the cast on the next line valid.
        auto* object = engine::SceneObject::CreateWith<engine::RectTransform>("Fill");
        rect = static_cast<engine::RectTransform*>(object->GetTransform());
        return object->AddComponent<AnchoredProgressBarFill>();
    }
    engine::RectTransform* rect = nullptr;
};

// Reads back only the stored amount, so this object is made without asking for a RectTransform.
TEST_F(AnchoredProgressBarFillTest, TheFillAmountIsKeptWithinZeroAndOne) {
    auto* bar = engine::SceneObject::Create("Bar")->AddComponent<AnchoredProgressBarFill>();
    const std::pair<float, float> cases[] = {{0.25f, 0.25f}, {1.2f, 1.0f}, {-0.5f, 0.0f}, {1.0f, 1.0f}};
    for (const auto& [given, kept] : cases) {
        bar->SetFillAmount(given);
        EXPECT_EQ(bar->FillAmount(), kept) << given;
    }
}

TEST_F(AnchoredProgressBarFillTest, EachDirectionSpansTheFilledPartByAnchors) {
    struct Case {
        BarFillDirection direction;
        float amount;
        engine::Vector2 min, max;
    };
    // From the right or the top the minimum anchor moves, to 1 minus the amount: 0.25 gives 0.75
    // and 0.4 gives 0.6. An amount of -1 counts as 0, so both y anchors meet at 1 and the fill has
    // no height.
    const Case cases[] = {
        {BarFillDirection::LeftToRight, 0.25f, {0, 0}, {0.25f, 1}},
        {BarFillDirection::RightToLeft, 0.25f, {0.75f, 0}, {1, 1}},
        {BarFillDirection::RightToLeft, 1.2f, {0, 0}, {1, 1}},
        {BarFillDirection::BottomToTop, 0.4f, {0, 0}, {1, 0.4f}},
        {BarFillDirection::TopToBottom, 0.4f, {0, 0.6f}, {1, 1}},
        {BarFillDirection::TopToBottom, -1.0f, {0, 1}, {1, 1}},
    };
    // One fill serves all the cases, so each direction must write all four anchor values and not
    // rely on those left by the one before.
    auto* fill = MakeFill();
    for (const auto& c : cases) {
        fill->SetFillDirection(c.direction);
        fill->SetFillAmount(c.amount);
        EXPECT_FLOAT_EQ(rect->AnchorMin().x, c.min.x) << static_cast<int>(c.direction) << " " << c.amount;
        EXPECT_FLOAT_EQ(rect->AnchorMin().y, c.min.y) << static_cast<int>(c.direction) << " " << c.amount;
        EXPECT_FLOAT_EQ(rect->AnchorMax().x, c.max.x) << static_cast<int>(c.direction) << " " << c.amount;
        EXPECT_FLOAT_EQ(rect->AnchorMax().y, c.max.y) << static_cast<int>(c.direction) << " " << c.amount;
    }
}

TEST_F(AnchoredProgressBarFillTest, PaddingsInsetTheFillAndAnUnknownDirectionIsAnError) {
    auto* fill = MakeFill();
    fill->PaddingLeft = 10;
    fill->PaddingRight = 4;
    fill->PaddingTop = 2;
    fill->PaddingBottom = 6;
    fill->SetFillAmount(0.5f);
    // The position is half the difference of opposite paddings, (10 - 4) / 2 = 3 and (6 - 2) / 2 =
    // 2; the size shrinks by their sums, 10 + 4 and 2 + 6.
    EXPECT_FLOAT_EQ(rect->AnchoredPosition().x, 3.0f);
    EXPECT_FLOAT_EQ(rect->AnchoredPosition().y, 2.0f);
    EXPECT_FLOAT_EQ(rect->SizeDelta().x, -14.0f);
    EXPECT_FLOAT_EQ(rect->SizeDelta().y, -8.0f);

    // Setting the value stands outside the expectation, so it must not throw itself; the error is
    // expected from UpdateFill.
    fill->SetFillDirection(static_cast<BarFillDirection>(7));
    EXPECT_THROW(fill->UpdateFill(), std::out_of_range);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
