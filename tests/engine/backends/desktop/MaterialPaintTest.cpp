// The painter's programs, blend factors and meshes, read back as pixels.

#include "engine/assets/Resources.h"
#include "engine/backends/desktop/MaterialProgram.h"
#include "engine/core/Log.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/render/Shader.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/BaseMeshEffect.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RichTextLabel.h"
#include "tests/engine/backends/desktop/PaintTest.h"

#include <gtest/gtest.h>

#include <numbers>
#include <string>
#include <vector>

namespace engine::test {
namespace QUARNIS_FILE_SCOPE {

// Paints every vertex of its graphic green.
class PaintGreen : public BaseMeshEffect {
public:
    // Each vertex is read whole, given its new colour and written back to the same index, so its
    // position and texture coordinates stay and the triangles built on the indices remain valid.
    void ModifyMesh(VertexHelper& vertices) override {
        UIVertex v;
        for (int i = 0; i < vertices.CurrentVertCount(); ++i) {
            vertices.PopulateUIVertex(v, i);
            v.color = Color32{0, 255, 0, 255};
            vertices.SetUIVertex(v, i);
        }
    }
};

// Scenes are drawn at 100 pixels to the world unit with the world's origin at pixel (100, 100): a
// sprite centred at 0.5 is sampled at 150 and one at -0.5 at 50. Where nothing is drawn the tests
// expect blue, (0, 0, 255).
class MaterialPaintTest : public PaintTest {
protected:
    MaterialPaintTest() {
        // Registered before any test body runs, since the helpers below find both shaders by name.
        Shader::Register("Test/ColorOperation")->SetProgram(desktop::MaterialProgram::kColorOperation);
        Shader::Register("Test/Default");
    }

    // The painter takes its blend factors from these two integer properties, so a material made
    // here differs from a plain one only in how it is mixed with what lies under it.
    static std::shared_ptr<Material> Blending(int src, int dst) {
        auto material = Material::Create(Shader::Find("Test/Default"));
        material->SetInt("MySrcMode", src);
        material->SetInt("MyDstMode", dst);
        return material;
    }
    // Both the keyword and the value are needed, as the value alone does nothing. A saturation of
    // 0 leaves colours as they are and 1 turns them fully grey.
    static std::shared_ptr<Material> Saturating(float saturation) {
        auto material = Material::Create(Shader::Find("Test/ColorOperation"));
        material->EnableKeyword("SATURATION");
        material->SetFloat("_Saturation", saturation);
        return material;
    }
    // A white sprite one world unit square centred at (x, y): pixels x·100+50 ± 50.
    SpriteRenderer* NewSprite(const char* name, float x, float y, Color color, int order,
                              std::shared_ptr<Material> material = nullptr) {
        SceneObject* object = SceneObject::Create(name);
        object->GetTransform()->SetPosition({x, y, 0});
        auto* renderer = object->AddComponent<SpriteRenderer>();
        // Four texels at four to the unit make one world unit. The texels are white so that the
        // renderer's colour comes out unchanged.
        renderer->SetSprite(Sprite::Create(Solid(4, {1, 1, 1, 1}), Rect(0, 0, 4, 4), {0.5f, 0.5f}, 4.0f));
        renderer->SetColor(color);
        renderer->SetSortingOrder(order);
        renderer->SetSharedMaterial(std::move(material));
        return renderer;
    }
    // A triangle over the lower left quarter of the picture, in world units.
    MeshRenderer* NewTriangle(Color32 color, std::shared_ptr<Material> material = nullptr) {
        auto mesh = Mesh::Create();
        // The corners fall on pixels (0, 0), (0, 100) and (100, 0), so the long edge runs where x
        // + y = 100.
        mesh->SetVertices(std::vector<Vector3>{{-1, -1, 0}, {-1, 0, 0}, {0, -1, 0}});
        // One entry per vertex, all alike, so interpolating between the corners gives the same
        // colour across the whole face.
        mesh->SetColors(std::vector<Color32>(3, color));
        mesh->SetUVs(0, std::vector<Vector2>{{0, 0}, {0, 1}, {1, 0}});
        mesh->SetSubMeshCount(1);
        mesh->SetTriangles(std::vector<int>{0, 1, 2}, 0);
        SceneObject* object = SceneObject::Create("Triangle");
        object->AddComponent<MeshFilter>()->SetSharedMesh(mesh);
        auto* renderer = object->AddComponent<MeshRenderer>();
        renderer->SetSharedMaterial(std::move(material));
        return renderer;
    }
};

TEST_F(MaterialPaintTest, AMeshTriangleIsDrawnInItsVertexColoursInsideItsEdgesOnly) {
    NewTriangle({255, 0, 0, 255});
    Paint();
    ExpectColour(20, 20, {255, 0, 0, 255}, "inside the triangle");
    // 80 + 80 is past the edge at 100 but still inside the square around the triangle, so a mesh
    // filled as a rectangle would fail here.
    ExpectColour(80, 80, {0, 0, 255, 255}, "past its long edge");
}

TEST_F(MaterialPaintTest, AMeshIsTexturedByItsMainTextureOrItsBlock) {
    auto material = Material::Create(Shader::Find("Test/Default"));
    material->SetMainTexture(Solid(2, {0, 1, 0, 1}));
    // White vertices let the texture's colour through unchanged.
    MeshRenderer* renderer = NewTriangle({255, 255, 255, 255}, material);
    Paint();
    ExpectColour(20, 20, {0, 255, 0, 255}, "the material's texture");
    MaterialPropertyBlock block;
    block.SetTexture("_MainTex", Solid(2, {1, 1, 0, 1}));
    // The block belongs to this renderer, and its texture wins over the one in the material.
    renderer->SetPropertyBlock(block);
    Paint();
    ExpectColour(20, 20, {255, 255, 0, 255}, "the block's texture");
    EXPECT_EQ(material->MainTexture()->Width(), 2) << "the material keeps its own";
}

TEST_F(MaterialPaintTest, BlendFactorsMixTheSpriteWithWhatIsUnderIt) {
    struct Case {
        int src, dst;
        Color over, under;
        Color32 expected;
        const char* what;
    } cases[] = {
        {5, 1, {0.5f, 0, 0, 1}, {0, 0.5f, 0, 1}, {128, 128, 0, 255}, "additive"},
        {2, 0, {1, 0.5f, 0, 1}, {0.5f, 1, 1, 1}, {128, 128, 0, 255}, "multiply"},
        {5, 10, {1, 0, 0, 0.5f}, {0, 1, 0, 1}, {128, 128, 0, 255}, "alpha"},
        {3, 0, {0.5f, 1, 0, 1}, {0, 0, 1, 1}, {64, 255, 0, 255}, "source squared, on the CPU"},
        {1, 1, {0.5f, 0, 0, 0.2f}, {0, 0.5f, 0, 1}, {128, 128, 0, 255}, "plain sum, on the CPU"},
        {4, 0, {1, 1, 1, 1}, {0.25f, 1, 0, 1}, {191, 0, 255, 255}, "inverted under, on the CPU"},
    };
    // Each result is source times its factor plus destination times its factor. For alpha, 0.5 ·
    // (1, 0, 0) + 0.5 · (0, 1, 0) gives 128, 128, 0. Source squared turns 0.5 into 0.25, which is
    // 64. The inverted case turns the 0.25 underneath into 0.75, which is 191. In the plain sum
    // the source's alpha of 0.2 must not dim its red, which stays at 128.
    for (const Case& c : cases) {
        SpriteRenderer* under = NewSprite("Under", 0.5f, 0.5f, c.under, 0);
        SpriteRenderer* over = NewSprite("Over", 0.5f, 0.5f, c.over, 1, Blending(c.src, c.dst));
        Paint();
        ExpectColour(150, 150, c.expected, c.what);
        ExpectColour(40, 40, {0, 0, 255, 255}, std::string(c.what) + ": nothing outside the sprite");
        // Both sprites go before the next case, whose blend would otherwise mix with what this one
        // left.
        Object::DestroyImmediate(under->GetSceneObject());
        Object::DestroyImmediate(over->GetSceneObject());
    }
}

TEST_F(MaterialPaintTest, APairThatCannotBeDrawnIsAlphaBlendingLoggedOncePerMaterial) {
    NewSprite("Under", 0.5f, 0.5f, {0, 1, 0, 1}, 0);
    // The first factor has no drawable meaning to the painter, so the pair is replaced as a whole:
    // half red over green gives 128, 128, 0.
    NewSprite("Over", 0.5f, 0.5f, {1, 0, 0, 0.5f}, 1, Blending(11, 0));
    LogCapture log;
    Paint();
    // The second frame meets the same material again and must not add another message.
    Paint();
    ExpectColour(150, 150, {128, 128, 0, 255}, "alpha blended");
    EXPECT_EQ(log.Entries().size(), 1u);
    // The message shows the factors as floats although they were set as integers.
    EXPECT_TRUE(log.Contains("(11.000000, 0.000000)"));
}

TEST_F(MaterialPaintTest, TheProgramDefaultsGiveTheBlendWhenTheMaterialHasNone) {
    // The factors come with the shader's program description, here under an empty program name.
    // The material writes neither property, so these values apply.
    Shader::Register("Test/Additive")->SetProgram("", {{"MySrcMode", 5}, {"MyDstMode", 1}});
    NewSprite("Under", 0.5f, 0.5f, {0, 0.5f, 0, 1}, 0);
    NewSprite("Over", 0.5f, 0.5f, {0.5f, 0, 0, 1}, 1, Material::Create(Shader::Find("Test/Additive")));
    Paint();
    ExpectColour(150, 150, {128, 128, 0, 255}, "additive by default");
}

TEST_F(MaterialPaintTest, ColourOperationsFollowTheirKeywordsAndValues) {
    // Grey is 0.299 r + 0.587 g + 0.114 b, so pure red gives 0.299 · 255 = 76. Contrast scales
    // around the middle: (0.75 - 0.5) · 2 + 0.5 = 1, (0.25 - 0.5) · 2 + 0.5 = 0, and 0.5 stays.
    // The added brightness takes 0.5 to 0.75, which is 191, and stops at 1. Hue is an angle in
    // radians: pi goes half way round the colour circle, and -pi / 3 goes 60 degrees back.
    struct Case {
        const char* keyword;
        const char* property;
        float value;
        Color colour;
        Color32 expected;
        const char* what;
    } cases[] = {
        {"SATURATION", "_Saturation", 1.0f, {1, 0, 0, 1}, {76, 76, 76, 255}, "red to grey"},
        {"ADVANCED", "_Saturation", 1.0f, {1, 0, 0, 1}, {76, 76, 76, 255}, "ADVANCED switches saturation"},
        {"BRIGHTNESS_MULTIPLY", "_BrightnessMultiply", 2.0f, {0.25f, 0.25f, 0.25f, 1}, {128, 128, 128, 255}, "doubled"},
        {"BASIC", "_BrightnessMultiply", 2.0f, {0.25f, 0.25f, 0.25f, 1}, {128, 128, 128, 255}, "BASIC switches it"},
        {"BRIGHTNESS_ADDITIVE",
         "_BrightnessAdditive",
         0.25f,
         {0.25f, 0.5f, 1, 1},
         {128, 191, 255, 255},
         "added, clamped"},
        {"CONTRAST", "_Contrast", 2.0f, {0.75f, 0.25f, 0.5f, 1}, {255, 0, 128, 255}, "contrast"},
        {"HUE", "_Hue", std::numbers::pi_v<float>, {1, 0, 0, 1}, {0, 255, 255, 255}, "red turned to cyan"},
        {"HUE", "_Hue", std::numbers::pi_v<float>, {0, 0, 1, 1}, {255, 255, 0, 255}, "blue turned past red to yellow"},
        {"HUE", "_Hue", -std::numbers::pi_v<float> / 3, {1, 0, 0, 1}, {255, 0, 255, 255}, "red turned back to magenta"},
        {"TINT", "_Saturation", 1.0f, {1, 0, 0, 1}, {255, 0, 0, 255}, "without its keyword nothing happens"},
    };
    int row = 0;
    std::vector<std::pair<Image*, const Case*>> images;
    for (const Case& c : cases) {
        auto material = Material::Create(Shader::Find("Test/ColorOperation"));
        material->EnableKeyword(c.keyword);
        material->SetFloat(c.property, c.value);
        // Cases lie in rows 20 pixels apart. The row advances here, so the textured twin below
        // subtracts 1 to stay beside its partner.
        Image* image = NewImage(c.what, canvas->GetSceneObject(), {10, 10.0f + 20.0f * row++, 30, 15});
        image->SetColor(c.colour);
        image->SetMaterial(material);
        // The same on a textured image, operated on the CPU once.
        Image* textured = NewImage(c.what, canvas->GetSceneObject(), {110, 10.0f + 20.0f * (row - 1), 30, 15});
        // The colour is in the texels this time and the image gets no tint, so the operation has
        // to reach the texture's own pixels.
        textured->SetSprite(Sprite::Create(Solid(4, c.colour), Rect(0, 0, 4, 4), {0.5f, 0.5f}, 100.0f));
        textured->SetMaterial(material);
    }
    Paint();
    // Walks the cases again in the order they were laid out. The sample points are 10 and 5 pixels
    // in from each image's corner.
    row = 0;
    for (const Case& c : cases) {
        ExpectColour(20, 15 + 20 * row, c.expected, std::string(c.what) + ", plain");
        ExpectColour(120, 15 + 20 * row++, c.expected, std::string(c.what) + ", textured");
    }
}

TEST_F(MaterialPaintTest, OneTintPresetSharedByARedAndAWhiteImageDrawsEachInItsOwnColour) {
    auto preset = Material::Create(Shader::Find("Test/Default"));
    // The last writer's colour, which must tint nobody.
    preset->SetColor("_Color", {1, 0, 0, 1});
    Image* red = NewImage("Red", canvas->GetSceneObject(), {10, 10, 40, 40});
    red->SetColor({1, 0, 0, 1});
    red->SetMaterial(preset);
    Image* white = NewImage("White", canvas->GetSceneObject(), {110, 10, 40, 40});
    // White texels and no image colour: any red in this image could only come from the shared
    // preset.
    white->SetSprite(Sprite::Create(Solid(4, {1, 1, 1, 1}), Rect(0, 0, 4, 4), {0.5f, 0.5f}, 100.0f));
    white->SetMaterial(preset);
    Paint();
    ExpectColour(30, 30, {255, 0, 0, 255}, "red");
    ExpectColour(130, 30, {255, 255, 255, 255}, "white");
}

TEST_F(MaterialPaintTest, ARenderersBlockColourTintsItsOwnDrawOnly) {
    // Saturation 0 changes nothing, so in the first picture only the block's colour can set the
    // two sprites apart.
    auto material = Saturating(0.0f);
    SpriteRenderer* a = NewSprite("A", -0.5f, 0.5f, {1, 1, 1, 1}, 0, material);
    NewSprite("B", 0.5f, 0.5f, {1, 1, 1, 1}, 0, material);
    MaterialPropertyBlock block;
    block.SetColor("_Color", {0, 1, 0, 1});
    a->SetPropertyBlock(block);
    Paint();
    ExpectColour(50, 150, {0, 255, 0, 255}, "the block's renderer");
    ExpectColour(150, 150, {255, 255, 255, 255}, "the other");
    // A block's value overrides the material's.
    block.SetFloat("_Saturation", 1.0f);
    a->SetPropertyBlock(block);
    Paint();
    // The tint comes before the saturation: white times green is green, whose grey is 0.587 · 255
    // = 150. The other way round, white would stay white and the tint would leave it pure green.
    ExpectColour(50, 150, {150, 150, 150, 255}, "the block's saturation");
    ExpectColour(150, 150, {255, 255, 255, 255}, "the other, still");
}

TEST_F(MaterialPaintTest, OperatedTexturesAreKeptUntilTheMaterialOrTheTextureChanges) {
    auto material = Saturating(1.0f);
    auto texture = Solid(4, {1, 0, 0, 1});
    for (float x : {-0.5f, 0.5f}) {
        SpriteRenderer* sprite = NewSprite("Red", x, 0.5f, {1, 1, 1, 1}, 0, material);
        // Replaces the white sprite from the helper. Each sprite is a new object, but texture and
        // material are shared, and one operated texture has to serve both.
        sprite->SetSprite(Sprite::Create(texture, Rect(0, 0, 4, 4), {0.5f, 0.5f}, 4.0f));
    }
    Paint();
    // Kept as the base count, so the checks below read as builds added since the first frame.
    const long long builds = painter.OperatedTextures().Builds();
    EXPECT_EQ(builds, 1) << "one for both sprites";
    // Nothing has changed, so these two frames must be drawn from the texture already built.
    Paint();
    Paint();
    EXPECT_EQ(painter.OperatedTextures().Builds(), builds);
    material->SetFloat("_Saturation", 0.0f);
    Paint();
    ExpectColour(50, 150, {255, 0, 0, 255}, "saturation 0");
    // The new saturation makes the kept result stale, which costs exactly one build for the two
    // sprites.
    EXPECT_EQ(painter.OperatedTextures().Builds(), builds + 1);
    // A single texel changed in the same texture object must bring a rebuild, so the object's
    // identity alone cannot decide whether a kept result still holds.
    texture->SetPixel(0, 0, {0, 0, 1, 1});
    texture->Apply();
    Paint();
    EXPECT_EQ(painter.OperatedTextures().Builds(), builds + 2);
}

TEST_F(MaterialPaintTest, AnUnknownProgramDrawsAsTheDefaultLoggedOnce) {
    Shader::Register("Test/Sweep")->SetProgram("LightSweep");
    auto material = Material::Create(Shader::Find("Test/Sweep"));
    NewSprite("Sprite", 0.5f, 0.5f, {0, 1, 0, 1}, 0, material);
    // Capturing starts before the first frame, and the two frames together must leave a single
    // message.
    LogCapture log;
    Paint();
    Paint();
    ExpectColour(150, 150, {0, 255, 0, 255}, "textured and tinted");
    EXPECT_EQ(log.Entries().size(), 1u);
    EXPECT_TRUE(log.Contains("no program 'LightSweep'"));
}

TEST_F(MaterialPaintTest, AGraphicWithAMeshModifierIsDrawnFromItsVertices) {
    Image* image = NewImage("Image", canvas->GetSceneObject(), {10, 10, 40, 40});
    image->SetColor({1, 0, 0, 1});
    // The modifier gets vertices that already carry the image's red, so green can only appear if
    // the painter draws from the rewritten mesh rather than from the image's own colour.
    image->GetSceneObject()->AddComponent<PaintGreen>();
    Paint();
    ExpectColour(30, 30, {0, 255, 0, 255}, "the rewritten colour");
    ExpectColour(60, 30, {0, 0, 255, 255}, "outside");
}

TEST_F(MaterialPaintTest, AnOutlineEffectDrawsTheGraphicShiftedInItsColourBehindIt) {
    Image* image = NewImage("Image", canvas->GetSceneObject(), {50, 50, 40, 40});
    image->SetColor({1, 0, 0, 1});
    auto* outline = image->GetSceneObject()->AddComponent<Outline>();
    outline->SetEffectColor({1, 1, 0, 1});
    // The image spans 50 to 90 in x, and copies shifted by 4 each way reach from 46 to 94. So 92
    // and 48 show only the outline, and 98 is clear of it.
    outline->SetEffectDistance({4, 4});
    Paint();
    ExpectColour(70, 70, {255, 0, 0, 255}, "the graphic on top");
    ExpectColour(92, 70, {255, 255, 0, 255}, "the outline to the right");
    ExpectColour(48, 70, {255, 255, 0, 255}, "the outline to the left");
    ExpectColour(98, 70, {0, 0, 255, 255}, "past the outline");
}

TEST_F(MaterialPaintTest, RichTextIsDrawnWithItsOutlineAndGlowAroundTheFace) {
    // Counts the pixels close to a colour: the differences of the three channels are added and
    // must stay below 30. Against pure red, (250, 10, 10) is 25 away and counts, while (240, 10,
    // 10) is 35 away and does not. Blended edge pixels therefore mostly drop out.
    auto count = [this](Color32 wanted) {
        int n = 0;
        for (int y = 0; y < kSide; ++y) {
            for (int x = 0; x < kSide; ++x) {
                const Color32 c = target.Pixel(x, y);
                n += std::abs(c.r - wanted.r) + std::abs(c.g - wanted.g) + std::abs(c.b - wanted.b) < 30 ? 1 : 0;
            }
        }
        return n;
    };
    auto* label =
        Place(NewUiObject("Label", canvas->GetSceneObject()), {10, 60, 180, 80})->AddComponent<RichTextLabel>();
    label->SetText("<b>HH</b>");
    label->SetFontSize(48);
    label->SetFaceColor({255, 255, 255, 255});
    Paint();
    // The number of white pixels before any effect, used below to judge how much of the face is
    // left. The check after it keeps the later comparison from passing on an empty picture.
    const int face = count({255, 255, 255, 255});
    ASSERT_GT(face, 100) << "the face is drawn (the font is there)";
    // There is no red before the outline is set, so red found afterwards comes from the ring.
    EXPECT_EQ(count({255, 0, 0, 255}), 0);
    label->SetOutlineColor({255, 0, 0, 255});
    label->SetOutlineWidth(0.3f);
    Paint();
    EXPECT_GT(count({255, 0, 0, 255}), 50) << "a red ring";
    // The ring may take some of the face's edge, so half of the earlier count is enough.
    EXPECT_GT(count({255, 255, 255, 255}), face / 2) << "the face stays on top";
    label->SetGlowColor({0, 1, 0, 1});
    Paint();
    EXPECT_GT(count({0, 255, 0, 255}), 50) << "a green glow outside the ring";
}

TEST_F(MaterialPaintTest, TheShippedColourOperationShadersDrawByTheirDescriptions) {
    // The shaders are looked up by name under this root, reached by a relative path from the
    // fixtures directory.
    Resources::SetAssetsRoot(std::string(QUARNIS_TEST_FIXTURES) + "/../../assets");
    // In the first and last rows half red over green gives 128, 128, 0. The multiply row gives (1,
    // 0.5, 0) · (0, 1, 0) = (0, 0.5, 0), so green is 128.
    struct Case {
        const char* shader;
        Color over;
        Color32 expected;
    } cases[] = {
        // Alpha blending unless the material writes its factors.
        {"DynamicMaterial/ColorOperation/NoAlphaAdditive", {1, 0, 0, 0.5f}, {128, 128, 0, 255}},
        {"DynamicMaterial/ColorOperation/Multiply", {1, 0.5f, 0, 1}, {0, 128, 0, 255}},
        {"Sprites/Default", {1, 0, 0, 0.5f}, {128, 128, 0, 255}},
    };
    // Stays open through the three lookups and their frames, so the checks after the loop also
    // catch messages from loading a shader.
    LogCapture log;
    for (const Case& c : cases) {
        std::shared_ptr<Shader> shader = Shader::Find(c.shader);
        // Without this check, a shader that was not found could still pass a row by drawing as
        // plain alpha blending.
        ASSERT_FALSE(shader->IsFallback()) << c.shader;
        auto material = Material::Create(shader);
        // No _Saturation is written, and the expected colours are not greyed, so the value in
        // effect without one has to leave colours alone.
        material->EnableKeyword("SATURATION");
        SpriteRenderer* under = NewSprite("Under", 0.5f, 0.5f, {0, 1, 0, 1}, 0);
        SpriteRenderer* over = NewSprite("Over", 0.5f, 0.5f, c.over, 1, material);
        Paint();
        ExpectColour(150, 150, c.expected, c.shader);
        Object::DestroyImmediate(under->GetSceneObject());
        Object::DestroyImmediate(over->GetSceneObject());
    }
    // (The shipped content's other files need the game's types, which this program does not link.)
    EXPECT_FALSE(log.Contains("Shader"));
    EXPECT_FALSE(log.Contains("program"));
    // The additive wrapper's factors, as the material writes them.
    auto additive = Material::Create(Shader::Find("DynamicMaterial/ColorOperation/NoAlphaAdditive"));
    // The shader that alpha blended in the first row above becomes additive through these two
    // properties alone.
    additive->SetInt("MySrcMode", 5);
    additive->SetInt("MyDstMode", 1);
    NewSprite("Under", 0.5f, 0.5f, {0, 0.5f, 0, 1}, 0);
    NewSprite("Over", 0.5f, 0.5f, {0.5f, 0, 0, 1}, 1, additive);
    Paint();
    ExpectColour(150, 150, {128, 128, 0, 255}, "additive");
}

TEST_F(MaterialPaintTest, AnUntexturedMeshIsCompositedWithItsOwnAlpha) {
    // (1, 1): the plain sum, whatever the alpha, which SDL has no mode for.
    NewSprite("Under", -0.5f, -0.5f, {0, 0.5f, 0, 1}, 0);
    // 51 of 255 is an alpha of 0.2. Weighted by it, the red would drop to about 26; the plain sum
    // keeps it at 128.
    MeshRenderer* mesh = NewTriangle({128, 0, 0, 51}, Blending(1, 1));
    // Above the sprite's order of 0, so the green is already in the picture when the mesh is added
    // to it.
    mesh->SetSortingOrder(1);
    Paint();
    ExpectColour(20, 20, {128, 128, 0, 255}, "summed");
}

TEST_F(MaterialPaintTest, ABlendEndsWithItsDrawAndTheNextDrawsAlphaBlend) {
    // Additive over the bare background: its 128 of red joins the blue already there, giving 128,
    // 0, 255.
    NewTriangle({128, 0, 0, 255}, Blending(5, 1));
    // A red particle after the additive mesh, over the blue background: added, it would be magenta.
    SceneObject* sparks = SceneObject::Create("Sparks");
    auto* particles = sparks->AddComponent<ParticleSystem>();
    sparks->AddComponent<ParticleSystemRenderer>()->SetSortingOrder(1);
    // The particle stands still, is 20 pixels wide and long-lived, so it is at pixel (150, 150)
    // when the frame is painted and does not touch the triangle.
    EmitParams spark;
    spark.position = Vector3(0.5f, 0.5f, 0);
    spark.velocity = Vector3(0, 0, 0);
    spark.startColor = Color(1, 0, 0, 1);
    spark.startSize = 0.2f;
    spark.startLifetime = 100.0f;
    particles->Emit(spark, 1);
    Paint();
    ExpectColour(20, 20, {128, 0, 255, 255}, "the mesh added to the blue");
    ExpectColour(150, 150, {255, 0, 0, 255}, "the particle alpha blended");
}

TEST_F(MaterialPaintTest, TwoMeshesInOneFrameEachDrawWhereTheirOwnVerticesAre) {
    NewTriangle({255, 0, 0, 255});
    // The same local vertices, moved by one unit each way, so the right-angled corner lands on
    // pixel (100, 100). Were the second mesh's vertices to replace the first's before the frame is
    // drawn, the red sample would be lost.
    NewTriangle({0, 255, 0, 255})->GetTransform()->SetPosition({1, 1, 0});
    Paint();
    ExpectColour(20, 20, {255, 0, 0, 255}, "the first triangle");
    ExpectColour(120, 120, {0, 255, 0, 255}, "the second, moved to the upper right quarter");
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace engine::test
