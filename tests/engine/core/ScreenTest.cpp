/*
 * Checks the screen values that tests can set, and that World::Reset brings back the defaults. The
 * values are static, so each test resets before it starts.
 */
#include "engine/core/Screen.h"

#include "engine/core/World.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace engine {
namespace QUARNIS_FILE_SCOPE {

TEST(ScreenTest, SizeDpiAndSafeAreaAreSetForTestsAndResetWithTheWorld) {
    World::Reset();
    EXPECT_EQ(Screen::Width(), 1080);
    EXPECT_EQ(Screen::Height(), 1920);
    EXPECT_EQ(Screen::SafeArea(), Rect(0, 0, 1080, 1920));

    Screen::SetSize(270, 480);
    Screen::SetDpi(160);
    // Until a safe area is set, it follows the size and covers the whole screen.
    EXPECT_EQ(Screen::SafeArea(), Rect(0, 0, 270, 480));
    Screen::SetSafeArea({0, 20, 270, 440});
    // Once set, the safe area stays as it is when the size changes.
    Screen::SetSize(300, 500);
    EXPECT_EQ(Screen::SafeArea(), Rect(0, 20, 270, 440));
    EXPECT_FLOAT_EQ(Screen::Dpi(), 160);

    World::Reset();
    EXPECT_EQ(Screen::Width(), 1080);
    EXPECT_EQ(Screen::Height(), 1920);
    EXPECT_FLOAT_EQ(Screen::Dpi(), 440);
    EXPECT_EQ(Screen::SafeArea(), Rect(0, 0, 1080, 1920));
}

TEST(ScreenTest, ImpossibleValuesAreRefusedAndChangeNothing) {
    World::Reset();
    EXPECT_THROW(Screen::SetSize(0, 100), std::invalid_argument);
    EXPECT_THROW(Screen::SetSize(100, -1), std::invalid_argument);
    EXPECT_THROW(Screen::SetDpi(-1), std::invalid_argument);
    // The valid half of a refused pair, such as the height 100, is not taken over either.
    EXPECT_EQ(Screen::Width(), 1080);
    EXPECT_EQ(Screen::Height(), 1920);
    EXPECT_FLOAT_EQ(Screen::Dpi(), 440);
    World::Reset();
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace engine
