/*
 * Checks that a loader display passes its progress on to the bar it is given, and that a value
 * above one arrives as a full bar.
 */
#include "view/startup/LoaderDisplaySliced.h"

#include "view/progress/AnchoredProgressBarFill.h"

#include "tests/engine/EngineTest.h"

#include "engine/core/SceneObject.h"

#include <gtest/gtest.h>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

class LoaderDisplaySlicedTest : public engine::test::EngineTest {};

TEST_F(LoaderDisplaySlicedTest, TheBarGetsTheProgressAndKeepsItWithinOne) {
    auto* display = engine::SceneObject::Create("Display")->AddComponent<LoaderDisplaySliced>();
    auto* bar = engine::SceneObject::Create("Bar")->AddComponent<AnchoredProgressBarFill>();
    display->_ProgressBar = bar;
    driver.Step();
    display->ShowProgress(0.4f);
    EXPECT_FLOAT_EQ(bar->FillAmount(), 0.4f);
    // The value 1.2 lies past a full bar, so the fill must read 1.0.
    display->ShowProgress(1.2f);
    EXPECT_FLOAT_EQ(bar->FillAmount(), 1.0f);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
