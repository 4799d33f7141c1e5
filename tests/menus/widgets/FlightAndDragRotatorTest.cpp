/*
 * Checks two time-driven widgets by stepping a headless driver and reading the transform after
 * chosen frames. The position tweener's tests count eighth-second frames, so a flight of 0.5 s
 * takes five steps: one that starts it and four that advance it. Listeners write both signals into
 * a shared log, which shows their order as well as their arrival. The rotator's tests pass pointer
 * events straight to its handlers, then let frames run the inertia and the delayed return.
 */
#include "menus/widgets/DragRotator.h"
#include "menus/widgets/GUIPositionTweener.h"

#include "tests/engine/EngineTest.h"

#include "engine/backends/HeadlessDriver.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using engine::SceneObject;
using engine::Vector3;

class FlightTest : public engine::test::EngineTest {
public:
    FlightTest() {
        // The cast holds because the object is created with a RectTransform as its transform.
        element =
            static_cast<engine::RectTransform*>(SceneObject::CreateWith<engine::RectTransform>("Coin")->GetTransform());
    }
    // Starts a flight from the origin to x = 100 that lasts 0.5 s and adds 0.5 to the scale at its
    // middle. A test that needs a delay or a wait sets it on the returned tweener before the first
    // step.
    GUIPositionTweener* Fly() {
        GUIPositionTweener* tweener = GUIPositionTweener::Tween(element, {100, 0, 0}, 0.5f, 0.5f, 0.0f);
        tweener->SignalOnDestinationReached().AddListener(
            base::signals::Signal<>::Callback::FromLambda([this] { log.push_back("reached"); }));
        tweener->SignalOnFinished().AddListener(
            base::signals::Signal<>::Callback::FromLambda([this] { log.push_back("finished"); }));
        return tweener;
    }

    engine::RectTransform* element = nullptr;
    // Eighth-second frames, so that the flight's quarter-points fall on frames.
    engine::HeadlessDriver frames{0.125f};
    std::vector<std::string> log;
};

TEST_F(FlightTest, TheEasedProgressIsZeroHalfAndOneAtTheStartMiddleAndEnd) {
    EXPECT_FLOAT_EQ(GUIPositionTweener::EasedProgress(0.0f, 0.5f), 0.0f);
    EXPECT_FLOAT_EQ(GUIPositionTweener::EasedProgress(0.25f, 0.5f), 0.5f);
    EXPECT_FLOAT_EQ(GUIPositionTweener::EasedProgress(0.5f, 0.5f), 1.0f);
    EXPECT_LT(GUIPositionTweener::EasedProgress(0.125f, 0.5f), 0.5f);
}

TEST_F(FlightTest, TheElementSwellsAtMidFlightArrivesAtRestAndSignalsInOrderOnUnscaledTime) {
    Fly();
    // Scaled time now stands still, so any movement below has to come from unscaled time.
    engine::Time::SetTimeScale(0);
    frames.Step(); // starts: at rest where it was
    EXPECT_EQ(element->LocalScale(), Vector3(1, 1, 1));
    EXPECT_EQ(element->Position(), Vector3(0, 0, 0));
    frames.Step();
    frames.Step(); // 0.25 s
    EXPECT_FLOAT_EQ(element->LocalScale().x, 1.5f);
    EXPECT_NEAR(element->Position().x, 50.0f, 1e-3f);
    // At 0.375 s the flight is still under way, so neither signal may have fired.
    frames.Step();
    EXPECT_TRUE(log.empty());
    frames.Step(); // 0.5 s: arrived
    EXPECT_EQ(element->Position(), Vector3(100, 0, 0));
    EXPECT_EQ(element->LocalScale(), Vector3(1, 1, 1));
    EXPECT_EQ(log, (std::vector<std::string>{"reached"}));
    // Finishing takes one more frame after arrival, even with no wait set.
    frames.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"reached", "finished"}));
    // The time scale is global. The checks above are EXPECTs, which do not leave the test, so it
    // is restored even when one fails.
    engine::Time::SetTimeScale(1);
}

TEST_F(FlightTest, ADelayWaitsOffScreenAndATargetChangedInFlightBendsTheFlight) {
    GUIPositionTweener* tweener = Fly();
    tweener->Delay = 0.25f;
    frames.Step();
    // The first two steps stand at 0 and 0.125 s of the 0.25 s delay, with the element parked at
    // (2, 2, 0).
    EXPECT_EQ(element->Position(), Vector3(2, 2, 0));
    frames.Step();
    EXPECT_EQ(element->Position(), Vector3(2, 2, 0));
    frames.Step(); // the delay is over: the flight begins from where the element was
    EXPECT_EQ(element->Position(), Vector3(0, 0, 0));
    frames.Step();
    tweener->SetTargetPosInScreenSpace({0, 80, 0});
    // The target changed at 0.125 s. Three of these steps bring the flight to 0.5 s and the fourth
    // lies past the arrival, so the element must rest exactly on the new target with nothing left
    // of x = 100.
    for (int i = 0; i < 4; ++i) frames.Step();
    EXPECT_EQ(element->Position(), Vector3(0, 80, 0));
    EXPECT_EQ(GUIPositionTweener::Tween(nullptr, {}, 1, 1, 0), nullptr);
}

TEST_F(FlightTest, AWaitAfterArrivalHidesTheElementAndDelaysTheFinishedSignal) {
    GUIPositionTweener* tweener = Fly();
    tweener->WaitForSecondsAfterReachingDestination = 0.25f;
    for (int i = 0; i < 5; ++i) frames.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"reached"}));
    // Without a wait this sixth step would send "finished". With 0.25 s, two frames, it hides the
    // element instead and the signal moves to the eighth step.
    frames.Step();
    EXPECT_EQ(element->Position(), Vector3(2, 2, 0));
    frames.Step();
    EXPECT_EQ(log.size(), 1u);
    frames.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"reached", "finished"}));
}

class DragRotatorTest : public engine::test::EngineTest {
public:
    DragRotatorTest() {
        events = SceneObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
        target = SceneObject::Create("Model")->GetTransform();
        SceneObject* handle = SceneObject::Create("Handle");
        // The handle stays inactive until the target is set, so the rotator does not become active
        // without one.
        handle->SetActive(false);
        rotator = handle->AddComponent<DragRotator>();
        rotator->target = target;
        handle->SetActive(true);
    }
    // Begins a drag and moves it once by dx pixels, without ending it. Release() has to follow for
    // the inertia and the return to start.
    void Drag(float dx) {
        engine::PointerEventData data(events);
        rotator->OnBeginDrag(data);
        data.SetDelta({dx, 0});
        rotator->OnDrag(data);
    }
    void Release() {
        engine::PointerEventData data(events);
        rotator->OnEndDrag(data);
    }
    float Yaw() const { return target->LocalEulerAngles().y; }

    engine::EventSystem* events = nullptr;
    engine::Transform* target = nullptr;
    DragRotator* rotator = nullptr;
};

TEST_F(DragRotatorTest, ADragTurnsTheTargetAgainstThePointerBySensitivityDegreesAPixel) {
    Drag(100);
    // 100 pixels at half a degree each turn the target by -50 degrees, which reads as 360 - 50 =
    // 310.
    EXPECT_NEAR(Yaw(), 310.0f, 1e-3f);
    EXPECT_FLOAT_EQ(rotator->RotationVelocity(), 50.0f);
}

TEST_F(DragRotatorTest, LetGoItSpinsOnSlowingDownAndTurnsBackAfterTwoSecondsInOne) {
    Drag(100);
    Release();
    std::vector<float> speeds;
    for (int i = 0; i < 5; ++i) {
        driver.Step();
        speeds.push_back(rotator->RotationVelocity());
    }
    // Starts at 1 because each speed is compared with the one before it.
    for (std::size_t i = 1; i < speeds.size(); ++i) EXPECT_LT(speeds[i], speeds[i - 1]);
    EXPECT_GT(speeds.back(), 0.0f);
    EXPECT_FLOAT_EQ(rotator->RotateBackTweener().Delay(), 2.0f);
    EXPECT_FLOAT_EQ(rotator->RotateBackTweener().Duration(), 1.0f);
    for (int i = 0; i < 200; ++i) driver.Step();
    // A yaw just below zero reads as nearly 360, so the distance to rest is the smaller way round:
    // 359.95 counts as 0.05.
    const float yaw = Yaw();
    // Back at rest, but for the last of the inertia, which runs on beside the return.
    EXPECT_LT(std::min(yaw, 360.0f - yaw), 0.1f) << yaw;
}

TEST_F(DragRotatorTest, ANewDragKillsTheReturn) {
    Drag(40);
    Release();
    // The return counts as active from the release on, while its delay is still running.
    EXPECT_TRUE(rotator->RotateBackTweener().IsActive());
    for (int i = 0; i < 20; ++i) driver.Step();
    // The touch alone, before any move, stops the return.
    engine::PointerEventData touch(events);
    rotator->OnBeginDrag(touch);
    EXPECT_FALSE(rotator->RotateBackTweener().IsActive());
    Drag(10);
    const float yaw = Yaw();
    for (int i = 0; i < 200; ++i) driver.Step();
    // This drag is not released, so neither inertia nor a return may move the target during the
    // 200 frames.
    EXPECT_NEAR(Yaw(), yaw, 1e-3f);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
