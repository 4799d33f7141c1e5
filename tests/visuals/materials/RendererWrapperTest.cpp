/*
 * Checks one interface over Image, RawImage and SpriteRenderer, first for a single object and then
 * for a whole hierarchy through RendererWrapperGroup. A wrapper is bound with SetSceneObject,
 * after which colour, alpha, material and sprite calls go to the component it found, or do nothing
 * when there is none. The tests write through the wrapper and read the component, or the other way
 * round, so both directions are covered. A group also remembers the colours it found, and
 * SetMaterialDefault puts them back.
 */
#include "visuals/materials/RendererWrapper.h"
#include "visuals/materials/RendererWrapperGroup.h"
#include "visuals/materials/SharedMaterial.h"
#include "visuals/materials/TextureHelper.h"

#include "tests/visuals/materials/MaterialsTest.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using Lumetra::Framework::Visuals::RendererWrapper;
using Lumetra::Framework::Visuals::TextureHelper;
using Lumetra::Framework::Visuals::DynamicMaterial::Material::Core::RendererWrapperGroup;
using Lumetra::Framework::Visuals::DynamicMaterial::Material::Core::SharedMaterial;

class RendererWrapperTest : public MaterialsTest {
protected:
    // A new material on each call, so comparing pointers shows whether this very one arrived.
    std::shared_ptr<engine::Material> Custom() {
        return engine::Material::Create(engine::Shader::Find("Sprites/Default"));
    }
    // The group tests need a hierarchy, because a group collects renderers from the root and from
    // the objects below it.
    engine::SceneObject* Child(engine::SceneObject* parent, const char* name) {
        engine::SceneObject* child = engine::SceneObject::Create(name);
        child->GetTransform()->SetParent(parent->GetTransform());
        return child;
    }
};

// Colour goes to the image and leaves the sprite renderer white, while alpha is read from and
// written to the sprite renderer and leaves the image opaque.
TEST_F(RendererWrapperTest, AnImageGoesBeforeASpriteRendererExceptForAlpha) {
    engine::SceneObject* object = engine::SceneObject::Create("Both");
    auto* sprite = object->AddComponent<engine::SpriteRenderer>();
    RendererWrapper wrapper;
    wrapper.SetSceneObject(object);
    // The image does not exist yet, so this binding can only find the sprite renderer.
    EXPECT_TRUE(wrapper.IsSpriteRenderer());
    auto* image = object->AddComponent<engine::Image>();
    // Binding again finds the image too; it then takes precedence.
    EXPECT_TRUE(wrapper.Inicialize());
    EXPECT_TRUE(wrapper.IsImage());
    wrapper.SetColor(engine::Color::Red());
    EXPECT_EQ(image->GetColor(), engine::Color::Red());
    EXPECT_EQ(sprite->GetColor(), engine::Color::White());
    sprite->SetColor({1, 1, 1, 0.25f});
    EXPECT_FLOAT_EQ(wrapper.GetAlpha(), 0.25f);
    wrapper.SetAlpha(0.5f);
    // Only alpha changes: white at 0.25 becomes white at 0.5.
    EXPECT_EQ(sprite->GetColor(), engine::Color(1, 1, 1, 0.5f));
    EXPECT_FLOAT_EQ(image->GetColor().a, 1.0f);

    // Here both components exist before the first binding, and the wrapper then reports the image
    // alone.
    engine::SceneObject* fresh = engine::SceneObject::Create("Fresh");
    fresh->AddComponent<engine::SpriteRenderer>();
    auto* freshImage = fresh->AddComponent<engine::Image>();
    RendererWrapper second;
    second.SetSceneObject(fresh);
    EXPECT_TRUE(second.IsImage());
    EXPECT_FALSE(second.IsSpriteRenderer());
    const auto material = Custom();
    second.SetMaterial(material);
    EXPECT_EQ(freshImage->GetMaterial(), material);
    // The default for an image is no material of its own, so the getter gives null.
    second.SetMaterialDefault();
    EXPECT_EQ(freshImage->GetMaterial(), nullptr);
}

// Unlike an image, a sprite renderer does not go back to null but to the shared ALPHA material.
// The checks compare pointers, so a copy of that material would fail.
TEST_F(RendererWrapperTest, ASpriteRendererGetsTheAlphaPresetAsItsDefault) {
    engine::SceneObject* object = engine::SceneObject::Create("Sprite");
    auto* sprite = object->AddComponent<engine::SpriteRenderer>();
    RendererWrapper wrapper;
    wrapper.SetSceneObject(object);
    // Another material goes on first, so the reset has something to replace.
    wrapper.SetMaterial(Custom());
    wrapper.SetMaterialDefault();
    EXPECT_EQ(sprite->SharedMaterial(), SharedMaterial::Instance().ALPHA);
    EXPECT_EQ(wrapper.GetMaterial(), SharedMaterial::Instance().ALPHA);
}

TEST_F(RendererWrapperTest, ARawImageTakesTexturesAndNoSprite) {
    engine::SceneObject* object = engine::SceneObject::Create("Raw");
    auto* raw = object->AddComponent<engine::RawImage>();
    RendererWrapper wrapper;
    wrapper.SetSceneObject(object);
    ASSERT_TRUE(wrapper.IsRawImage());
    // SetActive switches the component's enabled flag.
    wrapper.SetActive(false);
    EXPECT_FALSE(raw->Enabled());
    const auto texture = engine::Texture2D::Create(8, 8);
    // A raw image has no place for a sprite, so it takes the sprite's texture and the 4x4
    // rectangle is lost. The wrapper therefore reports no sprite, no subtexture and the
    // coordinates of the full 8x8 texture.
    wrapper.SetSprite(engine::Sprite::Create(texture, {0, 0, 4, 4}));
    EXPECT_EQ(raw->GetTexture(), texture);
    EXPECT_EQ(wrapper.GetSprite(), nullptr);
    EXPECT_FALSE(wrapper.IsSubtexture());
    EXPECT_EQ(wrapper.GetTextureCoords(), engine::Vector4(0, 0, 1, 1));
}

// Setters on an empty wrapper must pass without effect: red is set, yet white is read back.
TEST_F(RendererWrapperTest, WithoutARendererEverythingIsNeutral) {
    RendererWrapper wrapper;
    wrapper.SetSceneObject(engine::SceneObject::Create("Empty"));
    EXPECT_FALSE(wrapper.IsRendererSupport());
    EXPECT_TRUE(wrapper.IsEmpty());
    wrapper.SetColor(engine::Color::Red());
    wrapper.SetMaterial(Custom());
    EXPECT_EQ(wrapper.GetColor(), engine::Color::White());
    EXPECT_EQ(wrapper.GetMaterial(), nullptr);
    // Alpha reads 0 here although the colour reads white, so the one cannot be worked out from the
    // other.
    EXPECT_FLOAT_EQ(wrapper.GetAlpha(), 0.0f);
}

// The signature is a string to compare for equality. It has to differ after a change of colour or
// sprite and stay the same when nothing has changed.
TEST_F(RendererWrapperTest, TheChangeSignatureMovesWithEachPart) {
    engine::SceneObject* object = engine::SceneObject::Create("Signed");
    auto* image = object->AddComponent<engine::Image>();
    RendererWrapper wrapper;
    wrapper.SetSceneObject(object);
    const std::string plain = wrapper.GetHasCodeWraper();
    // The colour comes first as eight hex digits, so opaque white gives FFFFFFFF. The exact text
    // is fixed here, and a change of format fails this check.
    EXPECT_EQ(plain, "FFFFFFFF:TrueFalseFalsenull");
    image->SetColor({1, 0, 0, 0.5f});
    const std::string tinted = wrapper.GetHasCodeWraper();
    EXPECT_NE(tinted, plain);
    image->SetSprite(engine::Sprite::Create(engine::Texture2D::Create(8, 8), {0, 0, 8, 8}));
    EXPECT_NE(wrapper.GetHasCodeWraper(), tinted);
    // Two calls with no change between them must agree, or a caller comparing signatures would see
    // a change each time.
    EXPECT_EQ(wrapper.GetHasCodeWraper(), wrapper.GetHasCodeWraper());
}

// The sprite decides, not the texture: both sprites use the same 64x32 texture, but the first
// covers it fully.
TEST_F(RendererWrapperTest, SubtexturesAreSpritesCutFromALargerTexture) {
    const auto texture = engine::Texture2D::Create(64, 32);
    engine::SceneObject* object = engine::SceneObject::Create("Sheet");
    auto* renderer = object->AddComponent<engine::SpriteRenderer>();
    RendererWrapper wrapper;
    wrapper.SetSceneObject(object);
    renderer->SetSprite(engine::Sprite::Create(texture, {0, 0, 64, 32}));
    EXPECT_FALSE(wrapper.IsSubtexture());
    EXPECT_EQ(wrapper.GetTextureCoords(), engine::Vector4(0, 0, 1, 1));
    renderer->SetSprite(engine::Sprite::Create(texture, {16, 8, 32, 16}));
    EXPECT_TRUE(wrapper.IsSubtexture());
    // Offset and size as fractions of the texture: 16/64 and 8/32 give 0.25 each, 32/64 and 16/32
    // give 0.5 each.
    EXPECT_EQ(wrapper.GetTextureCoords(), engine::Vector4(0.25f, 0.25f, 0.5f, 0.5f));
    // The cast picks the image overload; a null image counts as no subtexture.
    EXPECT_FALSE(TextureHelper::IsSubTexture(static_cast<const engine::Image*>(nullptr)));
}

// The text takes part in colour and alpha but is skipped for materials, so it keeps null while the
// images and the sprite renderer share the new one.
TEST_F(RendererWrapperTest, AGroupColoursAllButGivesTextsNoMaterial) {
    engine::SceneObject* root = engine::SceneObject::Create("Root");
    auto* text = root->AddComponent<engine::Text>();
    // Text, A, B and C start as blue, green, white and white. The group has to note these before
    // it recolours anything, since the reset at the end expects them back.
    text->SetColor(engine::Color::Blue());
    auto* first = Child(root, "A")->AddComponent<engine::Image>();
    first->SetColor(engine::Color::Green());
    auto* second = Child(root, "B")->AddComponent<engine::Image>();
    auto* sprite = Child(root, "C")->AddComponent<engine::SpriteRenderer>();
    RendererWrapperGroup group;
    group.SetSceneObject(root);
    ASSERT_TRUE(group.IsRendererSupport());
    // The group's colour is that of its front entry, the text on the root.
    EXPECT_EQ(group.GetColor(), engine::Color::Blue());
    const auto material = Custom();
    group.SetMaterial(material);
    group.SetColor(engine::Color::Red());
    for (engine::Graphic* g : std::initializer_list<engine::Graphic*>{text, first, second})
        EXPECT_EQ(g->GetColor(), engine::Color::Red());
    EXPECT_EQ(sprite->GetColor(), engine::Color::Red());
    EXPECT_EQ(text->GetMaterial(), nullptr);
    EXPECT_EQ(first->GetMaterial(), material);
    EXPECT_EQ(sprite->SharedMaterial(), material);
    // One member gets its own colour again, to show that SetAlpha keeps each member's red, green
    // and blue and does not spread one colour over all.
    first->SetColor(engine::Color::Green());
    group.SetAlpha(0.5f);
    EXPECT_EQ(first->GetColor(), engine::Color(0, 1, 0, 0.5f));
    EXPECT_EQ(text->GetColor(), engine::Color(1, 0, 0, 0.5f));
    EXPECT_EQ(sprite->GetColor(), engine::Color(1, 0, 0, 0.5f));
    // The reset undoes colour as well as material: B is half-transparent red at this point and
    // must come back as white.
    group.SetMaterialDefault();
    EXPECT_EQ(first->GetMaterial(), nullptr);
    EXPECT_EQ(second->GetMaterial(), nullptr);
    EXPECT_EQ(sprite->SharedMaterial(), SharedMaterial::Instance().ALPHA);
    EXPECT_EQ(text->GetColor(), engine::Color::Blue());
    EXPECT_EQ(first->GetColor(), engine::Color::Green());
    EXPECT_EQ(second->GetColor(), engine::Color::White());
}

// Ignoring applies to one object, not to its subtree: the image below the ignored one is still
// collected and coloured.
TEST_F(RendererWrapperTest, AGroupLeavesIgnoredObjectsButNotTheirChildren) {
    engine::SceneObject* root = engine::SceneObject::Create("Root");
    engine::SceneObject* ignored = Child(root, "Ignored");
    auto* ignoredImage = ignored->AddComponent<engine::Image>();
    ignoredImage->SetColor(engine::Color::Green());
    ignoredImage->SetMaterial(Custom());
    auto* below = Child(ignored, "Below")->AddComponent<engine::Image>();
    RendererWrapperGroup group;
    // The list is set before the root is bound, so that collecting can use it. A null entry in it
    // must do no harm.
    group.SetIgnoreListSceneObjects({ignored, nullptr});
    group.SetSceneObject(root);
    ASSERT_EQ(group.Pairs().size(), 1u);
    // Being ignored does not protect the material: the custom one is gone after binding, while the
    // green colour stays.
    EXPECT_EQ(ignoredImage->GetMaterial(), nullptr);
    group.SetColor(engine::Color::Red());
    EXPECT_EQ(below->GetColor(), engine::Color::Red());
    EXPECT_EQ(ignoredImage->GetColor(), engine::Color::Green());
}

TEST_F(RendererWrapperTest, AGroupsFrontEntrySitsOnItsOwnObject) {
    engine::SceneObject* root = engine::SceneObject::Create("Root");
    // The child's image is added before the root's own renderer, so order of creation alone would
    // put the child in front.
    Child(root, "Child")->AddComponent<engine::Image>()->SetColor(engine::Color::Green());
    auto* own = root->AddComponent<engine::SpriteRenderer>();
    own->SetColor(engine::Color::Blue());
    RendererWrapperGroup group;
    group.SetSceneObject(root);
    EXPECT_EQ(group.GetColor(), engine::Color::Blue());
    const std::string signature = group.GetHasCodeWraper();
    // The front entry also leads the signature: opaque blue is written as 0000FFFF, red first and
    // alpha last.
    EXPECT_EQ(signature.substr(0, 9), "0000FFFF:");
    RendererWrapperGroup empty;
    empty.SetSceneObject(engine::SceneObject::Create("Nothing"));
    EXPECT_FALSE(empty.IsRendererSupport());
    EXPECT_EQ(empty.GetColor(), engine::Color::White());
    // A group without members still gives a complete string, with white as its colour.
    EXPECT_EQ(empty.GetHasCodeWraper(), "FFFFFFFF:null0");
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
