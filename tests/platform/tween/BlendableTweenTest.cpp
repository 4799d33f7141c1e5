/*
 * Checks that blendable tweens add their own change to whatever value the object holds, so several
 * tweens and outside code can act on one property together. The tests start overlapping tweens,
 * step time with Frames (0.02 s a frame) past the longest duration, and compare the object with
 * the sum of all the changes. Some tests write to the object midway, which a tween that set
 * absolute values would overwrite on its next frame.
 */
#include "TweenTest.h"

#include "platform/tween/GraphicTweens.h"
#include "platform/tween/RendererTweens.h"
#include "platform/tween/TransformTweens.h"

#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"

namespace platform::tween::test {
namespace QUARNIS_FILE_SCOPE {

using engine::Color;
using engine::Quaternion;
using engine::Vector3;

class BlendableTweenTest : public TweenTest {
protected:
    engine::Transform* t = engine::SceneObject::Create("Mover")->GetTransform();
};

TEST_F(BlendableTweenTest, MovesOnOneTransformAddUpWithChangesFromOutside) {
    t->SetPosition({1, 1, 1});
    TransformTweens::BlendableMoveBy(t, {2, 0, 0}, 0.4f);
    TransformTweens::BlendableMoveBy(t, {0, 3, 0}, 0.2f);
    Frames(5);
    // This write falls at 0.1 s, while both moves still run. The end is the plain sum: (1,1,1) +
    // (2,0,0) + (0,3,0) + (0,0,10) = (3,4,11).
    t->SetPosition(t->Position() + Vector3(0, 0, 10)); // someone else moves it meanwhile
    Frames(20);
    EXPECT_EQ(t->Position(), Vector3(3, 4, 11));
}

TEST_F(BlendableTweenTest, RewindTakesItsPartAwayAndSnappingAddsWholeSteps) {
    t->SetLocalPosition({0.5f, 0, 0});
    const Tween move = TransformTweens::BlendableLocalMoveBy(t, {4, 0, 0}, 1.0f, true).SetAutoKill(false);
    TransformTweens::BlendableLocalMoveBy(t, {0, 2, 0}, 0.1f);
    for (int i = 0; i < 20; ++i) {
        Frames(1);
        // Snapping rounds the added part, not the position, so the 0.5 start is subtracted before
        // testing for a whole number.
        const float added = t->LocalPosition().x - 0.5f;
        EXPECT_FLOAT_EQ(added, std::round(added));
    }
    // After 0.4 s of 1 s the move has added a rounded part of its 4 units. Rewind subtracts just
    // that part, so x returns to 0.5 while the 2 in y from the other, finished move stays. The
    // copy is there because move is const; it still steers the same tween.
    Tween(move).Rewind();
    EXPECT_EQ(t->LocalPosition(), Vector3(0.5f, 2, 0));
}

TEST_F(BlendableTweenTest, TurnsAddUpAboutWorldOrOwnAxes) {
    TransformTweens::BlendableRotateBy(t, {0, 90, 0}, 0.2f);
    TransformTweens::BlendableRotateBy(t, {0, 45, 0}, 0.4f);
    Frames(25);
    EXPECT_LT(Quaternion::Angle(t->Rotation(), Quaternion::Euler(0, 135, 0)), 0.01f);

    // Tipped over first, a turn about the own y differs from a turn about the world y.
    auto* own = engine::SceneObject::Create("Own")->GetTransform();
    auto* world = engine::SceneObject::Create("World")->GetTransform();
    own->SetLocalRotation(Quaternion::Euler(90, 0, 0));
    world->SetLocalRotation(Quaternion::Euler(90, 0, 0));
    TransformTweens::BlendableLocalRotateBy(own, {0, 30, 0}, 0.2f, RotateMode::LocalAxisAdd);
    TransformTweens::BlendableLocalRotateBy(world, {0, 30, 0}, 0.2f, RotateMode::WorldAxisAdd);
    Frames(15);
    // The order of the product tells the axes apart: start * turn is about the object's own axes,
    // turn * start about the world's.
    EXPECT_LT(Quaternion::Angle(own->LocalRotation(), Quaternion::Euler(90, 0, 0) * Quaternion::Euler(0, 30, 0)),
              0.01f);
    EXPECT_LT(Quaternion::Angle(world->LocalRotation(), Quaternion::Euler(0, 30, 0) * Quaternion::Euler(90, 0, 0)),
              0.01f);
}

TEST_F(BlendableTweenTest, ScaleAndColoursBlendToo) {
    TransformTweens::BlendableScaleBy(t, {1, 0, 0}, 0.2f);
    TransformTweens::BlendableScaleBy(t, {1, 1, 0}, 0.2f);
    auto* image = engine::SceneObject::Create("Image")->AddComponent<engine::Image>();
    image->SetColor({0, 0, 0, 1});
    // Toward its end by the change from the colour it started at, added to the colour as it is then.
    GraphicTweens::BlendableColor(image, {1, 0, 0, 1}, 0.2f);
    auto* sprite = engine::SceneObject::Create("Sprite")->AddComponent<engine::SpriteRenderer>();
    sprite->SetColor({1, 1, 1, 1});
    RendererTweens::BlendableColor(sprite, {0, 1, 1, 0.5f}, 0.2f);
    Frames(5);
    // The colour is read, changed in green alone and written back, so the red added so far is
    // kept. The tween's change is (1,0,0,0), which leaves the 0.5 green as it is.
    engine::Color c = image->GetColor();
    c.g = 0.5f; // someone else changes the green meanwhile
    image->SetColor(c);
    Frames(10);
    // Scale starts at (1,1,1), and the two changes (1,0,0) and (1,1,0) add up to (3,2,1).
    EXPECT_EQ(t->LocalScale(), Vector3(3, 2, 1));
    EXPECT_EQ(image->GetColor(), Color(1, 0.5f, 0, 1));
    EXPECT_EQ(sprite->GetColor(), Color(0, 1, 1, 0.5f));
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace platform::tween::test
