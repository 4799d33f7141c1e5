#include "runs/ui/ErrorWindowController.h"

#include "tests/runs/ui/RunWindowFixture.h"

#include "engine/ui/Button.h"

#include <gtest/gtest.h>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using ErrorWindowControllerTest = RunWindowFixture;

TEST_F(ErrorWindowControllerTest, TryAgainClosesTheWindowWhileItIsShown) {
    auto* error = Open<ErrorWindowController>("Error");
    ASSERT_NE(error, nullptr);
    ASSERT_TRUE(IsOpen());
    engine::Button* tryAgain = error->TryAgain.Get();
    ASSERT_NE(tryAgain, nullptr);
    tryAgain->OnClick().Invoke();
    driver.Run(3);
    EXPECT_FALSE(IsOpen());

    // Pooled and hidden, the button no longer reaches it; opened again, one click closes it again.
    tryAgain->OnClick().Invoke();
    driver.Run(3);
    auto* again = Open<ErrorWindowController>("Error");
    ASSERT_EQ(again, error) << "the pooled window object is reused";
    ASSERT_TRUE(IsOpen());
    tryAgain->OnClick().Invoke();
    driver.Run(3);
    EXPECT_FALSE(IsOpen());
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
