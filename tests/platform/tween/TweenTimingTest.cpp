/*
 * Pins down when tweens move: in which pass of a frame, by how much time and in what order with
 * their callbacks. The frame driver supplies the time, in frames of 0.02 s or in hand-sized steps,
 * and small behaviours make or read values at a known point of the frame. Linear eases turn
 * elapsed time straight into the expected value. Settings that make no sense are checked last.
 */
#include "TweenTest.h"

#include "engine/core/ScriptBehaviour.h"
#include "engine/core/Time.h"

namespace platform::tween::test {
namespace QUARNIS_FILE_SCOPE {

TEST_F(TweenTest, DelayedTweenReadsItsStartAfterTheDelayAndEndsOnTime) {
    int starts = 0, completes = 0;
    float startValue = -1.0f;
    FloatTo(10.0f, 0.6f)
        .SetDelay(0.4f)
        .SetEase(Ease::Linear)
        .OnStart([&] {
            ++starts;
            startValue = value;
        })
        .OnComplete([&] { ++completes; });
    Frames(10); // 0.2 s: the value moves on its own meanwhile
    // Written by hand while the delay runs. A start read when the tween was made would be 0 and
    // give 5 at the half-way check, not 7.
    value = 4.0f;
    Frames(9); // 0.38 s
    EXPECT_EQ(starts, 0);
    EXPECT_FLOAT_EQ(value, 4.0f);
    Frames(1); // 0.4 s
    EXPECT_EQ(starts, 1);
    EXPECT_FLOAT_EQ(startValue, 4.0f);
    Frames(15); // 0.7 s: half way from 4 to 10
    EXPECT_NEAR(value, 7.0f, 1e-4);
    // 49 frames in all, one short of 0.4 + 0.6 s; the next one must complete it, with no extra
    // frame from adding up rounded times.
    Frames(14); // 0.98 s
    EXPECT_LT(value, 10.0f);
    EXPECT_EQ(completes, 0);
    Frames(1); // 1.0 s
    EXPECT_FLOAT_EQ(value, 10.0f);
    Frames(10);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(Tweens::ActiveCount(), 0u);
}

TEST_F(TweenTest, CallbacksOfOneUpdateRunInTheDecidedOrder) {
    float seen = -1.0f;
    FloatTo(1.0f, 0.02f)
        .SetLoops(2)
        .OnStart(Note("start"))
        .OnUpdate([&] {
            seen = value;
            log.push_back("update");
        })
        .OnStepComplete(Note("step"))
        .OnComplete(Note("complete"))
        .OnKill(Note("kill"));
    Frames(1); // the first loop ends exactly
    Frames(1); // the second and last
    // "complete" and "kill" follow the step of the last loop only. "start" comes once, before the
    // first update.
    EXPECT_EQ(log, (EventLog{"start", "update", "step", "update", "step", "complete", "kill"}));
    EXPECT_FLOAT_EQ(seen, 1.0f); // the setter ran before the update callback
}

// A behaviour that makes a tween in its Update, before the frame's tween pass.
class MakesATween : public engine::ScriptBehaviour {
public:
    std::function<void()> make;

protected:
    void Update() override {
        if (make) make();
        // Clears the function after one call; without this a new tween would be made in each later
        // frame.
        make = nullptr;
    }
};

TEST_F(TweenTest, TweenMadeBeforeThePassIsAdvancedInItWithTheWholeFrame) {
    auto* maker = engine::SceneObject::Create("maker")->AddComponent<MakesATween>();
    // Lets the behaviour start first, while there is nothing to make, so that the next frame
    // surely runs its Update.
    Frames(1); // started
    maker->make = [this] { FloatTo(1.0f, 0.1f).SetEase(Ease::Linear); };
    Frames(1);
    // One whole frame, 0.02 of 0.1 s, although the tween was made in the middle of that frame.
    EXPECT_NEAR(value, 0.2f, 1e-5);
}

TEST_F(TweenTest, TweenMadeInACallbackDuringThePassWaitsForTheNextPass) {
    float other = 0.0f;
    FloatTo(1.0f, 0.02f).OnComplete([&other] {
        Tweens::To<float>([&other] { return other; }, [&other](float v) { other = v; }, 1.0f, 0.1f)
            .SetEase(Ease::Linear);
    });
    Frames(1);
    EXPECT_FLOAT_EQ(value, 1.0f);
    // The new tween gets no share of the frame whose pass made it; its first 0.02 s come with the
    // next.
    EXPECT_FLOAT_EQ(other, 0.0f);
    Frames(1);
    EXPECT_NEAR(other, 0.2f, 1e-5);
}

TEST_F(TweenTest, TimeScalesAndIndependence) {
    struct Case {
        float engineScale;
        float tweenScale;
        bool independent;
        int framesToEnd; // of 0.02 s for a 0.2 s tween; -1: never moves
    };
    // Frames to the end are 0.2 / (0.02 * scale). The engine's scale counts unless the tween is
    // independent; the tween's own counts in both cases: 0.5 and 1 give 20 frames, while 0.5 and 2
    // give 5 when independent.
    const Case cases[] = {
        {1.0f, 1.0f, false, 10}, {1.0f, 2.0f, false, 5}, {0.5f, 1.0f, false, 20},
        {0.0f, 1.0f, false, -1}, {0.0f, 1.0f, true, 10}, {0.5f, 2.0f, true, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.engineScale << " " << c.tweenScale << " " << c.independent);
        engine::Time::SetTimeScale(c.engineScale);
        value = 0.0f;
        Tween t = FloatTo(1.0f, 0.2f).SetTimeScale(c.tweenScale).SetUpdate(UpdateKind::Normal, c.independent);
        if (c.framesToEnd < 0) {
            Frames(30);
            EXPECT_FLOAT_EQ(value, 0.0f);
            // It never finished, so it would go on writing into the value that the next case uses.
            t.Kill();
            continue;
        }
        // Stopping one frame short proves the count exact, neither late nor early.
        Frames(c.framesToEnd - 1);
        EXPECT_LT(value, 1.0f);
        Frames(1);
        EXPECT_FLOAT_EQ(value, 1.0f);
        EXPECT_FALSE(t.IsActive());
    }
}

TEST_F(TweenTest, FixedTweensMoveOnlyInFixedStepsAndManualOnesOnlyByHand) {
    float fixedValue = 0.0f;
    Tweens::To<float>([&] { return fixedValue; }, [&](float v) { fixedValue = v; }, 1.0f, 1.0f)
        .SetEase(Ease::Linear)
        .SetUpdate(UpdateKind::Fixed);
    Tween manual = FloatTo(1.0f, 1.0f).SetEase(Ease::Linear).SetUpdate(UpdateKind::Manual);

    driver.Step(0.01f); // no fixed step is due yet
    EXPECT_FLOAT_EQ(fixedValue, 0.0f);
    driver.Step(0.01f); // one fixed step of 0.02 s
    EXPECT_NEAR(fixedValue, 0.02f, 1e-5);
    // 0.07 s in all holds three steps of 0.02 s; the last 0.01 s waits for a later frame.
    driver.Step(0.05f); // two more
    EXPECT_NEAR(fixedValue, 0.06f, 1e-5);
    EXPECT_FLOAT_EQ(value, 0.0f);

    // Moves the manual tween alone; the fixed one keeps its value.
    Tweens::ManualUpdate(0.25f, 0.25f);
    EXPECT_NEAR(value, 0.25f, 1e-5);
    EXPECT_NEAR(fixedValue, 0.06f, 1e-5);
    EXPECT_TRUE(manual.IsPlaying());
}

TEST_F(TweenTest, LateTweensRunAfterLateUpdate) {
    class ReadsInLateUpdate : public engine::ScriptBehaviour {
    public:
        float* source = nullptr;
        float seen = -1.0f;

    protected:
        void LateUpdate() override { seen = *source; }
    };
    auto* reader = engine::SceneObject::Create("reader")->AddComponent<ReadsInLateUpdate>();
    reader->source = &value;
    // The reader has to be started before the frame under test, or its LateUpdate might not run in
    // it.
    Frames(1);
    FloatTo(1.0f, 1.0f).SetEase(Ease::Linear).SetUpdate(UpdateKind::Late);
    Frames(1);
    EXPECT_FLOAT_EQ(reader->seen, 0.0f); // LateUpdate saw the value before the late pass
    EXPECT_NEAR(value, 0.02f, 1e-5);
}

// The exception comes out of the call that sets the bad value, so it never reaches a frame. An
// ease outside the known ones gives out_of_range, the others invalid_argument. The braces in the
// second call stand for an empty getter.
TEST_F(TweenTest, BadSettingsAreRefused) {
    EXPECT_THROW(FloatTo(1.0f, -1.0f), std::invalid_argument);
    EXPECT_THROW(Tweens::To<float>(
                     {}, [](float) {}, 1.0f, 1.0f),
                 std::invalid_argument);
    Tween t = FloatTo(1.0f, 1.0f);
    EXPECT_THROW(t.SetDelay(-0.1f), std::invalid_argument);
    EXPECT_THROW(t.SetTimeScale(std::numeric_limits<float>::quiet_NaN()), std::invalid_argument);
    EXPECT_THROW(t.SetEase(static_cast<Ease>(40)), std::out_of_range);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace platform::tween::test
