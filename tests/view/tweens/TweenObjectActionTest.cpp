/*
 * Builds tweens from designer records and from actions made directly, and checks which ease
 * settings, delay and target get through. Run turns an easing fragment into the x positions of a
 * one-second move, which the ease test compares with a formula per case. Records come from
 * ReadAction and time passes through Frames, both in the fixture's base. TryGetTween answers with
 * a bool and an out parameter, so the failing cases look at the result or exception, the handle
 * and the count of active tweens.
 */
#include "tests/view/tweens/TweenViewTest.h"

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/AnimationCurve.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tweens.h"
#include "view/tweens/ATweenObjectActionOf.h"
#include "view/tweens/actions/CanvasGroupTweenActions.h"
#include "view/tweens/actions/TransformMoveTweenActions.h"

#include <gmock/gmock.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using platform::tween::Ease;
using platform::tween::Tween;

class TweenObjectActionTest : public TweenViewTest {
protected:
    engine::Transform* t = engine::SceneObject::Create("Mover")->GetTransform();

    // The local x of every frame for a one-second move of it from 0 to 1.
    std::vector<float> Run(const std::string& easing) {
        // Run is called repeatedly on one transform, and the move before left it at its end value,
        // so the start has to be put back to 0 first.
        t->SetLocalPosition({0, 0, 0});
        auto action = ReadAction(R"({"$type": "TransformLocalMoveXTweenAction", "_EndValue": 1, )" + easing + "}");
        Tween tween;
        EXPECT_TRUE(action->TryGetTween(t, tween));
        std::vector<float> xs;
        // 50 frames of 0.02 s make up the full second. The position is read after the frame, so
        // xs[0] belongs to time 0.02 and xs[49] to 1.0.
        for (int i = 0; i < 50; ++i) {
            Frames(1);
            xs.push_back(t->LocalPosition().x);
        }
        return xs;
    }
};

TEST_F(TweenObjectActionTest, TheEaseSettingsReachTheTween) {
    const engine::AnimationCurve curve({{0, 0}, {0.5f, 1}, {1, 1}});
    struct Case {
        std::string easing;
        std::function<float(float)> expected;
    };
    // The InQuad row sets overshoot, amplitude and period to 9 and still expects plain s * s, 0.25
    // at s = 0.5: settings that do not belong to an ease have no effect. The curve row also names
    // InQuad, to show that the curve wins once the ease type selects it. Its keys must match those
    // of curve above.
    const Case cases[] = {
        {R"("_Ease": "OutBack", "_Overshoot": 3)",
         [](float s) { return platform::tween::Evaluate(Ease::OutBack, s, 1, 3.0f); }},
        {R"("_Ease": "InOutElastic", "_Amplitude": 2, "_Period": 0.2)",
         [](float s) { return platform::tween::Evaluate(Ease::InOutElastic, s, 1, 2.0f, 0.2f); }},
        {R"("_Ease": "InFlash", "_Count": 4, "_Power": 0.5)",
         [](float s) { return platform::tween::Evaluate(Ease::InFlash, s, 1, 4.0f, 0.5f); }},
        {R"("_Ease": "InQuad", "_Overshoot": 9, "_Amplitude": 9, "_Period": 9)", [](float s) { return s * s; }},
        {R"("_EaseType": "AnimationCurve", "_Ease": "InQuad",
            "_Curve": {"keys": [{"time": 0, "value": 0}, {"time": 0.5, "value": 1}, {"time": 1, "value": 1}]})",
         [&curve](float s) { return curve.Evaluate(s); }},
        {"\"_EaseType\": 1", [](float s) { return s; }}, // the default curve is the straight line
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.easing);
        const std::vector<float> xs = Run(c.easing);
        for (std::size_t i = 0; i < xs.size(); ++i) EXPECT_NEAR(xs[i], c.expected(0.02f * (i + 1)), 1e-4f) << i;
    }
    // The back ease with overshoot 3 goes further past its end than with the default.
    const std::vector<float> three = Run(R"("_Ease": "OutBack", "_Overshoot": 3)");
    const std::vector<float> plain = Run(R"("_Ease": "OutBack")");
    // Compares the peaks, because both eases come to rest at 1 and their last samples would not
    // tell them apart.
    EXPECT_GT(*std::max_element(three.begin(), three.end()), *std::max_element(plain.begin(), plain.end()) + 0.1f);
}

TEST_F(TweenObjectActionTest, AZeroDurationSetsNoEaseButKeepsItsDelay) {
    // Neither a bad ease nor a bad ease type is looked at when nothing is eased.
    auto action = ReadAction(R"({"$type": "TransformLocalMoveXTweenAction", "_EndValue": 5, "_Duration": 0,
                                 "_Delay": 0.1, "_Ease": 99, "_EaseType": 7})");
    Tween tween;
    ASSERT_TRUE(action->TryGetTween(t, tween));
    EXPECT_FLOAT_EQ(tween.Delay(), 0.1f);
    // Four frames reach 0.08 s, short of the 0.1 s delay. Two more reach 0.12 s, and x goes to 5
    // in one step.
    Frames(4);
    EXPECT_EQ(t->LocalPosition().x, 0.0f);
    Frames(2);
    EXPECT_EQ(t->LocalPosition().x, 5.0f);
}

TEST_F(TweenObjectActionTest, BadEaseSettingsAreOutOfRangeAndLeaveNoTween) {
    for (const char* easing : {R"("_Ease": 36)", R"("_EaseType": 2)"}) {
        SCOPED_TRACE(easing);
        // Reading stays outside EXPECT_THROW, so the bad number has to pass the reader and be
        // rejected when the tween is built. No zero duration is given here, as that would skip the
        // ease check.
        auto action = ReadAction(std::string(R"({"$type": "TransformLocalMoveXTweenAction", )") + easing + "}");
        Tween tween;
        EXPECT_THROW(action->TryGetTween(t, tween), std::out_of_range);
        EXPECT_FALSE(tween.IsActive());
        // A tween made before the ease was rejected would still be counted here, even with the
        // caller's handle empty.
        EXPECT_EQ(platform::tween::Tweens::ActiveCount(), 0u);
    }
}

TEST_F(TweenObjectActionTest, ATargetOfAnotherKindOrNoneBuildsNothing) {
    CanvasGroupFadeTweenAction fade;
    auto* camera = engine::SceneObject::Create("Camera")->AddComponent<engine::Camera>();
    auto* group = engine::SceneObject::Create("Group")->AddComponent<engine::CanvasGroup>();
    Tween tween;
    EXPECT_FALSE(fade.TryGetTween(camera, tween));
    EXPECT_FALSE(fade.TryGetTween(group->GetSceneObject(), tween)); // the object, not its component
    EXPECT_FALSE(fade.TryGetTween(nullptr, tween));
    EXPECT_FALSE(tween.IsActive());
    // Taken before the destroy, because the raw pointer must not be used after it.
    const engine::Ref<engine::Object> gone(group);
    engine::Object::DestroyImmediate(group);
    EXPECT_FALSE(fade.TryGetTween(gone.Get(), tween));
    EXPECT_EQ(platform::tween::Tweens::ActiveCount(), 0u);
}

TEST_F(TweenObjectActionTest, TargetTypesAndValidity) {
    TransformMoveTweenAction move;
    const auto* transformType = base::runtime::TypeCatalogue::Find<engine::Transform>();
    EXPECT_EQ(move.TargetType(), transformType);
    EXPECT_TRUE(move.IsValidFor(transformType));
    EXPECT_TRUE(move.IsValidFor(base::runtime::TypeCatalogue::Find<engine::RectTransform>()));
    EXPECT_FALSE(move.IsValidFor(base::runtime::TypeCatalogue::Find<engine::Camera>()));
    // The cast picks the overload for types; IsValidFor also takes objects, so a bare nullptr
    // would be ambiguous.
    EXPECT_FALSE(move.IsValidFor(static_cast<const base::runtime::TypeInfo*>(nullptr)));
    EXPECT_TRUE(move.IsValidFor(t));
    EXPECT_FALSE(move.IsValidFor(t->GetSceneObject()));
}

TEST_F(TweenObjectActionTest, TheTextFormIsTheClassNameInWords) {
    EXPECT_EQ(TransformMoveTweenAction().ToString(), "Transform Move");
    EXPECT_EQ(CanvasGroupFadeTweenAction().ToString(), "Canvas Group Fade");
    // Called through the base pointer, so the words come from the record's runtime class: the
    // TweenAction ending is dropped and the rest is split at its capitals.
    EXPECT_EQ(ReadAction(R"({"$type": "RectTransformAnchorPosXTweenAction"})")->ToString(),
              "Rect Transform Anchor Pos X");
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
