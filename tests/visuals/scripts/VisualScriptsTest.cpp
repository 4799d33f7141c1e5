// The game's small visual scripts: the fill tween, the world grid, per-renderer colours and the
// language image.
#include "visuals/scripts/FillTween.h"
#include "visuals/scripts/GridLayout3D.h"
#include "visuals/scripts/LanguageImageSwitcher.h"
#include "visuals/scripts/RendererHelper.h"

#include "tests/engine/EngineTest.h"

#include "view/behaviours/ParentViewBehaviour.h"

#include "platform/localisation/LanguageTerms.h"
#include "platform/localisation/Localisation.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/Shader.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace quarnis::test {
namespace QUARNIS_FILE_SCOPE {

using platform::localisation::LanguageTerms;
using platform::localisation::Localisation;

using VisualScriptsTest = engine::test::EngineTest;

TEST_F(VisualScriptsTest, AFillWaitsItsDelayThenFillsInProportionToTheDistanceAndEndsOnce) {
    engine::SceneObject* object = engine::SceneObject::Create("Bar");
    // The object stays inactive until the image and label are assigned, so that activation finds
    // them; it then sets the fill to zero and clears the old text.
    object->SetActive(false);
    auto* image = object->AddComponent<engine::Image>();
    auto* label = object->AddComponent<engine::Text>();
    label->SetText("old");
    auto* fill = object->AddComponent<FillTween>();
    fill->progressFill = image;
    fill->progressText = label;
    object->SetActive(true);
    EXPECT_FLOAT_EQ(image->FillAmount(), 0.0f);
    EXPECT_EQ(label->GetText(), "");
    // The starting point is set without animation, which leaves a distance of 0.75 to the full
    // bar.
    fill->SetProgressFillAmount(0.25f);
    int formatted = 0;
    fill->SetProgressTextFormatter([&](float p) {
        // Counts its calls, so the test can show that the text is formatted exactly once per
        // update and not during the delay.
        ++formatted;
        return std::to_string(static_cast<int>(p * 100));
    });
    std::vector<float> updates;
    int completes = 0;
    fill->OnUpdate.AddListener(decltype(fill->OnUpdate)::Callback::FromLambda([&](float p) { updates.push_back(p); }));
    fill->OnComplete.AddListener(decltype(fill->OnComplete)::Callback::FromLambda([&] { ++completes; }));
    // A target above the range is cut to 1, as both the final amount and the 75 frames of filling
    // show.
    fill->UpdateFill(1.5f);
    // 0.02 s a frame: the delay is 25 frames, the fill (1.5 × 0.75 s of 2 s over the range) 75 more.
    driver.Run(24);
    EXPECT_FLOAT_EQ(image->FillAmount(), 0.25f);
    EXPECT_TRUE(updates.empty());
    // After 62 frames, 37 of the 75 have been filled: 0.25 + 0.75 * 37 / 75 = 0.62.
    driver.Run(38);
    EXPECT_NEAR(image->FillAmount(), 0.625f, 0.02f);
    driver.Run(40);
    EXPECT_FLOAT_EQ(image->FillAmount(), 1.0f);
    EXPECT_EQ(completes, 1);
    EXPECT_GE(updates.size(), 70u);
    EXPECT_EQ(formatted, static_cast<int>(updates.size()));
    EXPECT_EQ(label->GetText(), "100");

    // A second fill while the first plays ends only the second.
    fill->UpdateFill(0.0f);
    // The delay takes 25 of these frames, so the bar has been falling for about 15 and is still
    // far from 0.
    driver.Run(40);
    EXPECT_TRUE(fill->IsPlaying());
    fill->UpdateFill(0.5f);
    // Long enough for the new fill, and also for the old one had it gone on: that one needed 125
    // frames, and 140 have passed by now. The count of 2 therefore shows that the replaced fill
    // never completes.
    driver.Run(100);
    EXPECT_EQ(completes, 2);
    EXPECT_FLOAT_EQ(image->FillAmount(), 0.5f);
    // A fill to where it is ends right after the delay.
    fill->UpdateFill(0.5f);
    // No distance means no filling time, so the delay of 25 frames and one more are enough.
    driver.Run(26);
    EXPECT_EQ(completes, 3);
}

TEST_F(VisualScriptsTest, TheGridPutsItsSeventhChildInTheSecondRowAndOneColumnForSmallRows) {
    struct Case {
        int countInRow;
        engine::Vector3 seventh;
    };
    // Child 6 with five in a row is in column 1 of row 1, so the grid's (6, 2, 3) grows by 5 in x
    // and y to (11, 7, 3). With one in a row it is in row 6, at y 2 + 6 * 5 = 32. A count of 0
    // gives the same single column, so it must not be used as a divisor.
    for (const Case c : {Case{5, {11, 7, 3}}, Case{1, {6, 32, 3}}, Case{0, {6, 32, 3}}}) {
        SCOPED_TRACE(c.countInRow);
        engine::SceneObject* grid = engine::SceneObject::Create("Grid");
        // Away from the origin, so the expected positions show that children are laid out from the
        // grid's own place.
        grid->GetTransform()->SetPosition({6, 2, 3});
        auto* layout = grid->AddComponent<GridLayout3D>();
        layout->countInRow = c.countInRow;
        std::vector<engine::Transform*> children;
        for (int i = 0; i < 8; ++i) {
            engine::SceneObject* child = engine::SceneObject::Create("Child");
            child->GetTransform()->SetParent(grid->GetTransform());
            children.push_back(child->GetTransform());
        }
        // The layout is done by the running component, so one frame has to pass before positions
        // are read.
        driver.Step();
        EXPECT_EQ(children[6]->Position(), c.seventh);
        EXPECT_EQ(children[0]->Position(), (engine::Vector3{6, 2, 3}));
        EXPECT_EQ(layout->ChildrenCount, 8);
    }
}

TEST_F(VisualScriptsTest, APerRendererColourChangesOnlyThatRendererAndKeepsItsOtherOverrides) {
    const auto material = engine::Material::Create(engine::Shader::Find("Sprites/Default"));
    material->SetColor({1, 1, 1, 1});
    auto* first = engine::SceneObject::Create("First")->AddComponent<engine::SpriteRenderer>();
    auto* second = engine::SceneObject::Create("Second")->AddComponent<engine::SpriteRenderer>();
    first->SetSharedMaterial(material);
    second->SetSharedMaterial(material);
    const auto texture = engine::Texture2D::Create(2, 2, engine::TextureFormat::RGBA32, false);
    // The texture goes in first, so the colour call has to read the existing block and add to it;
    // writing a new block would lose the texture.
    Vanto::Render::RendererHelper::SetPerRendererTexture(first, texture);
    Vanto::Render::RendererHelper::SetPerRendererColor(first, {1, 0, 0, 1});
    engine::MaterialPropertyBlock block;
    first->GetPropertyBlock(block);
    EXPECT_EQ(block.GetColor("_Color"), (engine::Color{1, 0, 0, 1}));
    EXPECT_EQ(block.GetTexture("_MainTex"), texture);
    // Both renderers share one material, so a colour written to the material would also reach the
    // second renderer.
    EXPECT_FALSE(second->HasPropertyBlock());
    EXPECT_EQ(material->GetColor(), (engine::Color{1, 1, 1, 1}));
    // The second renderer keeps its own override and gets none of the first one's.
    engine::MaterialPropertyBlock own;
    own.SetFloat("_Glow", 0.5f);
    second->SetPropertyBlock(own);
    Vanto::Render::RendererHelper::SetPerRendererColor(second, {0, 1, 0, 1});
    // The same local block that held the first renderer's values is filled again. The null texture
    // below shows that its old content was replaced and that the helper carried nothing over
    // between renderers.
    second->GetPropertyBlock(block);
    EXPECT_EQ(block.GetColor("_Color"), (engine::Color{0, 1, 0, 1}));
    EXPECT_FLOAT_EQ(block.GetFloat("_Glow"), 0.5f);
    EXPECT_EQ(block.GetTexture("_MainTex"), nullptr);
}

TEST_F(VisualScriptsTest, TheLanguageImageShowsTheFirstFlagOfTheCurrentLanguageAndNothingElseWithout) {
    for (const char* name : {"English", "Deutsch"}) {
        auto language = engine::Asset::CreateInstance<LanguageTerms>();
        language->SetLanguage(name, name, false);
        Localisation::AddLanguage(language);
    }
    ASSERT_TRUE(Localisation::SetCurrentLanguage("Deutsch"));
    // Makes a new sprite on every call, so comparing pointers tells exactly which pair the image
    // took.
    auto sprite = [] {
        return engine::Sprite::Create(engine::Texture2D::Create(2, 2, engine::TextureFormat::RGBA32, false),
                                      engine::Rect(0, 0, 2, 2), {0.5f, 0.5f}, 100);
    };
    engine::SceneObject* root = engine::SceneObject::Create("View");
    auto* view = root->AddComponent<ParentViewBehaviour>();
    engine::SceneObject* object = engine::SceneObject::Create("Flag");
    // The switcher sits below the view because the view's OnShowView is what prompts it to choose
    // a sprite.
    object->GetTransform()->SetParent(root->GetTransform());
    auto* image = object->AddComponent<engine::Image>();
    auto* switcher = object->AddComponent<LanguageImageSwitcher>();
    switcher->target = image;
    LanguageSpritePair english("English");
    english.flag = sprite();
    LanguageSpritePair german("Deutsch");
    german.flag = sprite();
    LanguageSpritePair secondGerman("Deutsch");
    secondGerman.flag = sprite();
    // Two pairs match the current language and the order decides: the first match wins. English
    // comes before both, so simply taking the first entry would fail.
    switcher->definitions = {english, german, secondGerman};
    view->OnShowView(nullptr);
    EXPECT_EQ(image->GetSprite(), german.flag);
    // Pairs compare by language alone, since these two hold different flags.
    EXPECT_EQ(german, secondGerman);
    EXPECT_EQ(LanguageImageSwitcher::GetLanguages().size(), Localisation::Languages().size());
    // No pair of the language: the image keeps its sprite.
    switcher->definitions = {english};
    view->OnShowView(nullptr);
    EXPECT_EQ(image->GetSprite(), german.flag);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis::test
