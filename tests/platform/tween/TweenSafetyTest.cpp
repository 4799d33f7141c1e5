/*
 * Puts tweens through what could break a running update: targets destroyed under them, callbacks
 * that throw, and callbacks that make, kill or replace tweens while the pass is on. The checks
 * look at the tween that was hit and also at its neighbours, which must go on as if nothing had
 * happened. The last test holds on to a handle after its tween is dead.
 */
#include "TweenTest.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"

#include <stdexcept>

namespace platform::tween::test {
namespace QUARNIS_FILE_SCOPE {

TEST_F(TweenTest, ATweenWhoseTargetIsDestroyedNeverCallsItsSetterAgain) {
    engine::SceneObject* object = engine::SceneObject::Create("moved");
    engine::Transform* transform = object->GetTransform();
    int sets = 0;
    Tween t = Tweens::To<engine::Vector3>([transform] { return transform->LocalPosition(); },
                                          [transform, &sets](engine::Vector3 v) {
                                              // Counts before the write, so an unwanted call would
                                              // show in the number as well.
                                              ++sets;
                                              transform->SetLocalPosition(v); // freed memory once destroyed
                                          },
                                          engine::Vector3{1, 0, 0}, 1.0f)
                  .SetTarget(object)
                  .OnKill(Note("kill"));
    // A sequence child with the same target, beside another that goes on.
    Sequence s = Tweens::NewSequence();
    // This setter holds the same raw transform. Being nested, the tween is updated through the
    // sequence, so the check for a dead target has to work on that path too.
    s.Append(Tweens::To<float>([transform] { return transform->LocalScale().x; },
                               [transform](float x) {
                                   transform->SetLocalScale({x, x, x});
                               },
                               2.0f, 1.0f)
                 .SetTarget(object))
        .Join(FloatTo(1.0f, 1.0f).SetEase(Ease::Linear));
    Frames(10);
    const int before = sets;
    engine::Object::DestroyImmediate(object);
    Frames(20);
    EXPECT_EQ(sets, before);
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(log, (EventLog{"kill"}));
    // 10 frames before the destruction and 20 after it are 0.6 s, with no time lost for the joined
    // tween.
    EXPECT_NEAR(value, 0.6f, 1e-4); // the sequence went on without its dead child
}

TEST_F(TweenTest, AnExceptionIsLoggedAndKillsOnlyThatTween) {
    engine::LogCapture logs;
    float other = 0.0f;
    Tween bad = FloatTo(1.0f, 1.0f).OnUpdate([] { throw std::runtime_error("update broke"); }).OnKill(Note("kill"));
    Tween good = Tweens::To<float>([&] { return other; }, [&](float v) { other = v; }, 1.0f, 1.0f);
    Tween badSetter =
        Tweens::To<float>([] { return 0.0f; }, [](float) { throw std::runtime_error("setter broke"); }, 1.0f, 1.0f);
    // One tween throws from its update callback and another from its setter; the one made between
    // them must still move in the same frames.
    Frames(3);
    EXPECT_FALSE(bad.IsActive());
    EXPECT_FALSE(badSetter.IsActive());
    EXPECT_TRUE(good.IsActive());
    EXPECT_GT(other, 0.0f);
    EXPECT_TRUE(logs.Contains("update broke"));
    EXPECT_TRUE(logs.Contains("setter broke"));
    EXPECT_TRUE(log.empty()); // killed without its callbacks
    // Also from a control called by game code.
    Tween throwsOnComplete = FloatTo(1.0f, 1.0f).OnComplete([] { throw std::logic_error("complete broke"); });
    // The exception stays inside the call: if it came out of Complete, it would end this test.
    throwsOnComplete.Complete();
    EXPECT_FALSE(throwsOnComplete.IsActive());
    EXPECT_TRUE(logs.Contains("complete broke"));
}

TEST_F(TweenTest, CallbacksMayMakeAndKillTweensTheirOwnIncluded) {
    Tween second;
    Tween first = FloatTo(1.0f, 0.1f);
    first.OnUpdate([&] {
        // The callback goes on after killing its own tween, so what it captured must stay alive
        // until it returns. "first complete" is never logged.
        first.Kill(); // itself, in the middle of its update
        second = FloatTo(5.0f, 0.1f).OnComplete([&] { second.Kill(true); });
        // Removes the tween toward 5 before it has had an update, so its OnComplete does not run.
        // The one toward 7 is made afterwards and survives; it lasts one frame and ends in the
        // next.
        Tweens::KillAll();
        second = FloatTo(7.0f, 0.02f).OnComplete(Note("second complete"));
    });
    first.OnComplete(Note("first complete"));
    Frames(1);
    EXPECT_FALSE(first.IsActive());
    EXPECT_TRUE(second.IsActive());
    Frames(1);
    EXPECT_FLOAT_EQ(value, 7.0f);
    EXPECT_EQ(log, (EventLog{"second complete"}));
    // A callback that replaces itself keeps the new one.
    int calls = 0;
    Tween t = FloatTo(1.0f, 1.0f);
    t.OnUpdate([&] {
        ++calls;
        t.OnUpdate([&] { calls += 10; });
    });
    Frames(2);
    // 1 from the first callback and 10 from its replacement. Had the old one been kept, the result
    // would be 2.
    EXPECT_EQ(calls, 11);
}

TEST_F(TweenTest, KilledTweensAreReusedAndOldHandlesStayDead) {
    Tween old = FloatTo(1.0f, 1.0f);
    old.Kill();
    Tween fresh = FloatTo(2.0f, 1.0f);
    EXPECT_FALSE(old.IsActive());
    EXPECT_TRUE(fresh.IsActive());
    EXPECT_NE(old, fresh);
    // Must not reach the new tween, even if that took over the old one's record; otherwise the
    // value would jump to 2.
    old.Complete();
    EXPECT_TRUE(fresh.IsPlaying());
    EXPECT_FLOAT_EQ(value, 0.0f);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace platform::tween::test
