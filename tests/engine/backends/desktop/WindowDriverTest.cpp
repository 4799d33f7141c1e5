/*
 * Drives a hidden window through SDL's event queue: a test pushes events, steps the driver, then
 * reads what the engine made of them. Pushed events wait in the queue until the next Step() or
 * Run(), so what is pushed between two steps belongs to one frame. Window points count from the
 * top and engine positions from the bottom of a screen 960 high, which is why the same place has
 * two y values.
 */
#include "engine/backends/desktop/WindowDriver.h"

#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/InputField.h"
#include "tests/engine/ui/UiTest.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>

namespace engine::test {
namespace QUARNIS_FILE_SCOPE {

using desktop::WindowDriver;

// Hashes what the game saw in every frame and fixed step: the frame and step counts, the touches and
// the back key. Two runs that saw the same frames give the same hash.
class StateHash : public ScriptBehaviour {
public:
    std::uint64_t hash = 1469598103934665603ull;

protected:
    void FixedUpdate() override { Mix(static_cast<std::uint64_t>(Time::FixedStepCount())); }
    void Update() override {
        Mix(static_cast<std::uint64_t>(Time::FrameCount()));
        Mix(Input::GetKeyDown(KeyCode::Escape) ? 7 : 3);
        for (int i = 0; i < Input::TouchCount(); ++i) {
            const Touch& t = Input::GetTouch(i);
            // Finger and phase share one number: finger 1 in phase 2 gives 18. Pairs stay distinct
            // as long as phases are below 16.
            Mix(static_cast<std::uint64_t>(t.fingerId) * 16 + static_cast<std::uint64_t>(t.phase));
            // Positions count in quarter pixels, x in the upper 32 bits and y in the lower:
            // (100.5, 759.5) gives 402 and 3038.
            Mix(static_cast<std::uint64_t>(t.position.x * 4) << 32 | static_cast<std::uint64_t>(t.position.y * 4));
        }
    }
    void OnApplicationPause(bool paused) override { Mix(paused ? 11 : 13); }

private:
    // Multiplying after each XOR makes the order count, so the same values seen in another order
    // give another hash. Unsigned overflow simply wraps.
    void Mix(std::uint64_t v) {
        hash ^= v;
        hash *= 1099511628211ull;
    }
};

class WindowDriverTest : public UiTest {
protected:
    void SetUp() override {
        // A skip in SetUp() keeps the test body from running, so no test meets the null window.
        if (!WindowDriver::DisplayAvailable()) GTEST_SKIP() << "no display to open a window on (run under xvfb-run)";
        window = std::make_unique<WindowDriver>(WindowDriver::Options{.hidden = true, .paced = false});
        // The event queue is the process's: what an earlier test's window left in it, or the display
        // sent for it after it closed, is not this test's input.
        SDL_PumpEvents();
        // Pumping first brings in events still waiting at the system; a flush alone would leave
        // them to turn up in a later step.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }

    // SDL copies the event, so a local one may go out of scope after the push. It returns 1 on
    // success, 0 if a filter dropped the event and a negative value on error. A failed ASSERT
    // leaves only this helper; the calling test runs on.
    static void Push(const SDL_Event& event) { ASSERT_EQ(SDL_PushEvent(const_cast<SDL_Event*>(&event)), 1); }
    static void Mouse(Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        // SDL_Event is a union, and motion and button events lay out their coordinates
        // differently, so the member written has to match the type.
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x;
            e.motion.y = y;
        } else {
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = x;
            e.button.y = y;
        }
        Push(e);
    }
    static void Key(Uint32 type) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = SDLK_ESCAPE;
        Push(e);
    }
    static void WindowEvent(SDL_WindowEventID what) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = static_cast<Uint8>(what);
        Push(e);
    }

    std::unique_ptr<WindowDriver> window;
};

TEST_F(WindowDriverTest, TheScreenIsTheWindowsDrawableSize) {
    // The fixture's options name no size, so these are the driver's own defaults.
    EXPECT_EQ(Screen::Width(), 540);
    EXPECT_EQ(Screen::Height(), 960);
    EXPECT_EQ(Screen::SafeArea(), Rect(0, 0, 540, 960));
}

TEST_F(WindowDriverTest, AScriptedSessionGivesTheSameStateAsHeadless) {
    // Window points (x, y from the top) and the screen pixels they are, origin bottom left.
    auto at = [](int x, int y) { return Vector2(x + 0.5f, 960 - (y + 0.5f)); };
    // Frames: press, drag twice, release, Escape down and up, with quiet frames between.
    const std::function<void(bool)> script[] = {
        [&](bool headless) {
            // The touch is injected at the pixel's centre, (100.5, 759.5) for window point (100,
            // 200), since 960 - 200.5 = 759.5. The window's driver has to turn its mouse event
            // into the same position, or the hashes part.
            headless ? Input::InjectTouch(0, TouchPhase::Began, at(100, 200)) : Mouse(SDL_MOUSEBUTTONDOWN, 100, 200);
        },
        [&](bool headless) {
            headless ? Input::InjectTouch(0, TouchPhase::Moved, at(140, 260)) : Mouse(SDL_MOUSEMOTION, 140, 260);
        },
        [](bool) {},
        [&](bool headless) {
            headless ? Input::InjectTouch(0, TouchPhase::Moved, at(200, 300)) : Mouse(SDL_MOUSEMOTION, 200, 300);
        },
        [&](bool headless) {
            headless ? Input::InjectTouch(0, TouchPhase::Ended, at(200, 300)) : Mouse(SDL_MOUSEBUTTONUP, 200, 300);
        },
        [](bool headless) { headless ? Input::InjectKey(KeyCode::Escape, true) : Key(SDL_KEYDOWN); },
        [](bool headless) { headless ? Input::InjectKey(KeyCode::Escape, false) : Key(SDL_KEYUP); },
        [](bool) {},
    };
    auto session = [&](bool headless) {
        // The hash takes in frame and step counts, so both runs have to start from the same fresh
        // world.
        World::Reset();
        Scenes::CreateScene("Session");
        Screen::SetSize(540, 960);
        auto* state = SceneObject::Create("State")->AddComponent<StateHash>();
        // Built in both runs but stepped only in the headless one. The window's frames have to
        // advance time by the same amount, or the fixed-step counts differ.
        HeadlessDriver frames(1.0f / 60.0f);
        for (const auto& step : script) {
            step(headless);
            headless ? frames.Step() : window->Step();
        }
        return std::pair(state->hash, Time::FixedStepCount());
    };
    const auto headless = session(true);
    const auto windowed = session(false);
    EXPECT_EQ(windowed, headless);
    // Two runs without a single fixed step would also agree; the script's eight frames, about 0.13
    // seconds, have to bring some.
    EXPECT_GT(headless.second, 0);
}

TEST_F(WindowDriverTest, AClickAtAButtonsCentreFiresItAndEscapeIsTheBackKey) {
    Canvas* canvas = NewCanvas("Canvas");
    Button* button = NewButton("Play", canvas->GetSceneObject(), {170, 400, 200, 80});
    int clicks = 0;
    button->OnClick().AddListener(PersistentEvent::Listener::FromLambda([&] { ++clicks; }));
    window->Step();
    // The button's centre (270, 440) from the bottom is (270, 520) from the window's top.
    Mouse(SDL_MOUSEBUTTONDOWN, 270, 520);
    // Press and release go into separate frames, and the click is counted after the release.
    window->Step();
    Mouse(SDL_MOUSEBUTTONUP, 270, 520);
    window->Step();
    EXPECT_EQ(clicks, 1);

    Key(SDL_KEYDOWN);
    window->Step();
    // The down and up states belong to the frame just stepped, so each is read before the next
    // step.
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    Key(SDL_KEYUP);
    window->Step();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
}

TEST_F(WindowDriverTest, TypedTextAndBackspaceGoToTheInputFieldAClickFocused) {
    Canvas* canvas = NewCanvas("Canvas");
    Image* box = NewImage("Name", canvas->GetSceneObject(), {170, 400, 200, 80});
    auto* field = box->GetSceneObject()->AddComponent<InputField>();
    window->Step();
    auto type = [](const char* text) {
        SDL_Event e{};
        e.type = SDL_TEXTINPUT;
        // The event holds its text in a fixed array; snprintf cuts what does not fit and always
        // ends it with a zero.
        std::snprintf(e.text.text, sizeof(e.text.text), "%s", text);
        Push(e);
    };
    // Typed before any click: no field has the focus.
    type("x");
    window->Step();
    EXPECT_EQ(field->Text(), "");
    // The box's centre again: 400 + 40 = 440 from the bottom is 520 from the top.
    Mouse(SDL_MOUSEBUTTONDOWN, 270, 520);
    window->Step();
    Mouse(SDL_MOUSEBUTTONUP, 270, 520);
    window->Step();
    type("Ab");
    // One character in two UTF-8 bytes. Both text events fall into one step and have to be
    // appended in the order pushed.
    type("\xC3\xA9");
    window->Step();
    EXPECT_EQ(field->Text(), "Ab\xC3\xA9");
    SDL_Event back{};
    back.type = SDL_KEYDOWN;
    back.key.keysym.sym = SDLK_BACKSPACE;
    Push(back);
    window->Step();
    // Backspace takes the whole character, both bytes; removing one byte would leave a broken
    // sequence behind "Ab".
    EXPECT_EQ(field->Text(), "Ab");
    // Hidden, it takes no more text.
    box->GetSceneObject()->SetActive(false);
    type("c");
    window->Step();
    EXPECT_EQ(field->Text(), "Ab");
}

TEST_F(WindowDriverTest, FocusPausesAndResumesClosingQuits) {
    auto* recorder = AddRecorder(SceneObject::Create("Probe"), "probe");
    (void)recorder;
    window->Step();
    WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    window->Step();
    EXPECT_TRUE(window->Paused());
    WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    window->Step();
    EXPECT_FALSE(window->Paused());
    WindowEvent(SDL_WINDOWEVENT_MINIMIZED);
    window->Step();
    EXPECT_TRUE(window->Paused());
    // No step follows, so the restore is still queued when Run() starts; the last Pause(false)
    // expected below comes from there.
    WindowEvent(SDL_WINDOWEVENT_RESTORED);

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    Push(quit);
    // Run() may take up to ten frames, but the waiting quit has to end it before the first, so the
    // count stays put.
    const long long frames = Time::FrameCount();
    window->Run(10);
    EXPECT_TRUE(window->HasQuit());
    EXPECT_EQ(Time::FrameCount(), frames);
    EXPECT_EQ(Only("Pause"),
              (EventLog{"Pause(true):probe", "Pause(false):probe", "Pause(true):probe", "Pause(false):probe"}));
    EXPECT_EQ(Only("Quit"), EventLog{"Quit:probe"});
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace engine::test
