/*
 * Checks single transform actions by building a tween straight from each one, with no controller
 * or segment between, and letting frames run it. The tests read an action from JSON, call
 * TryGetTween with the transform to move, advance frames of 0.02 s and compare the position or
 * scale. They cover moves to another transform, actions whose effect differs from their type name,
 * and blendable moves that overlap.
 */
#include "tests/view/tweens/TweenViewTest.h"

#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "platform/tween/Tweens.h"
#include "view/tweens/actions/TransformMoveTweenActions.h"

#include <stdexcept>
#include <string>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using engine::Vector3;
using platform::tween::Tween;

class TransformMoverActionTest : public TweenViewTest {
protected:
    engine::SceneObject* root = engine::SceneObject::Create("Root");
    engine::Transform* mover = engine::SceneObject::Create("Mover")->GetTransform();
    engine::Transform* goal = engine::SceneObject::Create("Goal")->GetTransform();

    TransformMoverActionTest() {
        // Both hang under one root, so a test can scale the root and make local values differ from
        // world values.
        mover->SetParent(root->GetTransform());
        goal->SetParent(root->GetTransform());
    }

    Tween Build(const std::string& json, engine::Object* target) {
        Tween tween;
        // EXPECT is used because ASSERT macros return without a value and do not compile in a
        // function that returns one. After a failed build the test goes on with whatever tween was
        // left.
        EXPECT_TRUE(ReadAction(json)->TryGetTween(target, tween)) << json;
        return tween;
    }
};

TEST_F(TransformMoverActionTest, AMoveToATransformEndsWhereItWasWhenTheTweenWasBuilt) {
    // The action's target transform comes from code here; in data it is a reference path.
    goal->SetPosition({4, 5, 6});
    // The end value of 9, 9, 9 is there to be ignored: with the target type Transform the mover
    // must reach the goal's position instead.
    auto action = ReadAction(R"({"$type": "TransformMoveTweenAction", "_TargetType": "Transform",
                                 "_EndValue": {"x": 9, "y": 9, "z": 9}, "_Duration": 0.2})");
    auto* move = dynamic_cast<TransformMoveTweenAction*>(action.get());
    ASSERT_NE(move, nullptr);
    move->SetTarget(goal);
    Tween tween;
    ASSERT_TRUE(action->TryGetTween(mover, tween));
    goal->SetPosition({-1, -1, -1}); // moved after the build: not followed
    // The tween needs ten frames for its 0.2 s; one more makes sure it has ended.
    Frames(11);
    EXPECT_EQ(mover->Position(), Vector3(4, 5, 6));

    // One axis of it, and a target type outside the list.
    goal->SetPosition({0, 7, 0});
    // The number 1 selects the same target type as the name "Transform" above. Only y is taken
    // from the goal, so the mover keeps x 4 and z 6 from the first move.
    auto moveY = ReadAction(R"({"$type": "TransformMoveYTweenAction", "_TargetType": 1, "_Duration": 0.1})");
    dynamic_cast<TransformMoveYTweenAction&>(*moveY).SetTarget(goal);
    ASSERT_TRUE(moveY->TryGetTween(mover, tween));
    Frames(6);
    EXPECT_EQ(mover->Position(), Vector3(4, 7, 6));
    EXPECT_THROW(ReadAction(R"({"$type": "TransformMoveTweenAction", "_TargetType": 2})")->TryGetTween(mover, tween),
                 std::out_of_range);
}

TEST_F(TransformMoverActionTest, AMoveToATransformThatIsNotSetBuildsNothing) {
    Tween tween;
    // A missing goal is reported by returning false, not by an exception, and no tween may stay
    // behind.
    EXPECT_FALSE(
        ReadAction(R"({"$type": "TransformMoveTweenAction", "_TargetType": "Transform"})")->TryGetTween(mover, tween));
    EXPECT_FALSE(ReadAction(R"({"$type": "TransformLookAtTweenAction", "_TargetType": "Transform"})")
                     ->TryGetTween(mover, tween));
    EXPECT_EQ(platform::tween::Tweens::ActiveCount(), 0u);
}

// Designer data relies on these three doing what their names do not say.
TEST_F(TransformMoverActionTest, TheThreeMisnamedActionsDoWhatDataReliesOn) {
    root->GetTransform()->SetLocalScale({2, 2, 2}); // local moves differ from world moves
    struct Case {
        const char* type;
        Vector3 localPosition;
        Vector3 localScale;
    };
    // The first two types move locally and the third adds to the scale: 1, 1, 1 plus 1, 2, 3 gives
    // 2, 3, 4. Under the root's scale of 2, a world move to 1, 2, 3 would show as a local 0.5, 1,
    // 1.5 and fail.
    const Case cases[] = {
        {"TransformBlendableScaleByTweenAction", {1, 2, 3}, {1, 1, 1}},
        {"TransformPathTweenAction", {1, 2, 3}, {1, 1, 1}},
        {"TransformLocalPathTweenAction", {0, 0, 0}, {2, 3, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        // All cases share one mover, so the result of the previous case has to be undone before
        // the next tween is built.
        mover->SetLocalPosition(Vector3::Zero());
        mover->SetLocalScale(Vector3::One());
        Build(std::string(R"({"$type": ")") + c.type + R"(", "_EndValue": {"x": 1, "y": 2, "z": 3}, "_Duration": 0.1})",
              mover);
        Frames(6);
        EXPECT_EQ(mover->LocalPosition(), c.localPosition);
        EXPECT_EQ(mover->LocalScale(), c.localScale);
    }
}

TEST_F(TransformMoverActionTest, TwoBlendableMovesOnOneTransformAddUp) {
    mover->SetLocalPosition({1, 0, 0});
    // The first tween runs from 0 to 0.2 s and the second from 0.05 to 0.15 s, so they overlap.
    // Each adds its own share: 1 + 2 in x and 0 + 3 in y. If either wrote absolute positions, it
    // would wipe out the other's part. Axes left out of the JSON count as 0.
    Build(R"({"$type": "TransformBlendableLocalMoveByTweenAction", "_EndValue": {"x": 2}, "_Duration": 0.2})", mover);
    Build(R"({"$type": "TransformBlendableScaleByTweenAction", "_EndValue": {"y": 3}, "_Duration": 0.1,
              "_Delay": 0.05})",
          mover);
    Frames(15);
    EXPECT_EQ(mover->LocalPosition(), Vector3(3, 3, 0));
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
