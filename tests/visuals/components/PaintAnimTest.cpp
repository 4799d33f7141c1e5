// Paint animations with the paint service's pool, and the colourised effect's vertices.
#include "visuals/components/PaintAnim.h"
#include "visuals/components/LinkedPaintAnim.h"
#include "visuals/components/PaintMaterialsManager.h"
#include "visuals/components/UIColorizedEffect.h"

#include "tests/core/services/GameTest.h"

#include "engine/core/SceneObject.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/VertexHelper.h"

#include <gtest/gtest.h>

#include <memory>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using Vanto::Render::UI::ColorizeShader::UIColorizedEffect;
using Vanto::Render::UI::ColorizeShader::UnitMaterial;
using Vanto::Render::UI::PaintAnims::BasePaintAnim;
using Vanto::Render::UI::PaintAnims::LinkedPaintAnim;
using Vanto::Render::UI::PaintAnims::PaintAnim;
using Vanto::Render::UI::PaintAnims::PaintMaterialsManager;

// The animations are not handed the manager, so it has to exist before Painting enables one. Both
// template materials have a null shader, which is enough here because the tests compare materials
// by identity and read back the properties set on them.
class PaintAnimTest : public GameTest {
protected:
    PaintAnimTest() {
        manager = engine::SceneObject::Create("Paint")->AddComponent<PaintMaterialsManager>();
        manager->PaintMaterial = engine::Material::Create(std::shared_ptr<engine::Shader>());
        manager->UIColorizedMaterial = engine::Material::Create(std::shared_ptr<engine::Shader>());
        map = engine::Texture2D::Create(4, 4, engine::TextureFormat::RGBA32, false);
    }

    // An image with a paint animation at `parameter`, enabled.
    PaintAnim* Painting(engine::Image*& image, float parameter) {
        engine::SceneObject* object = engine::SceneObject::Create("Painted");
        object->SetActive(false);
        image = object->AddComponent<engine::Image>();
        auto* paint = object->AddComponent<PaintAnim>();
        paint->_paintParameter = parameter;
        paint->_paintMap = map;
        paint->_paintRadius = 0.1f;
        // Enabled last: the animation takes its material at this point and fills it from the
        // fields set above, so later changes to the fields need a frame to show.
        object->SetActive(true);
        return paint;
    }

    PaintMaterialsManager* manager = nullptr;
    std::shared_ptr<engine::Texture2D> map;
};

// The instance's whole way: taken at enable with parameter 0, updated in place at 0.5, and
// returned at 1, when the image changes to the material shared by finished paintings.
TEST_F(PaintAnimTest, APaintTakesAnInstanceWhileBelowOneAndGivesItBackForTheSharedMaterialAtOne) {
    engine::Image* image = nullptr;
    PaintAnim* paint = Painting(image, 0.0f);
    const std::shared_ptr<engine::Material> instance = image->GetMaterial();
    ASSERT_TRUE(instance);
    EXPECT_NE(instance, manager->PaintMaterial);
    EXPECT_NE(instance, manager->UIColorizedMaterial);
    EXPECT_EQ(instance->GetTexture("_BlendMap"), map);
    EXPECT_FLOAT_EQ(instance->GetFloat("_BlendRadius"), 0.1f);
    paint->_paintParameter = 0.5f;
    driver.Step();
    EXPECT_EQ(image->GetMaterial(), instance);
    EXPECT_FLOAT_EQ(instance->GetFloat("_BlendParam"), 0.5f);
    // The count covers instances waiting in the pool, not those in use.
    EXPECT_EQ(manager->PooledCount(), 0u);
    paint->_paintParameter = 1.0f;
    driver.Step();
    EXPECT_EQ(image->GetMaterial(), manager->UIColorizedMaterial);
    EXPECT_EQ(paint->State(), BasePaintAnim::MaterialState::Idle);
    EXPECT_FLOAT_EQ(manager->UIColorizedMaterial->GetFloat("_BlendParam"), 1.0f);
    ASSERT_EQ(manager->PooledCount(), 1u);
    // Taking the pooled entry out again shows that it is the very instance the animation used. The
    // size is asserted first, because an empty pool would have nothing to hand back.
    EXPECT_EQ(manager->GetPaintMaterialInstance(), instance);
}

TEST_F(PaintAnimTest, OnlyTheInstanceItTookGoesBackWhateverTheImageShowsByThen) {
    engine::Image* image = nullptr;
    PaintAnim* paint = Painting(image, 0.0f);
    const std::shared_ptr<engine::Material> instance = image->GetMaterial();
    const std::shared_ptr<engine::Material> other = engine::Material::Create(std::shared_ptr<engine::Shader>());
    // From here the image shows a material the animation did not take, so returning whatever the
    // image holds would put the wrong one into the pool.
    image->SetMaterial(other);
    paint->_paintParameter = 1.0f;
    driver.Step();
    ASSERT_EQ(manager->PooledCount(), 1u);
    // This also empties the pool, so the single entry counted further down can only come from the
    // destroyed animation.
    EXPECT_EQ(manager->GetPaintMaterialInstance(), instance);

    // Destroyed while painting: its instance goes back, another's material stays on the image.
    engine::Image* second = nullptr;
    PaintAnim* painting = Painting(second, 0.2f);
    const std::shared_ptr<engine::Material> taken = second->GetMaterial();
    second->SetMaterial(other);
    // Destroys the component, not its object, so second stays valid; painting must not be used
    // after this line.
    engine::Object::DestroyImmediate(painting);
    EXPECT_EQ(second->GetMaterial(), other);
    ASSERT_EQ(manager->PooledCount(), 1u);
    EXPECT_EQ(manager->GetPaintMaterialInstance(), taken);
}

TEST_F(PaintAnimTest, TwoPaintingAtOnceGetTwoInstancesAndBothReturn) {
    engine::Image* first = nullptr;
    engine::Image* second = nullptr;
    PaintAnim* a = Painting(first, 0.0f);
    PaintAnim* b = Painting(second, 0.0f);
    EXPECT_NE(first->GetMaterial(), second->GetMaterial());
    a->_paintParameter = 1.0f;
    driver.Step();
    EXPECT_EQ(manager->PooledCount(), 1u);
    b->_paintParameter = 1.0f;
    driver.Step();
    EXPECT_EQ(manager->PooledCount(), 2u);
    // Both images now show the one material for finished paintings, though each had its own
    // instance before.
    EXPECT_EQ(first->GetMaterial(), second->GetMaterial());
}

TEST_F(PaintAnimTest, ALinkedPaintWithoutASourceLeavesItsImageAndFollowsOnceLinked) {
    engine::Image* sourceImage = nullptr;
    PaintAnim* source = Painting(sourceImage, 0.3f);
    engine::SceneObject* object = engine::SceneObject::Create("Linked");
    auto* image = object->AddComponent<engine::Image>();
    auto* linked = object->AddComponent<LinkedPaintAnim>();
    driver.Run(3);
    EXPECT_EQ(image->GetMaterial(), nullptr);
    // With no source linked the value has nowhere to go: the unrelated source keeps 0.3, and after
    // linking the image gets 0.3, not 0.9.
    linked->SetPaintParameter(0.9f);
    EXPECT_FLOAT_EQ(source->_paintParameter, 0.3f);
    // Link applies the source's parameter and map at once, without a frame in between, to an
    // instance of the linked paint's own.
    linked->Link(source);
    ASSERT_TRUE(image->GetMaterial());
    EXPECT_NE(image->GetMaterial(), sourceImage->GetMaterial());
    EXPECT_FLOAT_EQ(image->GetMaterial()->GetFloat("_BlendParam"), 0.3f);
    EXPECT_EQ(image->GetMaterial()->GetTexture("_BlendMap"), map);
}

TEST_F(PaintAnimTest, TheColourisedEffectsVerticesCarryTheLightingInTheirThirdAndFourthSets) {
    UIColorizedEffect& effect = *engine::SceneObject::Create("Lit")->AddComponent<UIColorizedEffect>();
    effect.ApplyMaterial(UnitMaterial({1, 0, 0, 1}, 0.4f, 0.25f, 0.3f));
    // Divide is the sum of the second and fourth arguments, 0.4 + 0.3.
    EXPECT_FLOAT_EQ(effect.Divide, 0.7f);
    engine::VertexHelper vertices;
    for (int i = 0; i < 4; ++i)
        vertices.AddVert({static_cast<float>(i), 0, 0}, engine::Color32(255, 255, 255, 255), {0.5f, 0.5f, 0, 0});
    effect.ModifyMesh(vertices);
    for (const engine::UIVertex& v : vertices.Vertices()) {
        // The second component is one minus the third argument: 1 - 0.25 = 0.75.
        EXPECT_EQ(v.uv2, (engine::Vector4{0.4f, 0.75f, 0, 0}));
        EXPECT_NEAR(v.uv3.y, 0.3f, 1e-6f);
        EXPECT_EQ(v.uv3.x, 0.0f);
        // The ordinary texture coordinates have to come through unchanged.
        EXPECT_EQ(v.uv0, (engine::Vector4{0.5f, 0.5f, 0, 0}));
    }
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
