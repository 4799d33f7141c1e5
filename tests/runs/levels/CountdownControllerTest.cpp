/*
 * Drives a countdown frame by frame and checks what a player would see and hear: the numbers,
 * their tick sounds, the scale punch, the fades and the single callback at zero. A test normally
 * shows the root view first, starts the countdown with a bound callback, then steps time with
 * Frames. After each step Look compares the display and the played sounds with what it saw before
 * and appends the changes to the log. Time therefore has to pass through Frames, or be followed by
 * Look, for the log to be complete.
 */
#include "runs/levels/CountdownController.h"

#include "persistence/audio/SoundModel.h"

#include "view/behaviours/ParentViewBehaviour.h"

#include "core/services/DefaultGame.h"

#include "engine/audio/SoundMiddleware.h"
#include "engine/core/ConstructionBatch.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "tests/engine/EngineTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

// A countdown with a display and a punched child under a shown root view, in frames of an eighth of a
// second; the log holds each number shown, with a "tick" before it for each tick sound.
class CountdownControllerTest : public engine::test::EngineTest {
protected:
    CountdownControllerTest() {
        // An eighth of a second is exact in binary, so eight frames add up to exactly one second
        // and the tests can expect a number to change on a given frame.
        driver.SetFrameTime(0.125f);
        engine::SceneObject::Create("Game")->AddComponent<DefaultGame>();
        // Stays in scope until the constructor returns, so the sound name, the display and the
        // scaled transform are all assigned while the batch is open.
        engine::ConstructionBatch batch;
        engine::SceneObject::Create("Sounds")->AddComponent<SoundModel>()->TimeTick = "Tick";
        root = engine::SceneObject::Create("Root")->AddComponent<ParentViewBehaviour>();
        engine::SceneObject* object = engine::SceneObject::Create("Countdown");
        object->GetTransform()->SetParent(root->GetTransform(), false);
        countdown = object->AddComponent<CountdownController>();
        display = object->AddComponent<engine::Text>();
        countdown->_countdownDisplay = display;
        engine::SceneObject* number = engine::SceneObject::Create("Number");
        number->GetTransform()->SetParent(object->GetTransform(), false);
        countdown->_scaleAnim = number->GetTransform();
    }

    void Expired() { ++expiries; }
    CountdownController::Callback OnExpired() {
        return CountdownController::Callback::Bind(this, &CountdownControllerTest::Expired);
    }

    // Records each change of the display, and each tick played since the last look.
    void Look() {
        // Sounds are read before the text, which puts "tick" ahead of its number even when both
        // come in the same frame. The index only moves forward, so no sound is logged twice.
        const auto& sounds = engine::SoundMiddleware::PlayedSounds();
        for (; seenSounds < sounds.size(); ++seenSounds)
            if (sounds[seenSounds].group == "Tick") log.push_back("tick");
        if (display->GetText() != lastShown) log.push_back(lastShown = display->GetText());
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            driver.Step();
            Look();
        }
    }
    float Scale() const { return countdown->_scaleAnim->LocalScale().x; }

    ParentViewBehaviour* root = nullptr;
    CountdownController* countdown = nullptr;
    engine::Text* display = nullptr;
    int expiries = 0;
    std::vector<std::string> log;
    std::string lastShown;
    std::size_t seenSounds = 0;
};

TEST_F(CountdownControllerTest, ThreeSecondsShowEachWholeSecondWithATickAndCallBackOnceAtZero) {
    root->OnShowView(nullptr);
    countdown->StartCountdown(3, OnExpired());
    // Looks before any frame has run: the first number and its tick come from StartCountdown
    // itself.
    Look();
    EXPECT_EQ(log, (std::vector<std::string>{"tick", "3"}));
    EXPECT_TRUE(countdown->IsRunning());

    Frames(8);
    EXPECT_EQ(log.back(), "2");
    Frames(16);
    EXPECT_EQ(log, (std::vector<std::string>{"tick", "3", "tick", "2", "tick", "1", "tick", "0"}));
    EXPECT_EQ(expiries, 1);
    EXPECT_FALSE(countdown->IsRunning());
    EXPECT_FLOAT_EQ(countdown->RemainingTime(), 0.0f);
    // Two more seconds after expiry must add no callback, number or tick; the log keeps its four
    // pairs.
    Frames(16);
    EXPECT_EQ(expiries, 1);
    EXPECT_EQ(log.size(), 8u);
}

TEST_F(CountdownControllerTest, EachNewNumberPunchesTheScaleToOnePointTwoAndBackInAThirdOfASecond) {
    root->OnShowView(nullptr);
    countdown->StartCountdown(2, OnExpired());
    // Steps of 0.15 seconds replace the usual frame: the first lands on the peak of 1.2, the
    // second on the return to 1.0.
    driver.Step(0.15f);
    EXPECT_NEAR(Scale(), 1.2f, 1e-4f);
    driver.Step(0.15f);
    EXPECT_NEAR(Scale(), 1.0f, 1e-4f);
}

TEST_F(CountdownControllerTest, ItCountsRealTimeAtTimeScaleZero) {
    root->OnShowView(nullptr);
    engine::Time::SetTimeScale(0.0f);
    countdown->StartCountdown(1, OnExpired());
    Frames(8);
    EXPECT_EQ(expiries, 1);
    // The time scale is set through a static call and not on the countdown, so it is put back
    // before the test ends.
    engine::Time::SetTimeScale(1.0f);
}

TEST_F(CountdownControllerTest, StoppingHidesItWithoutCallingBack) {
    root->OnShowView(nullptr);
    countdown->StartCountdown(3, OnExpired());
    Frames(4);
    countdown->StopCountdown();
    EXPECT_FALSE(countdown->GetSceneObject()->ActiveSelf());
    EXPECT_FALSE(countdown->IsRunning());
    // Forty frames are five seconds, well past the 2.5 that were left when the countdown was
    // stopped.
    Frames(40);
    EXPECT_EQ(expiries, 0);
}

TEST_F(CountdownControllerTest, AHiddenViewHoldsTheCountUnlessToldToRunHidden) {
    // The root view is not shown here, so two seconds of frames leave the full second remaining.
    // Once the flag is cleared, it still takes eight frames to expire: hidden time is not made up.
    countdown->StartCountdown(1, OnExpired());
    Frames(16);
    EXPECT_EQ(expiries, 0);
    EXPECT_FLOAT_EQ(countdown->RemainingTime(), 1.0f);
    countdown->_pauseWhenHidden = false;
    Frames(8);
    EXPECT_EQ(expiries, 1);
}

TEST_F(CountdownControllerTest, ACallbackThatStartsTheNextCountdownKeepsIt) {
    root->OnShowView(nullptr);
    int restarts = 0;
    CountdownController* timer = countdown;
    // The callback starts a new countdown from inside the expiry of the old one. Any clearing of
    // the running state after the callback returns would wipe out the new count.
    auto again = CountdownController::Callback::FromLambda([&restarts, timer, this] {
        ++restarts;
        timer->StartCountdown(1, OnExpired());
    });
    countdown->StartCountdown(1, again);
    Frames(8);
    EXPECT_EQ(restarts, 1);
    EXPECT_TRUE(countdown->IsRunning());
    Frames(8);
    EXPECT_EQ(expiries, 1);
}

TEST_F(CountdownControllerTest, AFadingCountdownWaitsForItsFadeInAndFadesOutHalfASecondAfterExpiry) {
    root->OnShowView(nullptr);
    auto* group = countdown->GetSceneObject()->AddComponent<engine::CanvasGroup>();
    group->SetAlpha(0.0f);
    countdown->_fadeOnStartAndEnd = true;
    countdown->_fadeGroup = group;
    countdown->_fadeTime = 0.25f;

    countdown->StartCountdown(1, OnExpired());
    // Two frames make up the fade time of 0.25 seconds; the count starts only after them.
    Frames(2);
    EXPECT_FLOAT_EQ(group->Alpha(), 1.0f);
    EXPECT_FLOAT_EQ(countdown->RemainingTime(), 1.0f) << "no counting while the fade plays";
    Frames(8);
    EXPECT_EQ(expiries, 1);
    EXPECT_TRUE(countdown->GetSceneObject()->ActiveSelf());
    // The fade-out made in the expiring frame already counts that frame.
    Frames(3);
    // The expiring frame and these three make the half second of waiting. The next two frames are
    // the 0.25 second fade, after which the object is switched off.
    EXPECT_FLOAT_EQ(group->Alpha(), 1.0f) << "it stays visible half a second";
    Frames(2);
    EXPECT_FLOAT_EQ(group->Alpha(), 0.0f);
    EXPECT_FALSE(countdown->GetSceneObject()->ActiveSelf());
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
