/*
 * Checks how a Material stores typed properties and keywords, and how it finds its Shader. Names
 * and the ids from Shader lead to the same entry, and each accepted write is counted even if the
 * value stays the same, while refused writes, copying and loading are not. A property keeps the
 * kind it was first given. Missing shaders and wrong kinds end in a logged warning and a usable
 * result, whereas bad asset data and an empty shader name throw. The later tests load materials
 * through Resources and copy them as assets.
 */
#include "engine/render/Material.h"
#include "engine/assets/AssetFormatError.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "tests/engine/assets/AssetTest.h"
#include "tests/engine/render/ExpectRefused.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace engine::test {
namespace QUARNIS_FILE_SCOPE {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

class MaterialTest : public AssetTest {
protected:
    // Built anew for each test, so write counts start at 0. It also registers the shader UI/Blur
    // with 7 passes, which a later test looks up by name.
    std::shared_ptr<Material> material = Material::Create(Shader::Register("UI/Blur", {"_Radius"}, 7));
};

TEST_F(MaterialTest, AWriteThatChangesNothingIsStillCounted) {
    material->SetFloat("_Radius", 2.0f);
    material->SetFloat("_Radius", 2.0f);
    EXPECT_EQ(material->PropertyWriteCount("_Radius"), 2);
    EXPECT_EQ(material->PropertyWriteCount("_Other"), 0);
    material->EnableKeyword("GLOW");
    material->EnableKeyword("GLOW");
    material->DisableKeyword("GLOW");
    // Two enables and one disable: the count takes in both directions, and the repeated enable
    // too.
    EXPECT_EQ(material->KeywordWriteCount("GLOW"), 3);
    EXPECT_FALSE(material->IsKeywordEnabled("GLOW"));
}

TEST_F(MaterialTest, NamesAndIdsReachTheSameProperty) {
    const int colorId = Shader::PropertyToID("_Color");
    EXPECT_EQ(Shader::PropertyToID("_Color"), colorId);
    EXPECT_NE(Shader::PropertyToID("_Radius"), colorId);
    material->SetColor(colorId, Color::Red());
    EXPECT_EQ(material->GetColor("_Color"), Color::Red());
    // Without a name the colour is that of _Color.
    EXPECT_EQ(material->GetColor(), Color::Red());
    EXPECT_EQ(material->PropertyWriteCount("_Color"), 1);

    auto texture = Texture2D::Create(2, 2);
    material->SetTexture(Shader::PropertyToID("_MainTex"), texture);
    material->SetTextureScale("_MainTex", {2, 3});
    material->SetTextureOffset(Shader::PropertyToID("_MainTex"), {0.5f, 0});
    EXPECT_EQ(material->MainTexture(), texture);
    EXPECT_EQ(material->GetTextureScale(Shader::PropertyToID("_MainTex")), Vector2(2, 3));
    EXPECT_EQ(material->GetTextureOffset("_MainTex"), Vector2(0.5f, 0));
    // The texture, its scale and its offset are three writes to the one property, whether made by
    // name or by id.
    EXPECT_EQ(material->PropertyWriteCount("_MainTex"), 3);
    material->SetVector("_Rect", {1, 2, 3, 4});
    EXPECT_EQ(material->GetVector(Shader::PropertyToID("_Rect")), Vector4(1, 2, 3, 4));
    EXPECT_TRUE(material->HasProperty("_Radius")); // declared by the shader
    EXPECT_TRUE(material->HasProperty("_Rect"));
    EXPECT_FALSE(material->HasProperty("_Nothing"));
}

TEST_F(MaterialTest, AWriteOfAnotherKindIsRefusedWithAWarning) {
    material->SetColor("_Color", Color::Blue());
    material->SetInt("_Mode", 3);
    LogCapture capture;
    // The kind is fixed by the first write: a float does not replace a colour, and a texture, even
    // a null one, does not replace an int. Both attempts are logged, and neither changes the value
    // or its count.
    material->SetFloat("_Color", 1.0f);
    material->SetTexture("_Mode", nullptr);
    EXPECT_EQ(capture.Entries().size(), 2u);
    EXPECT_TRUE(capture.Contains("property '_Color' is a Color, not a Float"));
    EXPECT_EQ(material->GetColor("_Color"), Color::Blue());
    EXPECT_EQ(material->PropertyWriteCount("_Color"), 1);
    // Ints and floats write and read each other.
    material->SetFloat("_Mode", 4.7f);
    EXPECT_EQ(material->GetInt("_Mode"), 4);
    EXPECT_FLOAT_EQ(material->GetFloat("_Mode"), 4.0f);
    EXPECT_EQ(capture.Entries().size(), 2u);
    // Reading a property that was never set gives a neutral value: 0 for a float, and a scale of
    // 1, which leaves a texture as it is.
    EXPECT_EQ(material->GetFloat("_Missing"), 0.0f);
    EXPECT_EQ(material->GetTextureScale("_Missing"), Vector2(1, 1));
}

TEST_F(MaterialTest, ACopyHasTheValuesAndCountsAgain) {
    material->SetName("Blur");
    material->SetFloat("_Radius", 3.0f);
    material->EnableKeyword("FAST");
    auto copy = Material::Create(*material);
    EXPECT_EQ(copy->Name(), "Blur");
    EXPECT_EQ(copy->GetShader(), material->GetShader());
    EXPECT_FLOAT_EQ(copy->GetFloat("_Radius"), 3.0f);
    EXPECT_TRUE(copy->IsKeywordEnabled("FAST"));
    // The values come along but the counts do not: the copy has not been written to yet.
    EXPECT_EQ(copy->PropertyWriteCount("_Radius"), 0);
    // Copy and original share the shader but not the values, so this write must not reach the
    // original.
    copy->SetFloat("_Radius", 1.0f);
    EXPECT_FLOAT_EQ(material->GetFloat("_Radius"), 3.0f);
}

TEST_F(MaterialTest, AMissingShaderGivesTheFallbackWithAWarning) {
    LogCapture capture;
    auto shader = Shader::Find("Nobody/Made");
    // Find does not return null for an unknown name; callers get a fallback shader they can go on
    // using.
    EXPECT_TRUE(shader->IsFallback());
    EXPECT_EQ(shader->Name(), Shader::kFallbackName);
    EXPECT_TRUE(capture.Contains("Shader 'Nobody/Made' is not registered"));
    EXPECT_EQ(Shader::Find("UI/Blur")->PassCount(), 7);
    // A null shader is replaced in the same way, so GetShader() can be used without a check.
    EXPECT_TRUE(Material::Create(nullptr)->GetShader()->IsFallback());
    EXPECT_THROW(Shader::Register(""), std::invalid_argument);
}

TEST_F(MaterialTest, GlobalKeywordsAreSetAndCleared) {
    Shader::EnableKeyword("GAMMA_CORRECTION");
    Shader::EnableKeyword("OTHER");
    // Enabled a second time, but listed once below; a single switch-off is then enough to clear
    // it.
    Shader::EnableKeyword("GAMMA_CORRECTION");
    EXPECT_TRUE(Shader::IsKeywordEnabled("GAMMA_CORRECTION"));
    EXPECT_THAT(Shader::EnabledGlobalKeywords(),
                ElementsAre(Shader::KeywordToID("GAMMA_CORRECTION"), Shader::KeywordToID("OTHER")));
    Shader::SetKeyword("GAMMA_CORRECTION", false);
    EXPECT_FALSE(Shader::IsKeywordEnabled("GAMMA_CORRECTION"));
    // Asking about a keyword that was never enabled is allowed and gives false.
    EXPECT_FALSE(Shader::IsKeywordEnabled("NEVER_SEEN"));
}

TEST_F(MaterialTest, MaterialsLoadFromDataAndCopyAsAssets) {
    // Registered before the load, as an unknown shader name would lead to the fallback.
    Shader::Register("Sprites/Tint");
    auto loaded = Resources::Load<Material>("render/Tint");
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->GetShader()->Name(), "Sprites/Tint");
    EXPECT_FLOAT_EQ(loaded->GetFloat("_Strength"), 0.5f);
    EXPECT_EQ(loaded->GetInt("_SrcMode"), 5);
    EXPECT_EQ(loaded->GetColor("_Color"), Color(1, 0, 0, 1));
    EXPECT_EQ(loaded->GetVector("_Atlas"), Vector4(0, 0, 0.5f, 0.5f));
    // The same texture object, not an equal one: the second load gets the one the material already
    // refers to.
    EXPECT_EQ(loaded->MainTexture(), Resources::Load<Texture2D>("render/Checker"));
    EXPECT_EQ(loaded->GetTextureScale("_MainTex"), Vector2(2, 2));
    EXPECT_THAT(loaded->ShaderKeywords(), ElementsAre("TINT_ON"));
    EXPECT_EQ(loaded->PropertyWriteCount("_Strength"), 0); // loading is not a write

    auto copy = Asset::Instantiate(*loaded);
    EXPECT_EQ(copy->GetColor("_Color"), Color(1, 0, 0, 1));
    // The copied material refers to the same texture; the texture itself is not copied.
    EXPECT_EQ(copy->MainTexture(), loaded->MainTexture());
    EXPECT_THAT(copy->ShaderKeywords(), ElementsAre("TINT_ON"));
}

TEST_F(MaterialTest, BadMaterialDataIsRefusedNamingTheField) {
    // The field is given as a path: the list, the place in it counted from 0, and the member.
    ExpectRefused("render/BadMaterial", "colors[0].name", "property '_Color' is given twice");
    // A load that fails must leave nothing in the cache, or a later load could be handed a
    // half-read material.
    EXPECT_EQ(Resources::CachedCount(), 0u);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace engine::test
