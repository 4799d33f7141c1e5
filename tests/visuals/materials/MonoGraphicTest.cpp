/*
 * Checks that a MonoGraphic passes colour and sprite on to the drawing component beside it, an
 * Image in one test and a SpriteRenderer in the other. Setters are read back at once, tweens only
 * after the driver has run frames.
 */
#include "visuals/materials/MonoGraphic.h"

#include "tests/visuals/materials/MaterialsTest.h"

#include "engine/core/SceneObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"

#include <gtest/gtest.h>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using Lumetra::Framework::Visuals::MonoGraphic;

using MonoGraphicTest = MaterialsTest;

TEST_F(MonoGraphicTest, ReachesARendererAddedAfterIt) {
    engine::SceneObject* object = engine::SceneObject::Create("Late");
    auto* graphic = object->AddComponent<MonoGraphic>();
    // With nothing to draw on yet, the colour reads as white.
    EXPECT_EQ(graphic->color(), engine::Color::White());
    // The image comes after the graphic, so the setters below must find it then.
    auto* image = object->AddComponent<engine::Image>();
    graphic->set_color(engine::Color::Red());
    EXPECT_EQ(image->GetColor(), engine::Color::Red());
    const auto sprite = engine::Sprite::Create(engine::Texture2D::Create(4, 4), {0, 0, 4, 4});
    graphic->set_sprite(sprite);
    EXPECT_EQ(image->GetSprite(), sprite);
    EXPECT_EQ(graphic->sprite(), sprite);
}

TEST_F(MonoGraphicTest, TweensColourAndAlpha) {
    engine::SceneObject* object = engine::SceneObject::Create("Faded");
    auto* renderer = object->AddComponent<engine::SpriteRenderer>();
    auto* graphic = object->AddComponent<MonoGraphic>();
    graphic->DOColor(engine::Color::Blue(), 0.1f);
    driver.Run(10);
    EXPECT_EQ(renderer->GetColor(), engine::Color::Blue());
    // Only alpha fades: blue (0, 0, 1, 1) becomes (0, 0, 1, 0).
    graphic->DOFade(0.0f, 0.1f);
    driver.Run(10);
    EXPECT_EQ(renderer->GetColor(), engine::Color(0, 0, 1, 0));
    // The object is destroyed during a one-second fade; the frames after that must still run.
    graphic->DOFade(1.0f, 1.0f);
    engine::Object::Destroy(object);
    driver.Run(3);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
