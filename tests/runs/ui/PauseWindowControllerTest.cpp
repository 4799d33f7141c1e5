/*
 * Opens the pause window through the run window fixture and checks that it ties the game's time
 * scale to its own life: zero while open, one again after closing. Closing comes either directly
 * or through the callback that carries the result of a confirmation. Each close is followed by
 * three frames before the state is read.
 */
#include "runs/ui/PauseWindowController.h"

#include "tests/runs/ui/RunWindowFixture.h"

#include "view/windows/WindowReturnData.h"

#include "engine/core/Time.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using PauseWindowControllerTest = RunWindowFixture;

TEST_F(PauseWindowControllerTest, OpeningStopsTheRunAndClosingStartsItAgain) {
    ASSERT_EQ(service->ServiceLoadingProgress, 1.0f);
    auto* pause = Open<PauseWindowController>("Pause");
    ASSERT_NE(pause, nullptr);
    EXPECT_TRUE(IsOpen());
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    pause->CloseWindow();
    driver.Run(3);
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
}

TEST_F(PauseWindowControllerTest, OnlyATrueOrANonBoolConfirmationClosesThePauseWindow) {
    struct Case {
        const char* name;
        ObjectValue result;
        bool closes;
    };
    // A result closes the window unless it is false or absent; a string counts as consent although
    // it is not a bool.
    const Case cases[] = {
        {"true", ObjectValue::Of(true), true},
        {"not a bool", ObjectValue::Of(std::string("leave")), true},
        {"false", ObjectValue::Of(false), false},
        {"no result", ObjectValue(), false},
    };
    for (const Case& c : cases) {
        auto* pause = Open<PauseWindowController>("Pause");
        ASSERT_NE(pause, nullptr) << c.name;
        ASSERT_TRUE(IsOpen()) << c.name;
        pause->CloseWindowCallback(std::make_shared<WindowReturnData>(nullptr, 99, c.result));
        driver.Run(3);
        EXPECT_EQ(!IsOpen(), c.closes) << c.name;
        EXPECT_EQ(engine::Time::TimeScale(), c.closes ? 1.0f : 0.0f) << c.name;
        // After a refusal the window is still open and time still stands, so it is closed here to
        // give the next case a fresh start.
        if (IsOpen()) {
            pause->CloseWindow();
            driver.Run(3);
        }
    }
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
