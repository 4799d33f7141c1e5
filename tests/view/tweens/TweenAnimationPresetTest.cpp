/*
 * Checks presets: assets that hold a list of segments and build a sequence from them for whatever
 * target they are given. Most tests call TryGetTween on the preset made by Preset, compare the
 * duration, then run frames of 0.02 s and read the target and the callback count. Others put
 * presets inside presets, ask IsValidFor about targets and types, or add a preset segment to a
 * sequence by hand.
 */
#include "tests/view/tweens/TweenViewTest.h"

#include "base/runtime/Delegate.h"
#include "core/data/UType.h"
#include "engine/assets/Resources.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "platform/tween/Tweens.h"
#include "view/tweens/CallbackTweenSequenceSegment.h"
#include "view/tweens/ContextTweenPresetSequenceSegment.h"
#include "view/tweens/TweenAnimationPreset.h"
#include "view/tweens/TweenPresetSequenceSegment.h"

#include <stdexcept>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using engine::Vector3;
using platform::tween::Tween;
using Vanto::DataStructures::UType;

class TweenAnimationPresetTest : public TweenViewTest {
protected:
    engine::Transform* t = engine::SceneObject::Create("Target")->GetTransform();

    // A transform preset: move x to 1 over 0.1 s, a 0.1 s interval, a callback, scale to 2 over 0.1 s.
    std::shared_ptr<TweenAnimationPreset> Preset() {
        auto preset = engine::Asset::CreateInstance<TweenAnimationPreset>();
        preset->SetTargetType(UType::Of<engine::Transform>());
        // In time the move takes 0 to 0.1 s, the interval 0.1 to 0.2 s, the callback fires at 0.2
        // s and the scaling takes 0.2 to 0.3 s. The durations expected below come from this total
        // of 0.3 s.
        preset->Segments() = {
            ReadContextSegment(R"({"$type": "ContextTweenSequenceSegment",
                "_ObjectAction": {"$type": "TransformLocalMoveXTweenAction", "_EndValue": 1, "_Duration": 0.1}})"),
            ReadContextSegment(R"({"$type": "IntervalTweenSequenceSegment", "_Interval": 0.1})"),
            Callback(),
            ReadContextSegment(R"({"$type": "ContextTweenSequenceSegment",
                "_ObjectAction": {"$type": "TransformScaleTweenAction", "_EndValue": {"x": 2, "y": 2, "z": 2},
                                  "_Duration": 0.1}})"),
        };
        return preset;
    }
    std::shared_ptr<IContextTweenSequenceSegment> Callback() {
        auto segment = std::make_shared<CallbackTweenSequenceSegment>();
        // The lambda writes to the fixture through this, so each run of the callback is counted,
        // whichever preset or sequence it came from.
        segment->Event().AddListener(base::runtime::Delegate<void()>::FromLambda([this] { ++called; }));
        return segment;
    }

    int called = 0;
};

TEST_F(TweenAnimationPresetTest, BuildsItsSegmentsForTheTargetGiven) {
    Tween tween;
    ASSERT_TRUE(Preset()->TryGetTween(t, tween));
    EXPECT_FLOAT_EQ(tween.Duration(), 0.3f);
    // Sixteen frames are 0.32 s, just past the 0.3 s end.
    Frames(16);
    EXPECT_EQ(t->LocalPosition(), Vector3(1, 0, 0));
    EXPECT_EQ(t->LocalScale(), Vector3(2, 2, 2));
    EXPECT_EQ(called, 1);
}

// The sequence outlives the preset and its segments: its callback calls a copy of the event.
TEST_F(TweenAnimationPresetTest, ASequenceRunsOnAfterItsPresetIsGone) {
    Tween tween;
    {
        auto preset = Preset();
        ASSERT_TRUE(preset->TryGetTween(t, tween));
    }
    Frames(16);
    EXPECT_EQ(called, 1);
    EXPECT_EQ(t->LocalScale(), Vector3(2, 2, 2));
}

TEST_F(TweenAnimationPresetTest, AnEmptyTargetBuildsNothing) {
    Tween tween;
    EXPECT_FALSE(Preset()->TryGetTween(nullptr, tween));
    EXPECT_FALSE(tween.IsActive());
    // The count is checked as well as the handle, since a sequence begun and then abandoned would
    // not show in the untouched tween.
    EXPECT_EQ(platform::tween::Tweens::ActiveCount(), 0u);
}

TEST_F(TweenAnimationPresetTest, ATargetOfAnotherKindGetsOnlyTheCallbacksAndIntervals) {
    // TryGetTween does not ask IsValidFor: the camera is no transform, yet a sequence is built.
    auto preset = Preset();
    auto* camera = engine::SceneObject::Create("Camera")->AddComponent<engine::Camera>();
    EXPECT_FALSE(preset->IsValidFor(camera));
    Tween tween;
    // The move and the scaling find no transform to act on and add nothing, yet the call still
    // returns true. The callback follows the interval at 0.1 s, so six frames are enough to reach
    // it.
    ASSERT_TRUE(preset->TryGetTween(camera, tween));
    EXPECT_FLOAT_EQ(tween.Duration(), 0.1f); // the interval alone
    Frames(6);
    EXPECT_EQ(called, 1);
    EXPECT_EQ(t->LocalPosition(), Vector3::Zero());
}

TEST_F(TweenAnimationPresetTest, PresetsNest) {
    auto inner = Preset();
    auto outer = engine::Asset::CreateInstance<TweenAnimationPreset>();
    for (const char* operation : {"Append", "Prepend"}) {
        auto segment = std::dynamic_pointer_cast<ContextTweenPresetSequenceSegment>(ReadContextSegment(
            std::string(R"({"$type": "ContextTweenPresetSequenceSegment", "_Operation": ")") + operation + "\"}"));
        // Both segments share one inner preset, which is built once for each of them. That gives 2
        // times 0.3 s, and its callback counts twice.
        segment->SetPreset(inner);
        outer->Segments().push_back(segment);
    }
    Tween tween;
    ASSERT_TRUE(outer->TryGetTween(t, tween));
    EXPECT_FLOAT_EQ(tween.Duration(), 0.6f);
    Frames(35);
    EXPECT_EQ(called, 2);
    EXPECT_EQ(t->LocalScale(), Vector3(2, 2, 2));
}

TEST_F(TweenAnimationPresetTest, APresetThatContainsItselfIsRefusedAndLeavesNothing) {
    auto preset = Preset();
    auto loop = std::make_shared<ContextTweenPresetSequenceSegment>();
    loop->SetPreset(preset);
    // The loop is placed last, so the preset's own four segments come before it. The refusal must
    // therefore also clear away what was already built.
    preset->Segments().push_back(loop);
    Tween tween;
    EXPECT_THROW(preset->TryGetTween(t, tween), std::logic_error);
    EXPECT_EQ(platform::tween::Tweens::ActiveCount(), 0u);
    preset->Segments().pop_back(); // and it builds again once mended
    // Building again shows that the refused attempt left no mark on the preset that would make it
    // look as if it were still being built.
    EXPECT_TRUE(preset->TryGetTween(t, tween));
}

TEST_F(TweenAnimationPresetTest, ValidityFollowsTheTargetType) {
    auto preset = engine::Asset::CreateInstance<TweenAnimationPreset>();
    auto* group = engine::SceneObject::Create("Group")->AddComponent<engine::CanvasGroup>();
    // Without a target type a preset fits nothing, whether it is asked about an object or about a
    // type.
    EXPECT_FALSE(preset->IsValidFor(t)); // no target type
    EXPECT_FALSE(preset->IsValidFor(base::runtime::TypeCatalogue::Find<engine::Transform>()));
    preset->SetTargetType(UType::Of<engine::Transform>());
    EXPECT_TRUE(preset->IsValidFor(t));
    EXPECT_FALSE(preset->IsValidFor(group));
    // A RectTransform is accepted where Transform is set, so the match takes in derived types and
    // not just the exact one.
    EXPECT_TRUE(preset->IsValidFor(base::runtime::TypeCatalogue::Find<engine::RectTransform>()));
    EXPECT_FALSE(preset->IsValidFor(base::runtime::TypeCatalogue::Find<engine::CanvasGroup>()));
}

TEST_F(TweenAnimationPresetTest, APresetSegmentWithoutATargetAddsNothing) {
    auto segment = std::make_shared<TweenPresetSequenceSegment>();
    segment->SetPreset(Preset());
    platform::tween::Sequence sequence = platform::tween::Tweens::NewSequence();
    // Without a target the segment leaves the sequence at length 0 and raises no error. The same
    // segment adds its full 0.3 s once a target is set.
    segment->AddToSequence(sequence);
    EXPECT_EQ(sequence.Duration(), 0.0f);
    segment->SetTarget(t);
    segment->AddToSequence(sequence);
    EXPECT_FLOAT_EQ(sequence.Duration(), 0.3f);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
