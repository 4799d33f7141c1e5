/*
 * Checks jump tweens, which travel a straight line to the end and add parabolic hops to y. The
 * first tests run a jump on the fixture's v and study the recorded path, while the last one uses
 * the ready-made versions for world, local and anchored positions. Jump sets a linear ease, so
 * elapsed time is directly the share of the way covered.
 */
#include "TweenTest.h"

#include "platform/tween/RectTransformTweens.h"
#include "platform/tween/TransformTweens.h"

#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

#include <cmath>
#include <vector>

namespace platform::tween::test {
namespace QUARNIS_FILE_SCOPE {

using engine::Vector3;

class JumpTweenTest : public TweenTest {
protected:
    Vector3 v;
    // The position of every frame until the tween is gone.
    std::vector<Vector3> Run(Tween t) {
        std::vector<Vector3> path;
        // Recording follows the step, so path[i] is the position after i + 1 frames, at (i + 1) *
        // 0.02 s.
        for (int i = 0; i < 200 && t.IsActive(); ++i) {
            Frames(1);
            path.push_back(v);
        }
        return path;
    }
    Tween Jump(Vector3 end, float power, int jumps, float duration) {
        return Tweens::Jump([this] { return v; }, [this](Vector3 x) { v = x; }, end, power, jumps, duration)
            .SetEase(Ease::Linear);
    }
};

TEST_F(JumpTweenTest, HopsAboveTheStraightLineAndLandsOnTheEnd) {
    v = {1, 0, 0};
    const std::vector<Vector3> path = Run(Jump({5, 2, 0}, 3.0f, 2, 1.0f));
    ASSERT_EQ(path.size(), 50u);
    // Halfway the first hop is over: back on the line. A quarter in, the first hop's top.
    EXPECT_NEAR(path[24].x, 3.0f, 1e-4f);
    // path[24] is at 0.5 s, between the two hops, so only the line counts: y = 2 * 0.5 = 1.
    // path[11] is at 0.24 s, which is 0.48 of the first hop: 0.48 from the line plus 3 * 4 * 0.48
    // * 0.52, about 3.475.
    EXPECT_NEAR(path[24].y, 1.0f, 1e-4f);
    EXPECT_NEAR(path[11].y, 2.0f * 0.24f + 3.0f * 4 * 0.48f * 0.52f, 1e-3f);
    for (const Vector3& p : path) EXPECT_GE(p.y, 2.0f * (p.x - 1) / 4 - 1e-4f) << p.x; // never below the line
    EXPECT_EQ(path.back().x, 5.0f);
    EXPECT_EQ(path.back().y, 2.0f);
}

TEST_F(JumpTweenTest, AtLeastOneHopAndSnappingGivesWholeNumbers) {
    v = Vector3::Zero();
    // Zero jumps count as one. The top at 0.25 s falls between two frames; at 0.24 s the height is
    // about 1.997, which snapping rounds to the 2 expected below.
    const std::vector<Vector3> path = Run(Jump({3, 0, 1}, 2.0f, 0, 0.5f).SetSnapping(true));
    float highest = 0.0f;
    for (const Vector3& p : path) {
        EXPECT_EQ(p.x, std::round(p.x));
        EXPECT_EQ(p.y, std::round(p.y));
        highest = std::max(highest, p.y);
    }
    EXPECT_EQ(highest, 2.0f); // one hop, 2 high
    EXPECT_EQ(path.back(), Vector3(3, 0, 1));
}

TEST_F(JumpTweenTest, ReadyMadeJumpsMoveTheirPositions) {
    auto* parent = engine::SceneObject::Create("Parent")->GetTransform();
    parent->SetPosition({10, 0, 0});
    auto* child = engine::SceneObject::Create("Child")->GetTransform();
    child->SetParent(parent, false);
    // The parent stands at x = 10, so world and local targets differ: world zero is local -10 for
    // the child. A jump that mixed up the two spaces would miss its target.
    TransformTweens::Jump(child, {0, 0, 0}, 1.0f, 1, 0.2f);
    Frames(11);
    EXPECT_EQ(child->Position(), Vector3(0, 0, 0));

    TransformTweens::LocalJump(child, {2, 0, 0}, 1.0f, 1, 0.2f);
    Frames(11);
    EXPECT_EQ(child->LocalPosition(), Vector3(2, 0, 0));

    auto* rect = engine::SceneObject::CreateWith<engine::RectTransform>("Rect")->GetComponent<engine::RectTransform>();
    const Tween hop = RectTransformTweens::JumpAnchorPos(rect, {4, 0}, 10.0f, 1, 0.2f).SetEase(Ease::Linear);
    Frames(5);
    // At 0.1 s of 0.2 s the single hop is at its top, 10 above the line.
    EXPECT_GT(rect->AnchoredPosition().y, 9.0f);
    Frames(6);
    EXPECT_FALSE(hop.IsActive());
    EXPECT_EQ(rect->AnchoredPosition(), engine::Vector2(4, 0));
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace platform::tween::test
