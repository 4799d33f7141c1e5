/*
 * Drives the input state by injecting events and stepping frames, then checks what the getters
 * report. Key, mouse and touch events are queued by the Inject calls and show up in the getters
 * after the next driver.Step(), which also ends one-frame states such as down and up. Named axes
 * differ, as they can be read back without a step. Bad events throw at the Inject call itself, and
 * World::Reset() drops both queued and current input.
 */
#include "engine/input/Input.h"

#include "tests/engine/EngineTest.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine::test {
namespace QUARNIS_FILE_SCOPE {

using ::testing::ElementsAre;

class InputTest : public EngineTest {
protected:
    // What a behaviour reads of Escape in each Update.
    void WatchEscape() {
        Recorder* reader = AddRecorder(SceneObject::Create("Reader"), "reader");
        // Reads inside Update, because down and up last a single frame and have to be visible to
        // behaviours while that frame runs.
        reader->onUpdate = [this] {
            // The parts are joined in a fixed order with trailing spaces, so a press and release
            // in one frame gives "down up" and an idle frame gives an empty string.
            seen.push_back(std::string(Input::GetKeyDown(KeyCode::Escape) ? "down " : "") +
                           (Input::GetKey(KeyCode::Escape) ? "held " : "") +
                           (Input::GetKeyUp(KeyCode::Escape) ? "up" : ""));
        };
        driver.Step(); // Start
        // Drops what the starting frame recorded, so that seen[0] belongs to the first frame after
        // the test's own injections.
        seen.clear();
    }

    std::vector<std::string> seen;
};

TEST_F(InputTest, APressAndReleaseInOneFrameAreBothSeenInThatFrameOnly) {
    WatchEscape();
    Input::InjectKey(KeyCode::Escape, true);
    Input::InjectKey(KeyCode::Escape, false);
    driver.Step();
    driver.Step();
    // There is no "held" part, since the key is already up again when the frame reads it, yet
    // neither edge is lost.
    EXPECT_THAT(seen, ElementsAre("down up", ""));
}

TEST_F(InputTest, AKeyHeldAcrossFramesIsDownOnceThenHeldThenUp) {
    WatchEscape();
    Input::InjectKey(KeyCode::Escape, true);
    driver.Run(3);
    Input::InjectKey(KeyCode::Escape, false);
    driver.Run(2);
    // Three frames with the key down give one "down held " and two "held "; the release gives "up"
    // for one frame and nothing after it.
    EXPECT_THAT(seen, ElementsAre("down held ", "held ", "held ", "up", ""));
    EXPECT_FALSE(Input::GetKey(KeyCode::Space));
}

TEST_F(InputTest, FingersAreLatchedWithPhasesDeltasAndPressPositions) {
    Input::InjectTouch(3, TouchPhase::Began, {10, 10});
    // A move in the frame of the press updates the position but leaves the phase at Began. The
    // delta counts from the press: (12, 10) - (10, 10) = (2, 0).
    Input::InjectTouch(3, TouchPhase::Moved, {12, 10});
    Input::InjectTouch(7, TouchPhase::Began, {100, 100});
    driver.Step();
    // ASSERT stops the test here, because GetTouch throws for an index past the count.
    ASSERT_EQ(Input::TouchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 3);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(12, 10));
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(2, 0));
    EXPECT_EQ(Input::GetTouch(0).pressPosition, Vector2(10, 10));

    Input::InjectTouch(7, TouchPhase::Moved, {90, 120});
    Input::InjectTouch(3, TouchPhase::Ended, {12, 10});
    driver.Step();
    // A finger that was lifted still counts for the frame of its release, and keeps its index
    // there.
    ASSERT_EQ(Input::TouchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(Input::GetTouch(0).releasedThisFrame);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Moved);
    // Measured from the last latched position: (90, 120) - (100, 100) = (-10, 20).
    EXPECT_EQ(Input::GetTouch(1).deltaPosition, Vector2(-10, 20));

    driver.Step();
    ASSERT_EQ(Input::TouchCount(), 1);
    // Finger 3 is gone, so finger 7 moves from index 1 to index 0. An index holds for one frame
    // only; fingerId is what follows a finger.
    EXPECT_EQ(Input::GetTouch(0).fingerId, 7);
    // No event came for this finger, and Stationary is what a frame without news reports.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_THROW(Input::GetTouch(1), std::out_of_range);

    // Down and up in one frame: seen once, as both.
    Input::InjectTouch(1, TouchPhase::Began, {5, 5});
    Input::InjectTouch(1, TouchPhase::Ended, {5, 5});
    driver.Step();
    // Finger 7 is still down at index 0, which puts the short tap at index 1.
    ASSERT_EQ(Input::TouchCount(), 2);
    EXPECT_TRUE(Input::GetTouch(1).pressedThisFrame);
    EXPECT_TRUE(Input::GetTouch(1).releasedThisFrame);
    // Ended replaces Began, unlike Moved, so the press can only be told from pressedThisFrame.
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Ended);
}

TEST_F(InputTest, TheMouseButtonsShareOnePositionAndKeepWhereTheyWentDown) {
    EXPECT_FALSE(Input::MousePresent());
    Input::InjectMouseMove({10, 20});
    Input::InjectMouseButton(0, true);
    // Moves the pointer after the press, to tell the press position (10, 20) from the current one
    // (30, 20).
    Input::InjectMouseMove({30, 20});
    driver.Step();
    EXPECT_TRUE(Input::MousePresent());
    EXPECT_EQ(Input::MousePosition(), Vector3(30, 20, 0));
    // Covers the whole frame from the starting position (0, 0), not just the part after the press.
    EXPECT_EQ(Input::MouseDelta(), Vector2(30, 20));
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::MousePressPosition(0), Vector2(10, 20));
    EXPECT_FALSE(Input::GetMouseButton(1));

    Input::InjectMouseButton(0, false);
    driver.Step();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::MouseDelta(), Vector2(0, 0));
    // Valid button numbers are 0 to 2, and reading outside them throws just as injecting does.
    EXPECT_THROW(Input::GetMouseButton(3), std::invalid_argument);
}

TEST_F(InputTest, BadInjectionsAreRefusedAndChangeNothing) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // Gives the refused events something to damage: a mouse position, a finger that is down and a
    // held key, all latched by the step.
    Input::InjectMouseMove({4, 5});
    Input::InjectTouch(0, TouchPhase::Began, {1, 1});
    Input::InjectKey(KeyCode::Space, true);
    driver.Step();

    const std::vector<std::pair<std::string, std::function<void()>>> refused = {
        {"NaN mouse x",
         [&] {
             Input::InjectMouseMove({nan, 0});
         }},
        {"infinite mouse y",
         [&] {
             Input::InjectMouseMove({0, inf});
         }},
        {"NaN touch",
         [&] {
             // Finger 0 is down, so a move of it is allowed and the position is the sole reason to
             // refuse.
             Input::InjectTouch(0, TouchPhase::Moved, {nan, nan});
         }},
        {"NaN new finger",
         [&] {
             Input::InjectTouch(5, TouchPhase::Began, {0, nan});
         }},
        {"mouse button 3", [] { Input::InjectMouseButton(3, true); }},
        {"release of a button that is up", [] { Input::InjectMouseButton(1, false); }},
        {"second press of a key", [] { Input::InjectKey(KeyCode::Space, true); }},
        {"release of a key that is up", [] { Input::InjectKey(KeyCode::Escape, false); }},
        {"not a key", [] { Input::InjectKey(static_cast<KeyCode>(1234), true); }},
        {"finger already down",
         [] {
             Input::InjectTouch(0, TouchPhase::Began, {2, 2});
         }},
        {"move of a finger that is up",
         [] {
             Input::InjectTouch(9, TouchPhase::Moved, {2, 2});
         }},
        {"stationary",
         [] {
             // Stationary is worked out from the lack of events and cannot be injected.
             Input::InjectTouch(0, TouchPhase::Stationary, {2, 2});
         }},
    };
    for (const auto& [name, inject] : refused) {
        SCOPED_TRACE(name);
        EXPECT_THROW(inject(), std::invalid_argument);
    }
    // Latches whatever a refused call might have left in the queue, so that it would show in the
    // checks below.
    driver.Step();
    EXPECT_EQ(Input::MousePosition(), Vector3(4, 5, 0));
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(1, 1));
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_TRUE(Input::GetKey(KeyCode::Space));
    // Space is still held but not down again, so the refused second press left no new edge.
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Space));
    EXPECT_FALSE(Input::GetMouseButton(1));
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
    // What is queued counts: a release queued after a press is fine.
    Input::InjectMouseButton(2, true);
    // No step has run since the press, so only the queue knows that button 2 is down.
    EXPECT_NO_THROW(Input::InjectMouseButton(2, false));
}

TEST_F(InputTest, AWorldResetForgetsTheInput) {
    Input::InjectKey(KeyCode::Escape, true);
    Input::InjectTouch(0, TouchPhase::Began, {1, 1});
    driver.Step();
    // Stays queued, while the key and the finger are already latched; the reset has to clear both
    // kinds.
    Input::InjectMouseMove({3, 3});
    World::Reset();
    scene = Scenes::CreateScene("Test");
    driver.Step();
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
    EXPECT_EQ(Input::TouchCount(), 0);
    EXPECT_FALSE(Input::MousePresent());
    // Nothing is still thought down either.
    EXPECT_NO_THROW(Input::InjectKey(KeyCode::Escape, true));
}

TEST_F(InputTest, NamedAxesReadZeroUntilInjectedAndRefuseWhatIsNotFinite) {
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 0.0f);
    Input::InjectAxis("Horizontal", 0.25f);
    Input::InjectAxis("Horizontal", -0.5f);
    // The last injected value wins; values are neither added up nor held back until a step.
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), -0.5f);
    EXPECT_FLOAT_EQ(Input::GetAxis("Vertical"), 0.0f);
    EXPECT_THROW(Input::InjectAxis("Vertical", std::numeric_limits<float>::quiet_NaN()), std::invalid_argument);
    EXPECT_THROW(Input::InjectAxis("Vertical", std::numeric_limits<float>::infinity()), std::invalid_argument);
    EXPECT_FLOAT_EQ(Input::GetAxis("Vertical"), 0.0f);
    World::Reset();
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 0.0f);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace engine::test
