// The back key pressed in the desktop window reaches the window service: Escape closes the window in
// focus, as the engine's injected key does headless.
#include "tests/view/screens/ScreenTest.h"

#include "engine/backends/desktop/WindowDriver.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using engine::desktop::WindowDriver;

class BackKeyInWindowTest : public ScreenTest {
protected:
    void SetUp() override {
        if (!WindowDriver::DisplayAvailable()) GTEST_SKIP() << "no display to open a window on (run under xvfb-run)";
        window = std::make_unique<WindowDriver>(WindowDriver::Options{.hidden = true, .paced = false});
        SDL_PumpEvents();
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }

    static void Escape(Uint32 type) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = SDLK_ESCAPE;
        ASSERT_EQ(SDL_PushEvent(&e), 1);
    }

    std::unique_ptr<WindowDriver> window;
};

TEST_F(BackKeyInWindowTest, EscapeInTheWindowClosesTheWindowInFocus) {
    Screen("A");
    Start();
    ASSERT_TRUE(Change("A"));
    WindowDetail::Ptr popup = OpenPopup();
    ASSERT_NE(popup, nullptr);
    StepUntil([&] { return windows->WindowDetailInFocus() == popup; });

    for (int i = 0; i < 5; ++i) window->Step();
    EXPECT_EQ(windows->OpenedWindows().size(), 1u) << "closed without the key";

    Escape(SDL_KEYDOWN);
    window->Step();
    Escape(SDL_KEYUP);
    window->Step();
    int frames = 0;
    while (!windows->OpenedWindows().empty() && frames < 60) {
        window->Step();
        ++frames;
    }
    EXPECT_TRUE(windows->OpenedWindows().empty()) << "still open " << frames << " frames after Escape";
    EXPECT_EQ(screenLog.Count("A:Back"), 0u); // the window took the key, not the screen under it
    EXPECT_TRUE(Controller("A")->HasFocus());
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
