/*
 * These tests drive an animator that moves, turns and scales a transform, and check the numbers it
 * leaves there. One group calls the shape and angle formulas directly, while the rest build scene
 * objects, step the engine and read the transform back. Settings and actions must be in place
 * before an object is activated, because activation applies the starting pose and fires the Enable
 * actions. After that the shared or per-channel timing yields a fraction t, the switched-on
 * channels turn t into a pose, and timing events trigger the listed actions. The remaining tests
 * cover views, the hub and templates loaded from fixture data.
 */
#include "visuals/animation/TransformAnimatorUltimate.h"
#include "visuals/animation/TransformAnimatorUltimateBehaviour.h"

#include "view/behaviours/ParentViewBehaviour.h"
#include "view/hub/WindowExtensions.h"

#include "tests/engine/EngineTest.h"

#include "core/services/DefaultGame.h"

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/templates/Instantiate.h"
#include "engine/templates/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using Lumetra::Framework::Animation::TransformAnimator::PositionSettings;
using Lumetra::Framework::Animation::TransformAnimator::TransformAction;
using Lumetra::Framework::Animation::TransformAnimator::TransformAnimatorUltimate;
using Controller = Lumetra::Framework::Animation::TimeControler::TimeControler;
using Shape = PositionSettings::Shape;

// The expected numbers rest on one driver step advancing time by 0.02: fifteen steps bring a
// Duration of 1.0 to t = 0.3. Changing that step length would shift the step counts and limits
// used below.
class TransformAnimatorUltimateTest : public engine::test::EngineTest {
protected:
    // The object is active when the component is added, so the animator wakes with its default
    // settings. Tests that use this helper set channels afterwards and rely on Play() reading them
    // at the time of the call.
    TransformAnimatorUltimate* AddAnimator() {
        auto* animator = engine::SceneObject::Create("Effect")->AddComponent<TransformAnimatorUltimate>();
        // The callback captures the fixture, so several animators in one test add to the same
        // counter.
        animator->m_ActionOnPlay.AddListener(base::signals::Signal<>::Callback::FromLambda([this] { ++played; }));
        return animator;
    }
    // Counts Play() calls that got as far as raising m_ActionOnPlay, not calls made.
    int played = 0;

    // An animator configured before it wakes and is enabled.
    template <class F>
    TransformAnimatorUltimate* Animator(F&& configure) {
        // Enable actions have already run by the time this helper returns, so anything meant to
        // observe them has to be set up before the call.
        engine::SceneObject* object = engine::SceneObject::Create("Animated");
        // Deactivating before AddComponent delays the wake-up; otherwise the animator would start
        // with default settings and an empty action list.
        object->SetActive(false);
        auto* animator = object->AddComponent<TransformAnimatorUltimate>();
        // Linear easing makes t equal the elapsed share of the Duration, which lets tests work out
        // positions by hand. It is set before configure so that a test can still override it, and
        // it covers the shared timing only.
        animator->GlobalTimeSettings.EaseFunction = Controller::EaseFunctions::Linear;
        configure(*animator);
        object->SetActive(true);
        return animator;
    }
    // Reads the local coordinate, which equals the world one only while the object has no moved,
    // turned or scaled parent.
    float X(const TransformAnimatorUltimate* animator) const { return animator->GetTransform()->LocalPosition().x; }
};

TEST(PositionSettingsShapes, PlaceTheTargetAlongTheirOutline) {
    // For the closed outlines, start is the centre and range the full width and height: a circle
    // with range 2 has radius 1, so from centre (5, 5) its top is (5, 6).
    struct Case {
        std::string name;
        Shape shape;
        engine::Vector2 start, range;
        float t;
        engine::Vector2 expected;
    };
    // The two rectangles differ in how t is spent. By length, a 300 by 100 outline measures 800,
    // so t = 0.375 covers 300 and reaches the top-right corner. The uniform one gives each side a
    // quarter whatever its length, so the same corner comes at t = 0.25. Range runs from start -
    // range to start + range / 2. A value outside the enum yields the origin, not the start
    // position.
    for (const Case& c : {
             Case{"circle starts at its top", Shape::Circle, {5.0f, 5.0f}, {2.0f, 2.0f}, 0.0f, {5.0f, 6.0f}},
             Case{"circle goes clockwise", Shape::Circle, {0.0f, 0.0f}, {2.0f, 2.0f}, 0.25f, {1.0f, 0.0f}},
             Case{
                 "rectangle at its top-left", Shape::Rectangle, {0.0f, 0.0f}, {300.0f, 100.0f}, 0.0f, {-150.0f, 50.0f}},
             Case{"rectangle by length", Shape::Rectangle, {0.0f, 0.0f}, {300.0f, 100.0f}, 0.375f, {150.0f, 50.0f}},
             Case{"uniform rectangle by quarters",
                  Shape::RectangleUniform,
                  {0.0f, 0.0f},
                  {300.0f, 100.0f},
                  0.25f,
                  {150.0f, 50.0f}},
             Case{"range starts a whole range back", Shape::Range, {0.0f, 0.0f}, {100.0f, 0.0f}, 0.0f, {-100.0f, 0.0f}},
             Case{"range ends half a range on", Shape::Range, {0.0f, 0.0f}, {100.0f, 0.0f}, 1.0f, {50.0f, 0.0f}},
             Case{"unknown shape", static_cast<Shape>(0), {3.0f, 3.0f}, {1.0f, 1.0f}, 0.5f, {0.0f, 0.0f}},
         }) {
        // Names the failing row, since the expectations below are shared by all cases.
        SCOPED_TRACE(c.name);
        PositionSettings settings;
        settings._Shape = c.shape;
        settings.StartPosition = c.start;
        settings.Range = c.range;
        const engine::Vector2 p = settings.PositionAt(c.t);
        // A tolerance is needed because the circle goes through trigonometry, which does not land
        // exactly on values such as 0.
        EXPECT_NEAR(p.x, c.expected.x, 0.01f);
        EXPECT_NEAR(p.y, c.expected.y, 0.01f);
    }
}

TEST(PositionSettingsShapes, PointsTransformsAndPaths) {
    PositionSettings settings;
    settings._Shape = Shape::Position;
    // The Position shape reads the underscored pair of fields, not the StartPosition that the
    // centred shapes use. Halfway from (1, 1) to (3, 5) is (2, 3).
    settings._StartPosition = {1.0f, 1.0f};
    settings._EndPosition = {3.0f, 5.0f};
    EXPECT_EQ(settings.PositionAt(0.5f), (engine::Vector2{2.0f, 3.0f}));

    // Without both transforms there is nothing to move between.
    settings._Shape = Shape::PositionByTransform;
    EXPECT_EQ(settings.PositionAt(0.5f), (engine::Vector2{0.0f, 0.0f}));

    // The path is still empty here, and sampling it must give the origin instead of indexing into
    // nothing.
    settings._Shape = Shape::Path;
    EXPECT_EQ(settings.PositionAt(0.5f), (engine::Vector2{0.0f, 0.0f}));
    // Two segments of length 10 make 20 in total, so t = 0.75 is 15 along: past the corner and 5
    // up the second segment, at (10, 5).
    settings._PathEditor.Path = {{0.0f, 0.0f, 0.0f}, {10.0f, 0.0f, 0.0f}, {10.0f, 10.0f, 0.0f}};
    EXPECT_EQ(settings.PositionAt(0.75f), (engine::Vector2{10.0f, 5.0f}));
    // Wrapped along the path, or running on past its end.
    EXPECT_EQ(settings.PositionAt(1.25f), (engine::Vector2{5.0f, 0.0f}));
    // With wrapping on, 1.25 became 0.25, which is 5 along the first segment. With it off, the
    // last segment is extended: the extra 0.25 of 20 adds 5 beyond (10, 10) and gives (10, 15).
    settings._PathEditor.ContinueToStart = false;
    EXPECT_EQ(settings.PositionAt(1.25f), (engine::Vector2{10.0f, 15.0f}));
}

TEST_F(TransformAnimatorUltimateTest, PositionByTransformMovesBetweenTheTwoTransforms) {
    auto* a = engine::SceneObject::Create("A")->GetTransform();
    auto* b = engine::SceneObject::Create("B")->GetTransform();
    // The z values differ on purpose: the result is two-dimensional, so depth plays no part. A
    // quarter of the way from (2, 0) to (4, 8) is (2.5, 2).
    a->SetLocalPosition({2.0f, 0.0f, 7.0f});
    b->SetLocalPosition({4.0f, 8.0f, 0.0f});
    PositionSettings settings;
    settings._Shape = Shape::PositionByTransform;
    settings.StartTransform = a;
    settings.EndTransform = b;
    EXPECT_EQ(settings.PositionAt(0.25f), (engine::Vector2{2.5f, 2.0f}));
}

TEST_F(TransformAnimatorUltimateTest, TheRangeShapeMovesFromARangeBackToHalfARangeOn) {
    TransformAnimatorUltimate* animator = Animator([](TransformAnimatorUltimate& a) {
        a.Position = true;
        a.PositionSettings.Range = {100.0f, 0.0f};
        // A single loop lets the position come to rest; a repeating one would jump back to -100
        // and break the check that x never decreases.
        a.GlobalTimeSettings.Loops = 1;
    });
    // No step has run yet, so this shows that enabling alone already puts the target at t = 0.
    EXPECT_FLOAT_EQ(X(animator), -100.0f);
    float last = X(animator);
    // Seventy steps cover 1.4 units of time, enough to finish the loop and then show that the end
    // value is held.
    for (int i = 0; i < 70; ++i) {
        driver.Step();
        EXPECT_GE(X(animator), last);
        last = X(animator);
    }
    EXPECT_FLOAT_EQ(last, 50.0f);
    EXPECT_EQ(animator->GetTransform()->LocalPosition().z, 0.0f);
}

TEST_F(TransformAnimatorUltimateTest, WithAllChannelsOffTheSharedTimingStillRunsAndNothingIsApplied) {
    int events = 0;
    TransformAnimatorUltimate* animator = Animator([&](TransformAnimatorUltimate& a) {
        // A position that neither the channels nor the action would produce, so any write to the
        // transform shows up at the end.
        a.GetTransform()->SetLocalPosition({7.0f, 7.0f, 7.0f});
        TransformAction action;
        // The action is fully set up and its event belongs to the timing, yet it must stay without
        // effect while the channels are off.
        action.Event = TransformAction::Events::Start;
        action.ActionType = TransformAction::ActionTypes::Position;
        action.Position = {1.0f, 1.0f};
        a.Actions.push_back(action);
        a.GlobalTimeSettings.Duration = 0.05f;
    });
    // Subscribing straight to the timing shows that it raises events by itself, independently of
    // the animator's action list.
    animator->GlobalTimeSettings.Action().Add(
        TransformAnimatorUltimate::AnimationAction::FromLambda([&](auto) { ++events; }));
    // Eight steps cover 0.16, more than three times the Duration of 0.05, which leaves ample room
    // for events to be raised.
    for (int i = 0; i < 8; ++i) driver.Step();
    EXPECT_GT(animator->GlobalTimeSettings.GetTOriginal(), 0.0f);
    EXPECT_GT(events, 0);
    EXPECT_EQ(animator->GetTransform()->LocalPosition(), (engine::Vector3{7.0f, 7.0f, 7.0f}));
}

TEST_F(TransformAnimatorUltimateTest, OnPlayModeRestsAtTheEndUntilPlayed) {
    TransformAnimatorUltimate* animator = Animator([](TransformAnimatorUltimate& a) {
        a.Position = true;
        a.PositionSettings.Range = {100.0f, 0.0f};
        a.GlobalTimeSettings._PlayMode = Controller::PlayMode::OnPlay;
    });
    // The Animator helper does not attach the play counter, so it is added by hand here.
    animator->m_ActionOnPlay.AddListener(base::signals::Signal<>::Callback::FromLambda([this] { ++played; }));
    driver.Step();
    // The first step still shows the start of the range. Only from the second step on does the
    // waiting animator show the end, so anything placed by this mode passes through the start pose
    // once.
    EXPECT_FLOAT_EQ(X(animator), -100.0f);
    for (int i = 0; i < 5; ++i) {
        driver.Step();
        EXPECT_FLOAT_EQ(X(animator), 50.0f);
    }
    // Play() raises its signal at once, but the target only returns to the start of the range with
    // the next step.
    animator->Play();
    EXPECT_EQ(played, 1);
    driver.Step();
    // On this range x = -100 + 150t, so staying below -90 means t is under about 0.067: the
    // animation restarted and did not carry on from the end.
    EXPECT_LT(X(animator), -90.0f);
    driver.Step();
    EXPECT_GT(X(animator), -100.0f);
}

TEST_F(TransformAnimatorUltimateTest, AChannelOnItsOwnTimingHoldsStillInItsDelays) {
    TransformAnimatorUltimate* own = Animator([](TransformAnimatorUltimate& a) {
        a.Scale = true;
        a.ScaleSettings.AdvancedTiming = true;
        // The helper's linear easing does not reach a channel with its own timing, so it has to be
        // set again here.
        a.ScaleSettings.TimeSettings.EaseFunction = Controller::EaseFunctions::Linear;
        a.ScaleSettings.TimeSettings.FirstDelay = 0.1f;
        a.ScaleSettings.TimeSettings.Delay = 0.1f;
        a.ScaleSettings.TimeSettings.Duration = 0.1f;
        // A scale of 3 lies outside what the channel writes, which makes an untouched transform
        // easy to tell from an animated one.
        a.GetTransform()->SetLocalScale({3.0f, 3.0f, 3.0f});
    });
    TransformAnimatorUltimate* shared = Animator([](TransformAnimatorUltimate& a) {
        a.Scale = true;
        a.GlobalTimeSettings.FirstDelay = 0.1f;
        a.GetTransform()->SetLocalScale({3.0f, 3.0f, 3.0f});
    });
    // In the first delay: the own-timed channel has not touched the scale, the shared one shows the start.
    driver.Step();
    EXPECT_EQ(own->GetTransform()->LocalScale(), (engine::Vector3{3.0f, 3.0f, 3.0f}));
    EXPECT_EQ(shared->GetTransform()->LocalScale(), (engine::Vector3{1.0f, 1.0f, 1.0f}));
    // Then a loop, then a pause in which the own-timed channel keeps what the loop left.
    std::vector<float> scales;
    // The sample at index i is taken after step i + 2, because one step has already run.
    for (int i = 0; i < 16; ++i) {
        driver.Step();
        scales.push_back(own->GetTransform()->LocalScale().x);
    }
    // Index 6 is step 8, at time 0.16. That is 0.06 past the first delay and inside the 0.1 loop,
    // so the channel must be writing a scale between its limits by now.
    EXPECT_GT(scales[6], 1.0f);
    EXPECT_LE(scales[6], 1.25f);
    int held = 0;
    // Counts neighbouring samples that are exactly equal, which works because a delay writes
    // nothing. Equal samples from the rest of the first delay count too, not only those from the
    // pause after the loop.
    for (std::size_t i = 1; i < scales.size(); ++i) held += scales[i] == scales[i - 1] ? 1 : 0;
    EXPECT_GE(held, 4);
}

TEST_F(TransformAnimatorUltimateTest, ActionsOfOneEventRunLastListedFirstAndLogTheirType) {
    std::vector<std::string> messages;
    // The sink has to be in place before the animator is built, because Enable actions run and log
    // during activation. The prefix filter keeps other log messages out of the comparison.
    const auto previous = engine::Log::SetSink([&](const engine::LogEntry& e) {
        if (e.message.rfind("ProcessAction: ", 0) == 0) messages.push_back(e.message);
    });
    TransformAnimatorUltimate* animator = Animator([](TransformAnimatorUltimate& a) {
        a.Position = true;
        a.PositionSettings.MoveMode = PositionSettings::MoveModes::Off;
        // Scale is listed first and Rotation second, and the expected log has them the other way
        // round. Order therefore matters: when two actions of one event write the same property,
        // the one listed first has the last word.
        for (auto type : {TransformAction::ActionTypes::Scale, TransformAction::ActionTypes::Rotation}) {
            TransformAction action;
            action.Event = TransformAction::Events::Enable;
            action.ActionType = type;
            action.Scale = {2.0f, 2.0f};
            action.Rotation = 90.0f;
            a.Actions.push_back(action);
        }
    });
    // Puts the earlier sink back before the checks, since the lambda refers to a local vector that
    // dies with this test.
    engine::Log::SetSink(previous);
    EXPECT_EQ(messages, (std::vector<std::string>{"ProcessAction: Rotation", "ProcessAction: Scale"}));
    // The action holds a two-dimensional scale, so applying it sets z to 0 and does not keep the
    // old depth.
    EXPECT_EQ(animator->GetTransform()->LocalScale(), (engine::Vector3{2.0f, 2.0f, 0.0f}));
    EXPECT_NEAR(animator->GetTransform()->EulerAngles().z, 90.0f, 1e-3f);
}

TEST_F(TransformAnimatorUltimateTest, StartAndEndActionsFollowTheirChannelsTiming) {
    TransformAnimatorUltimate* animator = Animator([](TransformAnimatorUltimate& a) {
        a.Rotation = true;
        a.GlobalTimeSettings.Loops = 1;
        a.GlobalTimeSettings.Duration = 0.1f;
        TransformAction end;
        end.Event = TransformAction::Events::End;
        // Target picks the channel whose timing is listened to, while ActionType picks what is
        // written. The end of the rotation can therefore set a position, which the rotation
        // channel itself leaves alone.
        end.Target = TransformAction::Targets::Rotation;
        end.ActionType = TransformAction::ActionTypes::Position;
        end.Position = {4.0f, 5.0f};
        a.Actions.push_back(end);
    });
    // Four steps reach 0.08, just short of the 0.1 Duration; four more reach 0.16, by which time
    // End has fired.
    for (int i = 0; i < 4; ++i) driver.Step();
    EXPECT_EQ(animator->GetTransform()->LocalPosition(), (engine::Vector3{0.0f, 0.0f, 0.0f}));
    for (int i = 0; i < 4; ++i) driver.Step();
    EXPECT_EQ(animator->GetTransform()->LocalPosition(), (engine::Vector3{4.0f, 5.0f, 0.0f}));
}

TEST_F(TransformAnimatorUltimateTest, RendererActionsSwitchTheOwnObjectOrItsWholeTree) {
    for (auto type : {TransformAction::ActionTypes::Renderer, TransformAction::ActionTypes::RendererWithChildrens}) {
        SCOPED_TRACE(static_cast<int>(type));
        engine::SceneObject* object = engine::SceneObject::Create("Lit");
        // This object is built by hand because the renderers and the child must exist before the
        // Enable action runs.
        object->SetActive(false);
        auto* image = object->AddComponent<engine::Image>();
        engine::SceneObject* child = engine::SceneObject::Create("Child");
        child->GetTransform()->SetParent(object->GetTransform());
        auto* childSprite = child->AddComponent<engine::SpriteRenderer>();
        auto* childText = child->AddComponent<engine::Text>();
        auto* animator = object->AddComponent<TransformAnimatorUltimate>();
        animator->Scale = true;
        TransformAction action;
        action.Event = TransformAction::Events::Enable;
        action.Target = TransformAction::Targets::Scale;
        action.ActionType = type;
        // For the renderer actions, Active is the state to apply, so false switches the renderers
        // off.
        action.Active = false;
        animator->Actions.push_back(action);
        object->SetActive(true);
        const bool tree = type == TransformAction::ActionTypes::RendererWithChildrens;
        EXPECT_FALSE(image->Enabled());
        // Renderer stops at the animator's own object, so the child stays lit. The tree version
        // reaches the child and handles both sprite and text.
        EXPECT_EQ(childSprite->Enabled(), !tree);
        EXPECT_EQ(childText->Enabled(), !tree);
    }
}

TEST_F(TransformAnimatorUltimateTest, PlayAndStopActionsReachOtherAnimators) {
    TransformAnimatorUltimate* other = Animator([](TransformAnimatorUltimate& a) {
        a.Position = true;
        a.PositionSettings.Range = {100.0f, 0.0f};
    });
    // Building this second animator is what triggers the stop, since its Enable action runs before
    // the helper returns.
    Animator([&](TransformAnimatorUltimate& a) {
        a.Scale = true;
        TransformAction stop;
        stop.Event = TransformAction::Events::Enable;
        stop.Target = TransformAction::Targets::Scale;
        stop.ActionType = TransformAction::ActionTypes::Stop;
        // The list may hold empty entries; they have to be skipped without disturbing the others.
        stop.AnimatorsStop = {other, nullptr};
        a.Actions.push_back(stop);
    });
    driver.Step();
    driver.Step();
    // Stopping sends the target to the end of its range and does not freeze it. Left running, it
    // would still be near -100 after two steps.
    EXPECT_FLOAT_EQ(X(other), 50.0f);
}

TEST_F(TransformAnimatorUltimateTest, AWholeTurnRunsBackwardsByDefault) {
    TransformAnimatorUltimate* animator = Animator([](TransformAnimatorUltimate& a) { a.Rotation = true; });
    // Angle is a plain function of t, so no stepping is needed. The default direction is negative:
    // a quarter turn gives -90.
    EXPECT_FLOAT_EQ(animator->RotationSettings.Angle(0.25f), -90.0f);
    EXPECT_FLOAT_EQ(animator->RotationSettings.Angle(1.0f), -360.0f);
    animator->RotationSettings.ReverseRotation = false;
    EXPECT_FLOAT_EQ(animator->RotationSettings.Angle(0.25f), 90.0f);
    animator->RotationSettings.AngleSettings = true;
    // With AngleSettings on, the swing is centred on the shift: halfway through, the angle is the
    // shift itself, 10, and at t = 0 it is 90 more, 100.
    animator->RotationSettings.AngleShift = 10.0f;
    EXPECT_FLOAT_EQ(animator->RotationSettings.Angle(0.5f), 10.0f);
    EXPECT_FLOAT_EQ(animator->RotationSettings.Angle(0.0f), 100.0f);
}

TEST_F(TransformAnimatorUltimateTest, TurningByDirectionWaitsForTheMinimalDistance) {
    TransformAnimatorUltimate* animator = Animator([](TransformAnimatorUltimate& a) {
        a.Position = true;
        a.PositionSettings._Shape = Shape::Position;
        // The move goes one unit straight up over a Duration of 1.0, so distance travelled equals
        // elapsed time, 0.02 per step.
        a.PositionSettings._EndPosition = {0.0f, 1.0f};
        a.PositionSettings._RotationByDirection = true;
        a.PositionSettings.RotationSetting.FlipScaleY = true;
        a.GlobalTimeSettings.Duration = 1.0f;
    });
    // 0.3 since the recorded start: nothing turns.
    for (int i = 0; i < 15; ++i) driver.Step();
    EXPECT_NEAR(animator->GetTransform()->LocalPosition().y, 0.3f, 1e-3f);
    EXPECT_NEAR(animator->GetTransform()->EulerAngles().z, 0.0f, 1e-3f);
    // Past 0.35 it heads up the y axis and flips its scale.
    for (int i = 0; i < 3; ++i) driver.Step();
    EXPECT_NEAR(animator->GetTransform()->EulerAngles().z, 90.0f, 1e-3f);
    EXPECT_LT(animator->GetTransform()->LocalScale().y, 0.0f);
    // The position at the moment of turning becomes the new reference, so the next turn is
    // measured from 0.36 and not from the original start.
    EXPECT_NEAR(animator->m_LastPositionHelper.y, 0.36f, 1e-3f);
}

TEST_F(TransformAnimatorUltimateTest, SetToDefaultPutsTheTargetBack) {
    // Nothing is configured, so no channel is on to overwrite the values set by hand below.
    TransformAnimatorUltimate* animator = Animator([](TransformAnimatorUltimate&) {});
    engine::Transform* t = animator->GetTransform();
    t->SetLocalPosition({1.0f, 2.0f, 3.0f});
    t->SetLocalRotation(engine::Quaternion::Euler(0.0f, 0.0f, 30.0f));
    t->SetLocalScale({2.0f, 2.0f, 2.0f});
    // The start position is an offset for the range and outline shapes, so it has to be cleared
    // with the transform or the next run would begin away from the origin.
    animator->PositionSettings.StartPosition = {5.0f, 5.0f};
    animator->SetToDefault();
    EXPECT_EQ(t->LocalPosition(), engine::Vector3::Zero());
    EXPECT_EQ(t->LocalRotation(), engine::Quaternion::Identity());
    EXPECT_EQ(t->LocalScale(), engine::Vector3::One());
    EXPECT_EQ(animator->PositionSettings.StartPosition, (engine::Vector2{0.0f, 0.0f}));
}

// Resetting a switched-off animator arms it without putting it into the loop.
TEST_F(TransformAnimatorUltimateTest, ResettingADisabledAnimatorDoesNotMakeItRun) {
    TransformAnimatorUltimate* animator = Animator([](TransformAnimatorUltimate& a) {
        a.Position = true;
        a.PositionSettings.Range = {100.0f, 0.0f};
    });
    animator->SetEnabled(false);
    animator->ResetTimers();
    // Read after the reset, not before, because resetting may itself move the target. What matters
    // is that the steps add nothing to it.
    const float shown = X(animator);
    for (int i = 0; i < 5; ++i) driver.Step();
    EXPECT_FLOAT_EQ(X(animator), shown);
    // Switching it back on is enough to make the armed animator run; no further reset or Play() is
    // needed.
    animator->SetEnabled(true);
    for (int i = 0; i < 5; ++i) driver.Step();
    EXPECT_GT(X(animator), shown);
}

TEST_F(TransformAnimatorUltimateTest, TheChannelsTimingIsCopiedAndPasted) {
    TransformAnimatorUltimate* animator = Animator([](TransformAnimatorUltimate& a) {
        a.ScaleSettings.TimeSettings.Duration = 4.0f;
        a.ScaleSettings.TimeSettings.FirstDelay = 2.0f;
    });
    // Copy and Paste go through one clipboard shared by the channels, which is why a scale timing
    // can be pasted into the position channel.
    animator->ScaleSettings.Copy();
    animator->PositionSettings.Paste();
    EXPECT_EQ(animator->PositionSettings.TimeSettings.Duration, 4.0f);
    // The first delay is not carried over: the source had 2, and the pasted channel keeps 0.
    EXPECT_EQ(animator->PositionSettings.TimeSettings.FirstDelay, 0.0f);
    // The clipboard goes with the world.
    engine::World::Reset();
    EXPECT_EQ(TransformAnimatorUltimate::TempTimeSettings, nullptr);
}

TEST_F(TransformAnimatorUltimateTest, RegisteringTheActionsAgainDropsTheOldHooks) {
    TransformAnimatorUltimate* animator = Animator([](TransformAnimatorUltimate& a) {
        a.Scale = true;
        a.ScaleSettings._ScaleMode = Lumetra::Framework::Animation::TransformAnimator::ScaleSettings::ScaleMode::x;
        TransformAction onPlay;
        onPlay.Event = TransformAction::Events::OnPlay;
        onPlay.Target = TransformAction::Targets::Scale;
        onPlay.ActionType = TransformAction::ActionTypes::Position;
        onPlay.Position = {9.0f, 9.0f};
        a.Actions.push_back(onPlay);
    });
    // Editing an action does not move its existing hook; RegisterActions has to be called for the
    // new event to take effect.
    animator->Actions[0].Event = TransformAction::Events::StartDelayFirstTime;
    animator->RegisterActions();
    animator->Play();
    // Had the old OnPlay hook survived, Play() would have put the target at (9, 9).
    EXPECT_EQ(animator->GetTransform()->LocalPosition(), engine::Vector3::Zero());
}

TEST_F(TransformAnimatorUltimateTest, TheRotationChannelTurnsTheTargetInWorldOrLocalSpace) {
    engine::SceneObject* parent = engine::SceneObject::Create("Turned");
    // The parent's 30 degrees separate the two spaces: an angle written into the wrong one would
    // be off by 30.
    parent->GetTransform()->SetRotation(engine::Quaternion::Euler(0.0f, 0.0f, 30.0f));
    for (bool local : {false, true}) {
        SCOPED_TRACE(local);
        TransformAnimatorUltimate* animator = Animator([&](TransformAnimatorUltimate& a) {
            a.GetTransform()->SetParent(parent->GetTransform());
            a.Rotation = true;
            a.RotationSettings.UseLocalSpace = local;
            a.RotationSettings.ReverseRotation = false;
            a.GlobalTimeSettings.Loops = 1;
        });
        driver.Run(12);
        // Twelve steps give t = 0.24 and an angle of 86.4. The expectation is taken from the
        // timing itself, and the check against 80 makes sure a real turn has happened. Staying
        // below 180 also avoids any wrap-around in the Euler angles.
        const float expected = 360.0f * animator->GlobalTimeSettings.GetTOriginal();
        EXPECT_GT(expected, 80.0f);
        const engine::Transform* t = animator->GetTransform();
        EXPECT_NEAR(local ? t->LocalEulerAngles().z : t->EulerAngles().z, expected, 0.01f);
    }
}

TEST_F(TransformAnimatorUltimateTest, ResetAllTimersChildrenRestartsTheAnimatorsBelowAnObject) {
    TransformAnimatorUltimate* done = Animator([](TransformAnimatorUltimate& a) {
        a.Position = true;
        a.PositionSettings.Range = {100.0f, 0.0f};
        a.GlobalTimeSettings.Loops = 1;
        a.GlobalTimeSettings.Duration = 0.1f;
    });
    driver.Run(10);
    // The rest of the test only means something if the first animator has really finished, so it
    // stops here otherwise.
    ASSERT_TRUE(done->GlobalTimeSettings.IsCompleted());
    Animator([&](TransformAnimatorUltimate& a) {
        a.Scale = true;
        TransformAction reset;
        reset.Event = TransformAction::Events::Enable;
        reset.Target = TransformAction::Targets::Scale;
        reset.ActionType = TransformAction::ActionTypes::ResetAllTimersChildren;
        // The object handed over carries the animator itself, so the search has to include that
        // object as well as its children.
        reset.AnimatorsToReset = done->GetSceneObject();
        a.Actions.push_back(reset);
    });
    EXPECT_FALSE(done->GlobalTimeSettings.IsCompleted());
    // No step runs after the reset, so the target must have left its end at 50 during the reset
    // itself.
    EXPECT_LT(X(done), 0.0f);
}

TEST_F(TransformAnimatorUltimateTest, AnAddedPointOfThePathStartsAtTheTarget) {
    TransformAnimatorUltimate* animator = Animator([](TransformAnimatorUltimate& a) {
        a.PositionSettings._PathEditor.Path = {{0.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}};
    });
    animator->GetTransform()->SetLocalPosition({4.0f, 5.0f, 0.0f});
    auto& editor = animator->PositionSettings._PathEditor;
    // The remembered count is what a later edit is compared with to tell whether points were
    // added.
    EXPECT_EQ(editor.pathCount, 2);
    // The list grows from 2 to 3, so the new last point is replaced by the target's position (4,
    // 5) and the (9, 9) passed in is dropped.
    EXPECT_TRUE(editor.ValidatePath({{0.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, {9.0f, 9.0f, 0.0f}}));
    EXPECT_EQ(editor.Path.back(), (engine::Vector3{4.0f, 5.0f, 0.0f}));
    EXPECT_EQ(editor.pathCount, 3);
    // An edit that adds nothing keeps its points.
    EXPECT_TRUE(editor.ValidatePath({{0.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, {9.0f, 9.0f, 0.0f}}));
    EXPECT_EQ(editor.Path.back(), (engine::Vector3{9.0f, 9.0f, 0.0f}));
}

TEST_F(TransformAnimatorUltimateTest, ItsViewFindsAnAnimatorAddedAfterIt) {
    engine::SceneObject* root = engine::SceneObject::Create("View");
    auto* parent = root->AddComponent<ParentViewBehaviour>();
    engine::SceneObject* object = engine::SceneObject::Create("Pulse");
    object->GetTransform()->SetParent(root->GetTransform());
    // The behaviour is added while the object has no animator yet, so a single lookup made at this
    // point would find nothing.
    object->AddComponent<TransformAnimatorUltimateBehaviour>();
    auto* animator = object->AddComponent<TransformAnimatorUltimate>();
    // Switched off first, so that being enabled at the end can only come from showing the view.
    animator->SetEnabled(false);
    parent->OnShowView(nullptr);
    EXPECT_TRUE(animator->Enabled());
}

TEST_F(TransformAnimatorUltimateTest, DesignerSettingsLoadByNumber) {
    engine::Resources::SetAssetsRoot(std::string(QUARNIS_TEST_FIXTURES) + "/visuals");
    const auto pulse = engine::Resources::Load<engine::Template>("animation/Pulse");
    // The asserts stop the test at a missing fixture or component, before the null pointer would
    // be used.
    ASSERT_NE(pulse, nullptr);
    auto* animator = engine::Instantiate(pulse)->GetComponent<TransformAnimatorUltimate>();
    ASSERT_NE(animator, nullptr);
    const Controller& timing = animator->GlobalTimeSettings;
    EXPECT_EQ(timing.Duration, 0.5f);
    EXPECT_EQ(timing.Loops, 3);
    EXPECT_EQ(timing._PlayMode, Controller::PlayMode::OnPlay);
    EXPECT_EQ(timing.EaseFunction, Controller::EaseFunctions::InOutCubic);
    EXPECT_EQ(timing.TDimension.TSplit, 2u);
    EXPECT_EQ(timing.TDimension.TRange, (engine::Vector2{0.5f, 2.0f}));
    EXPECT_EQ(timing.TDimension.TEndValue,
              Lumetra::Framework::Animation::TimeControler::TimeDimension::TimeEndValue::Custom);
    EXPECT_TRUE(animator->ScaleSettings.AdvancedTiming);
    EXPECT_EQ(animator->ScaleSettings._ScaleMode,
              Lumetra::Framework::Animation::TransformAnimator::ScaleSettings::ScaleMode::Separately);
    EXPECT_EQ(animator->ScaleSettings.ScaleRangeY, (engine::Vector2{2.0f, 3.0f}));
    EXPECT_EQ(animator->PositionSettings._Shape, Shape::Path);
    EXPECT_EQ(animator->PositionSettings._PathEditor.Path, (std::vector<engine::Vector3>{{1.0f, 2.0f, 0.0f}}));
    EXPECT_FALSE(animator->PositionSettings._PathEditor.ContinueToStart);
    // Asserted, not just expected, because the checks below index the first element.
    ASSERT_EQ(animator->Actions.size(), 1u);
    EXPECT_EQ(animator->Actions[0].Event, TransformAction::Events::OnPlay);
    EXPECT_EQ(animator->Actions[0].Target, TransformAction::Targets::Scale);
    EXPECT_EQ(animator->Actions[0].ActionType, TransformAction::ActionTypes::Play);
    EXPECT_FALSE(animator->Actions[0].Active);
}

TEST_F(TransformAnimatorUltimateTest, ItsViewSwitchesItWithVisibility) {
    engine::SceneObject* root = engine::SceneObject::Create("View");
    auto* parent = root->AddComponent<ParentViewBehaviour>();
    engine::SceneObject* object = engine::SceneObject::Create("Pulse");
    object->GetTransform()->SetParent(root->GetTransform());
    auto* animator = object->AddComponent<TransformAnimatorUltimate>();
    animator->SetEnabled(false);
    // Here the animator exists before the behaviour, the reverse of the late-added case above.
    // Both orders have to work, since components may be added in either.
    object->AddComponent<TransformAnimatorUltimateBehaviour>();
    parent->OnShowView(nullptr);
    EXPECT_TRUE(animator->Enabled());
    parent->OnHideView(nullptr);
    EXPECT_FALSE(animator->Enabled());
}

TEST_F(TransformAnimatorUltimateTest, PlayingRunsTheOnPlayActionsOnlyWithAChannelOn) {
    struct Case {
        bool position, rotation, scale;
        int played;
    };
    // With all three channels on, the count is still 1: the signal is raised once per Play(), not
    // once per channel.
    for (const Case& c : {Case{false, false, false, 0}, Case{true, false, false, 1}, Case{false, true, false, 1},
                          Case{false, false, true, 1}, Case{true, true, true, 1}}) {
        SCOPED_TRACE(testing::Message() << c.position << c.rotation << c.scale);
        // The counter belongs to the fixture and would otherwise carry over from the previous
        // case.
        played = 0;
        TransformAnimatorUltimate* animator = AddAnimator();
        animator->Position = c.position;
        animator->Rotation = c.rotation;
        animator->Scale = c.scale;
        animator->Play();
        EXPECT_EQ(played, c.played);
    }
}

TEST_F(TransformAnimatorUltimateTest, WithoutATargetItAnimatesItsOwnTransform) {
    TransformAnimatorUltimate* animator = AddAnimator();
    // The fallback is filled in as soon as the component is added to an active object, before any
    // step or Play().
    EXPECT_EQ(animator->Target.Get(), animator->GetTransform());
}

TEST_F(TransformAnimatorUltimateTest, TheHubsSkillChosenEffectMovesTheAnimatorAndPlaysIt) {
    engine::SceneObject::Create("Game")->AddComponent<DefaultGame>();
    auto* hub = engine::SceneObject::Create("Hub")->AddComponent<WindowExtensions>();
    TransformAnimatorUltimate* animator = AddAnimator();
    animator->Scale = true;
    hub->SkillEffect = animator;
    hub->SkillChosenEffect({2.0f, -1.0f, 0.0f});
    // The hub sets the world position, depth included, before or during the same call that plays
    // the effect.
    EXPECT_EQ(animator->GetTransform()->Position(), (engine::Vector3{2.0f, -1.0f, 0.0f}));
    EXPECT_EQ(played, 1);
}

TEST_F(TransformAnimatorUltimateTest, TheHubReadsItsSkillEffectAndShineFromData) {
    engine::SceneObject::Create("Game")->AddComponent<DefaultGame>();
    engine::Resources::SetAssetsRoot(std::string(QUARNIS_TEST_FIXTURES) + "/visuals");
    const auto hubTemplate = engine::Resources::Load<engine::Template>("animation/SkillEffectHub");
    ASSERT_NE(hubTemplate, nullptr);
    engine::SceneObject* hubObject = engine::Instantiate(hubTemplate);
    auto* hub = hubObject->GetComponent<WindowExtensions>();
    ASSERT_NE(hub, nullptr);
    // SkillEffect is held through a more general type, so a cast is needed to reach the animator's
    // own fields. It gives null if the template links something else.
    auto* animator = dynamic_cast<TransformAnimatorUltimate*>(hub->SkillEffect.Get());
    ASSERT_NE(animator, nullptr);
    // The link must point into the new instance, as a direct child of this hub, and not back at
    // the template's own objects.
    EXPECT_EQ(animator->GetSceneObject()->GetTransform()->Parent(), hubObject->GetTransform());
    EXPECT_TRUE(animator->Scale);
    EXPECT_NE(hub->claimCurrencyShine.Get(), nullptr);

    // This animator came from the template and not from AddAnimator, so the counter is attached
    // here, after loading and before the effect plays.
    animator->m_ActionOnPlay.AddListener(base::signals::Signal<>::Callback::FromLambda([this] { ++played; }));
    hub->SkillChosenEffect({0.0f, 3.0f, 0.0f});
    EXPECT_EQ(played, 1);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
