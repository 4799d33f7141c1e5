#include "tests/view/progress/ProgressBarTest.h"

#include "view/progress/DeltaProgressBarController.h"
#include "view/progress/ProgressBarPercentageDisplay.h"

#include "engine/core/Transform.h"
#include "engine/ui/RichTextLabel.h"

#include <gtest/gtest.h>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

class ProgressBarPercentageDisplayTest : public ProgressBarTest {
protected:
    ProgressBarPercentageDisplayTest() {
        object = Load("DeltaBar");
        bar = object->GetComponent<DeltaProgressBarController>();
        engine::SceneObject* percent = object->GetTransform()->GetChild(2)->GetSceneObject();
        display = percent->GetComponent<ProgressBarPercentageDisplay>();
        label = percent->GetComponent<engine::RichTextLabel>();
    }
    const std::string& Text() const { return label->GetText(); }

    engine::SceneObject* object = nullptr;
    DeltaProgressBarController* bar = nullptr;
    ProgressBarPercentageDisplay* display = nullptr;
    engine::RichTextLabel* label = nullptr;
};

TEST(ProgressBarPercentageStringTest, PercentagesAreWholeNumbers) {
    const std::pair<float, const char*> cases[] = {{0.456f, "46%"}, {1.0f, "100%"}, {0.0f, "0%"}, {0.004f, "0%"}};
    for (const auto& [value, text] : cases) EXPECT_EQ(ProgressBarPercentageDisplay::GetPercentageString(value), text);
}

TEST_F(ProgressBarPercentageDisplayTest, TheNumberRunsToAnAnimatingBarsNewValueWithoutItsDelay) {
    display->OnShowView(nullptr);
    EXPECT_EQ(Text(), "60%");
    bar->SetProgressValue(0.4f);
    EXPECT_EQ(Text(), "60%"); // the number's own tween starts with the next frame
    Frames(5);                // still within the bar's delay, but the number runs
    EXPECT_NE(Text(), "60%");
    Frames(60);
    EXPECT_EQ(Text(), "40%");
}

TEST_F(ProgressBarPercentageDisplayTest, WithoutAnimationTheNumberFollowsAtOnceAndHiddenItIsLeftAlone) {
    display->OnShowView(nullptr);
    bar->SetAnimate(false);
    bar->SetProgressValue(0.25f);
    EXPECT_EQ(Text(), "25%");

    display->OnHideView(nullptr);
    bar->SetProgressValue(0.9f);
    Frames(60);
    EXPECT_EQ(Text(), "25%");
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
