/*
 * Puts a finger on a fixed joystick, a dynamic joystick and a button, and checks what each of them
 * receives. A test asks for a touch with Steer or Tap; the fixture's frame then steps the world
 * before it updates the finger, so the result of a request is read after that step. The cases
 * cover pressing and moving on a joystick, a joystick replaced under a held finger, the pace of
 * taps, and a world reset while fingers are down.
 */
#include "app/autoplay/Finger.h"

#include "combat/units/DynamicJoystick.h"
#include "combat/units/Joystick.h"

#include "engine/core/ConstructionBatch.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/PersistentEvent.h"
#include "tests/engine/EngineTest.h"
#include "tests/engine/ui/UiTest.h"

#include <gtest/gtest.h>

#include <memory>

namespace quarnis::autoplay {
namespace QUARNIS_FILE_SCOPE {

using engine::Vector2;

// An overlay canvas at scale 1 whose lower half is a joystick's touch area, its background 200 pixels
// wide (a radius of 100), and a button on the upper half.
class FingerTest : public engine::test::EngineTest {
protected:
    using UiTest = engine::test::UiTest;
    FingerTest() { engine::SceneObject::Create("EventSystem")->AddComponent<engine::EventSystem>(); }

    // The background sits in the middle of the touch area: 440 + 100 is half of 1080, and 380 +
    // 100 is half of 960. Both rects are assigned before the batch ends, and one frame is stepped
    // before the joystick is handed to the test.
    template <class T>
    T* MakeJoystick() {
        T* joystick = nullptr;
        {
            engine::ConstructionBatch batch;
            engine::SceneObject* area =
                UiTest::NewImage("Joystick", canvas->GetSceneObject(), {0, 0, 1080, 960})->GetSceneObject();
            engine::SceneObject* base = UiTest::Place(UiTest::NewUiObject("Background", area), {440, 380, 200, 200});
            engine::SceneObject* knob = UiTest::NewUiObject("Handle", base);
            joystick = area->AddComponent<T>();
            joystick->background = UiTest::RectOf(base);
            joystick->handle = UiTest::RectOf(knob);
        }
        driver.Step();
        return joystick;
    }
    void Frame() {
        driver.Step();
        finger.Update();
    }

    engine::Canvas* canvas = UiTest::NewCanvas("Canvas");
    Finger finger;
};

TEST_F(FingerTest, ADeflectionIsADownAtTheCentreThenAMoveAndALiftReleases) {
    for (const bool dynamic : {false, true}) {
        SCOPED_TRACE(dynamic ? "dynamic joystick" : "fixed joystick");
        Joystick* joystick = dynamic ? MakeJoystick<DynamicJoystick>() : MakeJoystick<Joystick>();
        // The request is longer than a full deflection, yet the held joystick reads Finger::Reach
        // and not 3. It has to be made twice, because the first frame only presses at the centre
        // and the second one moves.
        finger.Steer(joystick, {3, 0});
        Frame();
        EXPECT_TRUE(finger.OnJoystick());
        EXPECT_EQ(joystick->Direction(), Vector2::Zero()) << "the finger went down at the centre";
        finger.Steer(joystick, {3, 0});
        Frame();
        EXPECT_NEAR(joystick->Direction().x, Finger::Reach, 1e-3f);
        EXPECT_NEAR(joystick->Direction().y, 0.0f, 1e-3f);
        finger.Steer(joystick, {0, -1});
        Frame();
        EXPECT_NEAR(joystick->Direction().x, 0.0f, 1e-3f);
        EXPECT_NEAR(joystick->Direction().y, -Finger::Reach, 1e-3f) << "the held finger turned";
        finger.Steer(joystick, Vector2::Zero());
        Frame();
        EXPECT_FALSE(finger.OnJoystick());
        EXPECT_EQ(joystick->Direction(), Vector2::Zero());
        // The first pass's touch area has to go before the second pass lays its own over the same
        // pixels.
        engine::SceneObject::DestroyImmediate(joystick->GetSceneObject());
    }
}

TEST_F(FingerTest, AFingerStillDownOnAReplacedJoystickLiftsThenGoesDownOnTheNewOne) {
    Joystick* old = MakeJoystick<DynamicJoystick>();
    finger.Steer(old, {1, 0});
    Frame();
    finger.Steer(old, {1, 0});
    Frame();
    engine::SceneObject::DestroyImmediate(old->GetSceneObject());
    Joystick* fresh = MakeJoystick<DynamicJoystick>();
    // The same request is made three times, one step each: lift from the destroyed joystick, press
    // on the new one, then move.
    finger.Steer(fresh, {1, 0});
    Frame();
    EXPECT_FALSE(finger.OnJoystick());
    finger.Steer(fresh, {1, 0});
    Frame();
    finger.Steer(fresh, {1, 0});
    Frame();
    EXPECT_NEAR(fresh->Direction().x, Finger::Reach, 1e-3f) << "the new joystick follows the finger";
}

TEST_F(FingerTest, ATapIsOneClickAndTheNextWaitsUntilTheFingerIsUp) {
    engine::Button* button = UiTest::NewButton("Button", canvas->GetSceneObject(), {100, 1200, 200, 100});
    int clicks = 0;
    button->OnClick().AddListener(engine::PersistentEvent::Listener::FromLambda([&clicks] { ++clicks; }));
    const engine::RectTransform& rect = *UiTest::RectOf(button->GetSceneObject());
    EXPECT_EQ(Finger::ScreenCentre(rect), Vector2(200, 1250));
    EXPECT_TRUE(finger.Tap(rect));
    EXPECT_FALSE(finger.Tap(rect)) << "the finger is still down";
    Frame();
    EXPECT_FALSE(finger.Tapping());
    EXPECT_FALSE(finger.Tap(rect)) << "a finger goes down no sooner than the frame after it left";
    // Frame lifts the finger after its step, so the button needs this further step to get the
    // release that makes the click.
    driver.Step();
    EXPECT_EQ(clicks, 1);
    finger.Update();
    EXPECT_TRUE(finger.Tap(rect));
    Frame();
    driver.Step();
    EXPECT_EQ(clicks, 2);
}

TEST_F(FingerTest, AFingerStillDownWhenTheWorldIsResetLiftsWithoutAComplaint) {
    Joystick* joystick = MakeJoystick<Joystick>();
    finger.Steer(joystick, {1, 0});
    // This is a second touch, on the same area, so both the steering and the tapping finger are
    // down at the reset. The joystick pointer is not used after it; null is passed instead.
    EXPECT_TRUE(finger.Tap(*UiTest::RectOf(joystick->GetSceneObject())));
    driver.Step();
    engine::World::Reset();
    EXPECT_NO_THROW(finger.Steer(nullptr, {1, 0}));
    EXPECT_FALSE(finger.OnJoystick());
    EXPECT_NO_THROW(finger.Update());
    EXPECT_NO_THROW(finger.LiftAll());
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::autoplay
