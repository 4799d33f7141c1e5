/*
 * Loads the ui/Widgets template and compares the built objects with the values expected of it,
 * then does the same with a copy made from the live object. One checking function serves both, so
 * a field lost in copying shows as a mismatch in the second run. Another test covers the helpers
 * FindUiObject and LabelText, both for what they find and for the errors they throw.
 */
#include "engine/assets/Resources.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/templates/Instantiate.h"
#include "engine/templates/Template.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "tests/engine/UiTestSupport.h"
#include "tests/engine/ui/UiTest.h"

#include <gtest/gtest.h>

namespace engine::test {
namespace QUARNIS_FILE_SCOPE {

class UiDataTest : public UiTest {
protected:
    // Runs before a test body, so the shader name is registered before the template and the
    // render/Tint material are loaded.
    UiDataTest() { Shader::Register("Sprites/Tint"); }

    // The name must exist under root, as the result of Find is used at once.
    static SceneObject* Child(SceneObject* root, const char* name) {
        return root->GetTransform()->Find(name)->GetSceneObject();
    }

    // Every field the file sets, read from the objects; a copy must read the same.
    static void ExpectAsInTheFile(SceneObject* root) {
        // The template's root has an EventSystem of its own, which is read here in place of the
        // fixture's.
        EXPECT_EQ(root->GetComponent<EventSystem>()->PixelDragThreshold(), 25);
        EXPECT_TRUE(root->GetComponent<GraphicRaycaster>());

        SceneObject* icon = Child(root, "Icon");
        auto* image = icon->GetComponent<Image>();
        // A failed ASSERT leaves this function only: the checks below are skipped, but the calling
        // test goes on.
        ASSERT_TRUE(image);
        EXPECT_EQ(image->GetColor(), Color(1, 0, 0, 0.5f));
        // Assets are compared with what Load returns for the same path, so a copied object must
        // still refer to that asset.
        EXPECT_EQ(image->GetMaterial(), Resources::Load<Material>("render/Tint"));
        EXPECT_FALSE(image->RaycastTarget());
        EXPECT_EQ(image->GetSprite(), Resources::Load<Sprite>("render/HeroSprite"));
        EXPECT_EQ(image->Type(), ImageType::Filled);
        EXPECT_EQ(image->FillMethod(), FillMethod::Vertical);
        EXPECT_FLOAT_EQ(image->FillAmount(), 0.75f);
        EXPECT_EQ(image->FillOrigin(), 1);
        EXPECT_FALSE(image->FillClockwise());
        EXPECT_TRUE(image->PreserveAspect());
        auto* outline = icon->GetComponent<Outline>();
        EXPECT_EQ(outline->EffectColor(), Color(0, 1, 0, 1));
        EXPECT_EQ(outline->EffectDistance(), Vector2(2, -3));
        auto* layout = icon->GetComponent<LayoutElement>();
        EXPECT_TRUE(layout->IgnoreLayout());
        EXPECT_FLOAT_EQ(layout->MinWidth(), 10);
        EXPECT_FLOAT_EQ(layout->MinHeight(), -1);
        EXPECT_FLOAT_EQ(layout->PreferredHeight(), 40);
        EXPECT_FLOAT_EQ(layout->FlexibleWidth(), 1);
        EXPECT_EQ(layout->LayoutPriority(), 3);

        SceneObject* photo = Child(root, "Photo");
        auto* raw = photo->GetComponent<RawImage>();
        EXPECT_EQ(raw->GetTexture(), Resources::Load<Texture2D>("render/Checker"));
        EXPECT_EQ(raw->UvRect(), Rect(0.5f, 0, 0.5f, 1));
        EXPECT_FALSE(photo->GetComponent<RectMask2D>()->Enabled());

        auto* caption = Child(root, "Caption")->GetComponent<Text>();
        EXPECT_EQ(LabelText(*caption->GetSceneObject()), "Level");
        EXPECT_EQ(caption->FontSize(), 20);
        EXPECT_EQ(caption->Alignment(), TextAnchor::LowerRight);

        auto* title = Child(root, "Title")->GetComponent<RichTextLabel>();
        // The text comes back with its tags, as it was set and not as it is drawn.
        EXPECT_EQ(LabelText(*title->GetSceneObject()), "<b>Win</b>");
        EXPECT_EQ(title->FaceColor(), Color32(255, 128, 0, 255));
        EXPECT_EQ(title->OutlineColor(), Color32(0, 0, 64, 255));
        EXPECT_FLOAT_EQ(title->OutlineWidth(), 0.3f);
        EXPECT_EQ(title->GlowColor(), Color(1, 1, 0, 1));
        EXPECT_FLOAT_EQ(title->FontSize(), 48);
        EXPECT_EQ(title->Alignment(), TextAnchor::MiddleCenter);
        EXPECT_EQ(title->MaxVisibleCharacters(), 2);

        auto* slider = Child(root, "Volume")->GetComponent<Slider>();
        EXPECT_FALSE(slider->Interactable());
        EXPECT_FLOAT_EQ(slider->MinValue(), 1);
        EXPECT_FLOAT_EQ(slider->MaxValue(), 5);
        EXPECT_TRUE(slider->WholeNumbers());
        EXPECT_FLOAT_EQ(slider->Value(), 5); // 9 read and kept in range

        SceneObject* list = Child(root, "List");
        auto* scroll = list->GetComponent<ScrollRect>();
        // Compared with this list's own child: in a copy the reference must lead to the copied
        // child, not back to the object it was copied from.
        EXPECT_EQ(scroll->Content(), list->GetTransform()->GetChild(0));
        EXPECT_EQ(scroll->Viewport(), list->GetTransform());
        EXPECT_FALSE(scroll->Horizontal());
        EXPECT_TRUE(scroll->Vertical());
    }
};

TEST_F(UiDataTest, EveryUiTypeLoadsFromATemplateAndCopiesAsItIs) {
    SceneObject* loaded = Instantiate(Resources::Load<Template>("ui/Widgets"));
    // Checked before copying, so a wrong value from the file can be told from one lost by the
    // copy.
    ExpectAsInTheFile(loaded);
    // A live copy is written out as data and read back.
    SceneObject* copy = Instantiate(loaded);
    ExpectAsInTheFile(copy);
    EXPECT_EQ(Child(copy, "List")->GetComponent<ScrollRect>()->Content(),
              Child(copy, "List")->GetTransform()->GetChild(0));
}

TEST_F(UiDataTest, TheHelpersFindObjectsByPathAndSayWhatIsMissing) {
    SceneObject* loaded = Instantiate(Resources::Load<Template>("ui/Widgets"));
    // A path starts with the root's own name, so that name is fixed here first.
    loaded->SetName("Menu");
    EXPECT_EQ(FindUiObject("Menu/List/Rows"), Child(loaded, "List")->GetTransform()->GetChild(0)->GetSceneObject());
    EXPECT_EQ(FindUiObject("Menu"), loaded);
    try {
        // The message names the path up to the first part that is missing, here Columns, and
        // leaves out the Cell below it.
        FindUiObject("Menu/List/Columns/Cell");
        ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "No UI object 'Menu/List/Columns'");
    }
    // The root has no label of its own, and LabelText must throw rather than return an empty
    // string.
    EXPECT_THROW(LabelText(*loaded), std::runtime_error);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace engine::test
