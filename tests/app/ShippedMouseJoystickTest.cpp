// The shipped game booted headless for a new player and played without the scripted player, with the
// finger the desktop window makes of the mouse (finger 0): a press on the run screen's joystick stays
// put, a drag walks the character that way, and letting go stops it. In a window, the tutorial's first
// room played by mouse drags alone keeps the character inside its walls.
#include "combat/units/APlayer.h"
#include "combat/units/IGameLevelManager.h"
#include "combat/units/Joystick.h"

#include "persistence/startup/LoaderSettings.h"
#include "tests/app/RoomWalls.h"
#include "tests/persistence/StorageTest.h"
#include "tests/services/support/ConsentAnswered.h"
#include "tests/view/backend/RegistrationDeclined.h"

#include "core/services/Services.h"

#include "engine/assets/Resources.h"
#include "engine/core/Application.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/Touch.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/scenes/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Screen.h"

#if defined(QUARNIS_DESKTOP)
#include "engine/backends/desktop/WindowDriver.h"

#include <SDL.h>
#endif

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

// The desktop window's mouse.
constexpr int kMouseFinger = 0;

// Both joystick tests build on this fixture: they step frames until ReadyToWalk holds, then read
// positions through Character. It also owns the process-wide playing flag for the length of a
// test.
class ShippedMouseJoystick : public StorageTest {
protected:
    ShippedMouseJoystick() {
        engine::Resources::SetAssetsRoot(std::string(QUARNIS_TEST_FIXTURES) + "/../../assets");
        engine::Application::SetIsPlaying(true);
    }
    // The flag is static, so it is cleared here to keep it from leaking into the next test.
    ~ShippedMouseJoystick() override { engine::Application::SetIsPlaying(false); }

    // The character standing in a room that plays, with the joystick on the screen.
    static bool ReadyToWalk() {
        // The order of the conditions matters, as each one guards the next: with no level service
        // yet the answer is false instead of a null dereference. The background is included
        // because both tests dereference it straight away.
        IGameLevelManager* level = Service<IGameLevelManager>();
        return level != nullptr && level->IsLevelPlaying() && level->Player() != nullptr &&
               level->PlayersJoystick() != nullptr && level->PlayersJoystick()->background.Get() != nullptr;
    }
    // The position comes back by value, so a stored result is a snapshot that does not follow the
    // character. Call it only once ReadyToWalk has held.
    static engine::Vector3 Character() { return Service<IGameLevelManager>()->Player()->GetTransform()->Position(); }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) driver.Step();
    }
};

TEST_F(ShippedMouseJoystick, APressAndDragOnTheJoystickWalksTheCharacterThatWayAndLettingGoStopsIt) {
    quarnis::test::AnswerConsentQuestions();
    quarnis::test::DeclineRegistrationOffers();
    engine::SceneManager::LoadScene(LoaderSettings::MasterScene(), engine::LoadSceneMode::Single);
    // The limit of 1800 frames is the 30 s of the failure message at 60 frames a second; the loop
    // ends as soon as a room plays.
    for (int frame = 0; frame < 1800 && !ReadyToWalk(); ++frame) driver.Step();
    ASSERT_TRUE(ReadyToWalk()) << "no room of the tutorial plays after 30 s";
    Frames(30);

    const Joystick* joystick = Service<IGameLevelManager>()->PlayersJoystick();
    const engine::RectTransform& background = *joystick->background.Get();
    const engine::Canvas* canvas = engine::Canvas::NearestOf(joystick->GetSceneObject());
    ASSERT_NE(canvas, nullptr);
    // The canvas's camera is used only in ScreenSpaceCamera mode; in any other mode the conversion
    // below gets a null camera.
    const engine::Camera* camera =
        canvas->RenderMode() == engine::RenderMode::ScreenSpaceCamera ? canvas->WorldCamera() : nullptr;
    const engine::Vector2 centre = engine::RectTransformUtility::WorldToScreenPoint(camera, background.Position());
    // Half the background's width in canvas units times the canvas scale gives the radius in
    // screen pixels: a width of 300 at scale 2 gives 300.
    const float radius = background.SizeDelta().x / 2.0f * canvas->ScaleFactor();

    // A press alone, at the background's centre, leaves the character standing.
    const engine::Vector3 start = Character();
    // The finger stays down from here until the Ended phase below, so the press, the drag and the
    // release are one touch.
    engine::Input::InjectTouch(kMouseFinger, engine::TouchPhase::Began, centre);
    Frames(10);
    EXPECT_EQ(joystick->Direction(), engine::Vector2::Zero()) << "a press without a drag deflects the joystick";
    EXPECT_NEAR(Character().x, start.x, 0.01f);
    EXPECT_NEAR(Character().y, start.y, 0.01f);

    // Dragged right, most of the way to the rim, over a few frames, then held: it walks right.
    const engine::Vector3 before = Character();
    // The offset grows by a fifth of the radius per frame: 0.2, 0.4, 0.6, then 0.8.
    for (int step = 1; step <= 4; ++step) {
        engine::Input::InjectTouch(kMouseFinger, engine::TouchPhase::Moved,
                                   centre + engine::Vector2(radius * 0.8f * static_cast<float>(step) / 4.0f, 0.0f));
        driver.Step();
    }
    Frames(30);
    const engine::Vector3 held = Character();
    // A finger at 0.8 of the radius must read as 0.8, so the deflection is expected to be
    // proportional, and a wrong centre or radius above would show up here too.
    EXPECT_NEAR(joystick->Direction().x, 0.8f, 0.01f);
    EXPECT_NEAR(joystick->Direction().y, 0.0f, 0.01f);
    EXPECT_GT(held.x - before.x, 0.5f) << "the character did not walk right";
    // The sideways drift may be at most a quarter of the way walked: after 2 units to the right, y
    // must have changed by less than 0.5.
    EXPECT_LT(std::abs(held.y - before.y), (held.x - before.x) / 4.0f) << "the character did not walk straight right";

    // The finger lifts where the drag ended, so the release itself adds no movement.
    engine::Input::InjectTouch(kMouseFinger, engine::TouchPhase::Ended, centre + engine::Vector2(radius * 0.8f, 0.0f));
    Frames(10);
    // The reference position is taken ten frames after the release, which allows the character to
    // come to rest; the next 30 frames must not move it.
    const engine::Vector3 released = Character();
    Frames(30);
    EXPECT_EQ(joystick->Direction(), engine::Vector2::Zero());
    EXPECT_NEAR(Character().x, released.x, 0.01f) << "the character walked on after the finger was lifted";
}

#if defined(QUARNIS_DESKTOP)
using engine::desktop::WindowDriver;

// Here the input goes through SDL's event queue and the window's own handling instead of
// InjectTouch, so frames must be stepped with the window and not with the inherited driver.
class ShippedMouseDragInAWindow : public ShippedMouseJoystick {
protected:
    void SetUp() override {
        // A skip in SetUp keeps the test body from running, so the body can use window without a
        // null check.
        if (!WindowDriver::DisplayAvailable()) GTEST_SKIP() << "no display to open a window on (run under xvfb-run)";
        window = std::make_unique<WindowDriver>(options);
        // Pumping first brings the events caused by opening the window into the queue, and the
        // flush then drops them, so the test begins with only the events it pushes.
        SDL_PumpEvents();
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }
    // A left-button mouse event at a screen point (pixels, origin bottom left), as the window gets it.
    void Mouse(Uint32 type, engine::Vector2 at) const {
        SDL_Event e{};
        e.type = type;
        // Screen pixels are scaled to window units and cut to an integer: x 540 on a screen 1080
        // wide becomes 180 in a window 360 wide.
        const int x =
            static_cast<int>(at.x * static_cast<float>(options.width) / static_cast<float>(engine::Screen::Width()));
        // SDL counts y from the top, so the height is flipped before scaling: y 480 on a screen
        // 1920 high becomes (1920 - 480) * 640 / 1920 = 480 in a window 640 high.
        const int y =
            static_cast<int>((static_cast<float>(engine::Screen::Height()) - at.y) *
                             static_cast<float>(options.height) / static_cast<float>(engine::Screen::Height()));
        // SDL_Event is a union, so only the member that belongs to the type is filled. A motion
        // event also states that the left button is held, which marks it as a drag.
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x;
            e.motion.y = y;
            e.motion.state = SDL_BUTTON_LMASK;
        } else {
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = x;
            e.button.y = y;
        }
        // SDL_PushEvent returns 1 when the event was queued, 0 when a filter dropped it and a
        // negative number on error. Queuing alone moves nothing; the tests step the window
        // afterwards.
        ASSERT_EQ(SDL_PushEvent(&e), 1);
    }
    void WindowFrames(int count) {
        for (int i = 0; i < count; ++i) window->Step();
    }

    // The window is built from this object and Mouse scales by its width and height, so the two
    // must stay the same object.
    WindowDriver::Options options{.hidden = true, .paced = false};
    std::unique_ptr<WindowDriver> window;
};

TEST_F(ShippedMouseDragInAWindow, TheTutorialsFirstRoomPlayedByMouseDragsNeverLetsTheCharacterLeaveIt) {
    quarnis::test::AnswerConsentQuestions();
    quarnis::test::DeclineRegistrationOffers();
    engine::SceneManager::LoadScene(LoaderSettings::MasterScene(), engine::LoadSceneMode::Single);
    for (int frame = 0; frame < 1800 && !ReadyToWalk(); ++frame) window->Step();
    ASSERT_TRUE(ReadyToWalk()) << "no room of the tutorial plays after 30 s";
    WindowFrames(30);

    // The walls are measured once, before the first drag, and every later position is held against
    // them.
    const RoomWalls walls = RoomWalls::Of(engine::SceneObject::FindObjectsOfType<engine::BoxCollider2D>());
    ASSERT_TRUE(walls.Found()) << "the room has no walls";

    const Joystick* joystick = Service<IGameLevelManager>()->PlayersJoystick();
    const engine::Canvas* canvas = engine::Canvas::NearestOf(joystick->GetSceneObject());
    ASSERT_NE(canvas, nullptr);
    const engine::Camera* camera =
        canvas->RenderMode() == engine::RenderMode::ScreenSpaceCamera ? canvas->WorldCamera() : nullptr;
    const engine::RectTransform& background = *joystick->background.Get();
    const engine::Vector2 centre = engine::RectTransformUtility::WorldToScreenPoint(camera, background.Position());
    const float radius = background.SizeDelta().x / 2.0f * canvas->ScaleFactor();

    // Left, down, right and the two lower corners, away from the door: three seconds of drag each.
    const engine::Vector2 directions[] = {{-1, 0}, {0, -1}, {1, 0}, {-0.7f, -0.7f}, {0.7f, -0.7f}};
    // The character is not put back between drags, so each direction starts where the last one
    // left it and the order of the list shapes the route.
    for (const engine::Vector2 direction : directions) {
        SCOPED_TRACE(testing::Message() << "drag toward (" << direction.x << ", " << direction.y << ")");
        Mouse(SDL_MOUSEBUTTONDOWN, centre);
        window->Step();
        for (int step = 1; step <= 4; ++step) {
            // The diagonals have a length of about 0.99, so every drag ends at roughly 0.9 of the
            // radius.
            Mouse(SDL_MOUSEMOTION, centre + direction * (radius * 0.9f * static_cast<float>(step) / 4.0f));
            window->Step();
        }
        WindowFrames(180);
        // Without this check, a drag that never reached the joystick would leave the character
        // standing inside the walls and the test would pass.
        EXPECT_GT(joystick->Direction().Magnitude(), 0.5f) << "the drag did not reach the joystick";
        const engine::Vector3 at = Character();
        // The position is read with the button still down, after 180 frames of pushing. The check
        // is not fatal, so the remaining directions still run.
        EXPECT_TRUE(walls.Inside(at)) << "the character is at (" << at.x << ", " << at.y << ")";
        // The release ends this touch, and ten frames follow before the next direction presses at
        // the centre again.
        Mouse(SDL_MOUSEBUTTONUP, centre + direction * (radius * 0.9f));
        WindowFrames(10);
    }
}
#endif

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
