/*
 * Checks the ready-made tweens for properties of engine objects: that they write to the right
 * property, carry the object as their target, and stop when it is destroyed. The tests create
 * objects with the needed components, start tweens on them, step frames of 0.02 s and read the
 * properties back. The target links the parts: Kill and IsTweening find tweens by it.
 */
#include "TweenTest.h"

#include "platform/tween/CameraTweens.h"
#include "platform/tween/CanvasGroupTweens.h"
#include "platform/tween/MaterialTweens.h"
#include "platform/tween/RectTransformTweens.h"
#include "platform/tween/RendererTweens.h"
#include "platform/tween/TransformTweens.h"

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

#include <stdexcept>

namespace platform::tween::test {
namespace QUARNIS_FILE_SCOPE {

using engine::Vector2;
using engine::Vector3;

TEST_F(TweenTest, CanvasGroupFadeIsLinearAndKillingTheGroupsTweensStopsIt) {
    auto* group = engine::SceneObject::Create("panel")->AddComponent<engine::CanvasGroup>();
    Tween fade = CanvasGroupTweens::Fade(group, 0.0f, 1.0f).SetEase(Ease::Linear);
    // The target is the component itself, not its scene object, so Kill(group) below finds this
    // tween.
    EXPECT_EQ(fade.Target(), group);
    Frames(25);
    EXPECT_NEAR(group->Alpha(), 0.5f, 1e-5);
    // Kill returns how many tweens it stopped. It leaves alpha where it was, at 0.5, instead of
    // moving it to the end.
    EXPECT_EQ(Tweens::Kill(group), 1);
    Frames(10);
    EXPECT_NEAR(group->Alpha(), 0.5f, 1e-5);
}

TEST_F(TweenTest, PropertyTweensReachTheirEndsOnTheirObjects) {
    engine::SceneObject* object = engine::SceneObject::Create("thing");
    engine::Transform* t = object->GetTransform();
    auto* rect = engine::SceneObject::CreateWith<engine::RectTransform>("rect")->GetTransform();
    auto* rt = static_cast<engine::RectTransform*>(rect);
    auto* camera = engine::SceneObject::Create("camera")->AddComponent<engine::Camera>();
    auto* sprite = engine::SceneObject::Create("sprite")->AddComponent<engine::SpriteRenderer>();
    auto* line = engine::SceneObject::Create("line")->AddComponent<engine::LineRenderer>();
    auto* trail = engine::SceneObject::Create("trail")->AddComponent<engine::TrailRenderer>();
    // The tweens below get a raw pointer to the material, so this shared pointer has to hold it
    // while they run.
    const std::shared_ptr<engine::Material> material = engine::Material::Create(nullptr);

    // Position, scale and rotation are separate properties, so three tweens can share one
    // transform without overwriting each other.
    TransformTweens::Move(t, {1, 2, 3}, 0.2f);
    TransformTweens::ScaleY(t, 4.0f, 0.2f);
    TransformTweens::LocalRotate(t, {0, 0, 90}, 0.2f);
    // The last argument turns snapping on: 10.4 ends as 10 and -3.6 as -4.
    RectTransformTweens::AnchorPos(rt, {10.4f, -3.6f}, 0.2f, true);
    RectTransformTweens::SizeDelta(rt, {50, 60}, 0.2f);
    CameraTweens::OrthoSize(camera, 8.0f, 0.2f);
    CameraTweens::Rect(camera, {0.5f, 0, 0.5f, 1}, 0.2f);
    RendererTweens::Fade(sprite, 0.25f, 0.2f);
    // The colours come as two pairs, from and to, each giving the line's start and then its end:
    // the start goes from red to blue, the end from green to black.
    RendererTweens::Color(line, engine::Color::Red(), engine::Color::Green(), engine::Color::Blue(),
                          engine::Color::Black(), 0.2f);
    RendererTweens::Resize(trail, 3.0f, 0.5f, 0.2f);
    MaterialTweens::Float(material.get(), 2.5f, "_Radius", 0.2f);
    MaterialTweens::Color(material.get(), engine::Color::Red(), 0.2f);
    EXPECT_TRUE(Tweens::IsTweening(camera));
    // Ten frames are exactly the 0.2 s the tweens last, so they finish on the last frame and are
    // removed, which the final count of zero confirms.
    Frames(10);

    EXPECT_EQ(t->Position(), (Vector3{1, 2, 3}));
    EXPECT_FLOAT_EQ(t->LocalScale().y, 4.0f);
    EXPECT_EQ(t->LocalRotation(), engine::Quaternion::Euler(0, 0, 90));
    EXPECT_EQ(rt->AnchoredPosition(), (Vector2{10, -4})); // snapped
    EXPECT_EQ(rt->SizeDelta(), (Vector2{50, 60}));
    EXPECT_FLOAT_EQ(camera->OrthographicSize(), 8.0f);
    EXPECT_FLOAT_EQ(camera->ViewportRect().x, 0.5f);
    // Fade changes alpha alone; red, green and blue keep the sprite's white.
    EXPECT_EQ(sprite->GetColor(), (engine::Color{1, 1, 1, 0.25f}));
    EXPECT_EQ(line->StartColor(), engine::Color::Blue());
    EXPECT_EQ(line->EndColor(), engine::Color::Black());
    EXPECT_FLOAT_EQ(trail->StartWidth(), 3.0f);
    EXPECT_FLOAT_EQ(trail->EndWidth(), 0.5f);
    EXPECT_FLOAT_EQ(material->GetFloat("_Radius"), 2.5f);
    EXPECT_EQ(material->GetColor(), engine::Color::Red());
    EXPECT_EQ(Tweens::ActiveCount(), 0u);
}

TEST_F(TweenTest, APropertyTweenOfADestroyedObjectStopsAndNeedsAnObject) {
    engine::SceneObject* object = engine::SceneObject::Create("panel");
    auto* group = object->AddComponent<engine::CanvasGroup>();
    Tween fade = CanvasGroupTweens::Fade(group, 0.0f, 1.0f);
    // This tween targets the transform and the fade targets the canvas group, so destroying the
    // object has to end tweens on both.
    TransformTweens::PunchScale(object->GetTransform(), {1, 1, 1}, 1.0f);
    Frames(5);
    // Only 0.1 s of 1 s has passed, so the tweens end because their targets are gone, not because
    // time ran out. From here on object and group must not be used; the handle fade can still be
    // asked whether it is active.
    engine::Object::DestroyImmediate(object);
    Frames(5);
    EXPECT_FALSE(fade.IsActive());
    EXPECT_EQ(Tweens::ActiveCount(), 0u);
    // A null object is refused when the tween is made, not on a later frame.
    EXPECT_THROW(CanvasGroupTweens::Fade(nullptr, 0.0f, 1.0f), std::invalid_argument);
    EXPECT_THROW(TransformTweens::Move(nullptr, {}, 1.0f), std::invalid_argument);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace platform::tween::test
