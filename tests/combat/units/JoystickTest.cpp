/*
 * Sends pointer events to on-screen joysticks and checks the resulting direction, its smoothed
 * form and the placement of handle and base. Each joystick is built on a canvas with its
 * references set, then given one frame before any input arrives. Drags are given in radii from the
 * background's centre, so 1 means the edge whatever the position of the base. Direction follows an
 * event at once, while the smoothed direction, the pop animation and the navigation marker need
 * frames to pass.
 */
#include "combat/units/Joystick.h"
#include "combat/units/DynamicJoystick.h"
#include "combat/units/NavigationTargetController.h"

#include "tests/combat/support/FakeGameLevelManager.h"
#include "tests/combat/support/UnitFixture.h"

#include "engine/core/ConstructionBatch.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using engine::Vector2;

// An overlay canvas holding a joystick whose background is 200 pixels wide (a radius of 100) with its
// handle inside it.
class JoystickTest : public engine::test::EngineTest, private WithGame {
protected:
    // `configure` runs before the joystick's first frame.
    template <class T = Joystick>
    T* MakeJoystick(float backgroundSize = 200.0f, const std::function<void(T&)>& configure = {}) {
        T* joystick = nullptr;
        {
            // Woken together, with the designer's references set, as a template's copy is.
            engine::ConstructionBatch batch;
            joystick = Build<T>(backgroundSize);
            if (configure) configure(*joystick);
        }
        // The first frame does set-up work that tests depend on, such as making a negative dead
        // zone positive.
        driver.Step();
        return joystick;
    }
    template <class T>
    T* Build(float backgroundSize) {
        engine::SceneObject* canvasObject = engine::SceneObject::CreateWith<engine::RectTransform>("Canvas");
        canvasObject->AddComponent<engine::Canvas>();
        engine::SceneObject* object = engine::SceneObject::CreateWith<engine::RectTransform>("Joystick");
        object->GetTransform()->SetParent(canvasObject->GetTransform(), false);
        Rect(object)->SetSizeDelta({600.0f, 600.0f});
        engine::SceneObject* base = engine::SceneObject::CreateWith<engine::RectTransform>("Background");
        base->GetTransform()->SetParent(object->GetTransform(), false);
        Rect(base)->SetSizeDelta({backgroundSize, backgroundSize});
        // An off-centre position makes a joystick that measured from its parent instead of its
        // background give wrong results.
        Rect(base)->SetAnchoredPosition({40.0f, -20.0f});
        engine::SceneObject* knob = engine::SceneObject::CreateWith<engine::RectTransform>("Handle");
        knob->GetTransform()->SetParent(base->GetTransform(), false);
        // A separate object from the knob: this one is shown and hidden by SetVisibility, while
        // the knob moves with the input.
        handleObject = engine::SceneObject::Create("HandleGO");
        auto* joystick = object->AddComponent<T>();
        joystick->background = Rect(base);
        joystick->handle = Rect(knob);
        joystick->JoystickHandleGO = handleObject;
        return joystick;
    }
    // The cast is unchecked, so it is valid only for objects created with a RectTransform, as
    // those passed from Build are.
    static engine::RectTransform* Rect(engine::SceneObject* object) {
        return static_cast<engine::RectTransform*>(object->GetTransform());
    }
    // The background's centre on the screen, plus an offset in radii.
    static Vector2 At(const Joystick& joystick, Vector2 radii) {
        // Reads the present position, so after a dynamic base has moved, the radii count from its
        // new place. With a background of width 0 the radius is 0 and the offset vanishes.
        const engine::Vector3 centre = joystick.background->Position();
        return Vector2(centre.x, centre.y) + radii * (joystick.background->SizeDelta().x / 2.0f);
    }
    engine::PointerEventData Event(Vector2 position) {
        engine::PointerEventData e(nullptr);
        e.SetPosition(position);
        return e;
    }
    void Drag(Joystick& joystick, Vector2 radii) {
        engine::PointerEventData e = Event(At(joystick, radii));
        joystick.OnDrag(e);
    }

    // Points to the object of the joystick built last; another MakeJoystick call in the same test
    // replaces it.
    engine::SceneObject* handleObject = nullptr;
};

TEST_F(JoystickTest, AnInputInsideTheDeadZoneIsNothing) {
    struct Case {
        float deadZone;
        float horizontal;
    };
    // A negative dead zone is made positive at the first frame.
    for (const Case c : {Case{0.6f, 0.0f}, Case{0.4f, 0.5f}, Case{-0.6f, 0.0f}, Case{-0.4f, 0.5f}}) {
        Joystick* joystick = MakeJoystick<Joystick>(200.0f, [&](Joystick& j) { j.deadZone = c.deadZone; });
        // A drag of half a radius has a length of 0.5: below a dead zone of 0.6 it gives nothing,
        // and above one of 0.4 it comes through as the full 0.5, not rescaled.
        Drag(*joystick, {0.5f, 0.0f});
        EXPECT_NEAR(joystick->Horizontal(), c.horizontal, 1e-5f) << c.deadZone;
        EXPECT_FLOAT_EQ(joystick->Vertical(), 0.0f);
    }
}

TEST_F(JoystickTest, AFarDragGivesAUnitInputAndTheHandleAtItsRange) {
    Joystick* joystick = MakeJoystick();
    joystick->handleRange = 0.8f;
    // Two radii are cut to an input of length 1. The handle then sits at 1 * 100 * 0.8 = 80 pixels
    // below the centre.
    Drag(*joystick, {0.0f, -2.0f});
    EXPECT_NEAR(joystick->Input().Magnitude(), 1.0f, 1e-5f);
    EXPECT_NEAR(joystick->Vertical(), -1.0f, 1e-5f);
    EXPECT_NEAR(joystick->handle->AnchoredPosition().y, -80.0f, 1e-3f);
    EXPECT_NEAR(joystick->handle->AnchoredPosition().x, 0.0f, 1e-3f);

    // The position of the release does not matter; both the input and the handle return to zero.
    engine::PointerEventData up = Event({});
    joystick->OnPointerUp(up);
    EXPECT_EQ(joystick->Direction(), Vector2::Zero());
    EXPECT_EQ(joystick->handle->AnchoredPosition(), Vector2::Zero());
}

TEST_F(JoystickTest, TheAxisRestrictionAndTheSwitchZeroTheInput) {
    Joystick* joystick = MakeJoystick();
    joystick->axisOptions = AxisOptions::Vertical;
    Drag(*joystick, {0.7f, 0.0f});
    EXPECT_EQ(joystick->Direction(), Vector2::Zero());

    joystick->axisOptions = AxisOptions::Horizontal;
    Drag(*joystick, {0.3f, 0.6f});
    // The blocked axis is dropped after the fact: 0.3 stays 0.3 and is not stretched to make up
    // for the lost 0.6.
    EXPECT_NEAR(joystick->Horizontal(), 0.3f, 1e-5f);
    EXPECT_FLOAT_EQ(joystick->Vertical(), 0.0f);

    // Input is still held from the last drag, so this also shows that a drag on a disabled
    // joystick clears the old input and centres the handle.
    joystick->isEnabled = false;
    Drag(*joystick, {0.5f, 0.5f});
    EXPECT_EQ(joystick->Direction(), Vector2::Zero());
    EXPECT_EQ(joystick->handle->AnchoredPosition(), Vector2::Zero());
}

TEST_F(JoystickTest, SnappingFollowsTheAngleFromStraightUp) {
    struct Case {
        float degrees;
        float horizontal;
        float vertical;
    };
    Joystick* joystick = MakeJoystick();
    joystick->snapX = true;
    joystick->snapY = true;
    // Close to the vertical only the vertical axis snaps, near the diagonal both do, and close to
    // the horizontal only the horizontal one. The drag is half a radius long, but snapped axes
    // give a full 1 or -1.
    for (const Case c : {Case{10.0f, 0.0f, 1.0f}, Case{45.0f, 1.0f, 1.0f}, Case{-45.0f, -1.0f, 1.0f},
                         Case{80.0f, 1.0f, 0.0f}, Case{170.0f, 0.0f, -1.0f}}) {
        const float radians = c.degrees * 3.14159265f / 180.0f;
        // Sine goes to x and cosine to y because the angle is measured from straight up, positive
        // to the right.
        Drag(*joystick, {0.5f * std::sin(radians), 0.5f * std::cos(radians)});
        EXPECT_FLOAT_EQ(joystick->Horizontal(), c.horizontal) << c.degrees;
        EXPECT_FLOAT_EQ(joystick->Vertical(), c.vertical) << c.degrees;
    }
    joystick->axisOptions = AxisOptions::Horizontal;
    // This drag lies about 11 degrees from straight up, where snapping both axes would give no
    // horizontal part. With the horizontal axis alone, that angle no longer matters.
    Drag(*joystick, {0.1f, 0.5f});
    EXPECT_FLOAT_EQ(joystick->Horizontal(), 1.0f);
}

TEST_F(JoystickTest, ABackgroundWithoutASizeGivesNoInput) {
    Joystick* joystick = MakeJoystick(0.0f);
    // The offset is added in pixels, since one given in radii would be multiplied by a radius of
    // zero. Dividing by that radius must not let an infinity or NaN into the input.
    engine::PointerEventData e = Event(At(*joystick, {}) + Vector2(30.0f, 10.0f));
    joystick->OnPointerDown(e);
    EXPECT_EQ(joystick->Direction(), Vector2::Zero());
    EXPECT_EQ(joystick->handle->AnchoredPosition(), Vector2::Zero());
    driver.Step();
    EXPECT_EQ(joystick->SmoothDirection(), Vector2::Zero());
}

TEST_F(JoystickTest, TheSmoothedDirectionFollowsAndANaNBecomesZero) {
    Joystick* joystick = MakeJoystick();
    Drag(*joystick, {0.6f, 0.0f});
    driver.Step();
    const float first = joystick->SmoothDirection().x;
    // After one frame the value has left zero but not reached 0.6, which shows that it is smoothed
    // and not copied.
    EXPECT_GT(first, 0.0f);
    EXPECT_LT(first, 0.6f);
    driver.Run(30);
    EXPECT_NEAR(joystick->SmoothDirection().x, 0.6f, 1e-3f);

    // A NaN factor spoils the output of the smoothing; readers must get zero in its place.
    joystick->sensitivity = std::numeric_limits<float>::quiet_NaN();
    driver.Step();
    EXPECT_EQ(joystick->SmoothDirection(), Vector2::Zero());
    // The smoothing recovers once the output is a number again.
    joystick->sensitivity = 1.0f;
    // The joystick is still held at 0.6. The value can only climb back if the NaN was not kept as
    // the starting point for the next frame.
    driver.Run(30);
    EXPECT_NEAR(joystick->SmoothDirection().x, 0.6f, 1e-3f);
}

TEST_F(JoystickTest, ShowingPopsTheHandleObjectInAThirdOfASecond) {
    Joystick* joystick = MakeJoystick();
    // The handle object is hidden after the first frame until it is asked for.
    EXPECT_FALSE(handleObject->ActiveSelf());
    joystick->SetVisibility(true);
    EXPECT_TRUE(joystick->Visibility());
    EXPECT_TRUE(handleObject->ActiveSelf());
    EXPECT_FLOAT_EQ(handleObject->GetTransform()->LocalScale().x, 0.0f);
    float largest = 0.0f;
    // The largest scale is tracked over the frames because the overshoot lies in the middle of the
    // animation and would be missed by looking at the end alone.
    for (int frame = 0; frame < 14; ++frame) { // 0.28 s
        driver.Step();
        largest = std::max(largest, handleObject->GetTransform()->LocalScale().x);
    }
    EXPECT_GT(largest, 1.0f); // out-back overshoots
    // Sixteen frames, or 0.32 s, have now passed, and the scale must rest at exactly 1.
    driver.Run(2);
    EXPECT_FLOAT_EQ(handleObject->GetTransform()->LocalScale().x, 1.0f);
    joystick->SetVisibility(false);
    EXPECT_FALSE(handleObject->ActiveSelf());
}

TEST_F(JoystickTest, TheDynamicBaseJumpsToTheFingerFollowsItAndReturns) {
    auto* joystick = MakeJoystick<DynamicJoystick>();
    // Kept for the end of the test, where the release must put the base back to this very
    // position.
    const engine::Vector3 authored = joystick->background->LocalPosition();
    const Vector2 before = joystick->background->AnchoredPosition();

    // Down 150 pixels to the right of the base: the base moves under the finger.
    engine::PointerEventData down = Event(At(*joystick, {1.5f, 0.0f}));
    joystick->OnPointerDown(down);
    EXPECT_NEAR(joystick->background->AnchoredPosition().x, before.x + 150.0f, 1e-3f);
    EXPECT_NEAR(joystick->background->AnchoredPosition().y, before.y, 1e-3f);
    EXPECT_EQ(joystick->Direction(), Vector2::Zero());

    // 1.5 radii away with a threshold of 1: the base follows by half a radius.
    const Vector2 placed = joystick->background->AnchoredPosition();
    // The finger is 150 pixels above the base, which allows 100, so the base moves up by the
    // remaining 50 and the input stays at full length.
    Drag(*joystick, {0.0f, 1.5f});
    EXPECT_NEAR(joystick->background->AnchoredPosition().y, placed.y + 50.0f, 1e-3f);
    EXPECT_NEAR(joystick->Vertical(), 1.0f, 1e-5f);

    engine::PointerEventData up = Event({});
    joystick->OnPointerUp(up);
    EXPECT_EQ(joystick->background->LocalPosition(), authored);
    EXPECT_EQ(joystick->Direction(), Vector2::Zero());
}

TEST_F(JoystickTest, TheNavigationMarkerShowsOnlyWhileDeflected) {
    FakeGameLevelManager level;
    Joystick* joystick = MakeJoystick();
    level.joystick = joystick;
    engine::SceneObject* marker = engine::SceneObject::Create("Marker");
    auto* navigation = engine::SceneObject::Create("Navigation")->AddComponent<NavigationTargetController>();
    navigation->targetIcon = marker->GetTransform();
    driver.Step();
    // Without any deflection the marker is hidden, though it was created active.
    EXPECT_FALSE(marker->ActiveSelf());

    Drag(*joystick, {-0.3f, 0.5f});
    driver.Run(40); // the smoothed direction has settled on the direction
    EXPECT_TRUE(marker->ActiveSelf());
    const engine::Vector3 placed = marker->GetTransform()->LocalPosition();
    // The marker stands 300 units out per unit of direction: -0.3 * 300 = -90 and 0.5 * 300 = 150.
    // The wide tolerance allows for the small remainder that smoothing leaves.
    EXPECT_NEAR(placed.x, -90.0f, 0.05f);
    EXPECT_NEAR(placed.y, 150.0f, 0.05f);
    EXPECT_FLOAT_EQ(placed.z, 0.0f);

    engine::PointerEventData up = Event({});
    joystick->OnPointerUp(up);
    // One frame after the release is enough for the marker to go.
    driver.Step();
    EXPECT_FALSE(marker->ActiveSelf());
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
