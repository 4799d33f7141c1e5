/*
 * Checks what the canvases leave in the render record of a frame: which graphics are listed, in
 * what order, and with which corners, colour, clipping and kind-specific values. A test builds a
 * small UI tree, calls driver.Step and then reads RenderRecord::Last(). Since a record describes
 * the frame just stepped, changes to the tree show up after another Step. Corners are in screen
 * pixels, on a screen of 1080 by 1920 in the tests that stretch an image over it.
 */
#include "engine/ui/CanvasRecorder.h"

#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderRecord.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/templates/Instantiate.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiTest.h"
#include "tests/engine/ui/UiTestTypes.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

namespace engine::test {
namespace QUARNIS_FILE_SCOPE {

using ::testing::ElementsAre;

class CanvasRecordTest : public UiTest {
protected:
    // Throws with the object's name when there is no record, so a test stops with a clear message.
    // Tests that expect a graphic to be left out call FindGraphic themselves. The reference leads
    // into the last frame's record, so ask again after a Step.
    static const GraphicRecord& Recorded(const Graphic* graphic) {
        const GraphicRecord* record = RenderRecord::Last().FindGraphic(graphic->Id());
        if (!record) throw std::runtime_error("'" + graphic->GetSceneObject()->Name() + "' was not recorded");
        return *record;
    }
    // Keeps the order of the record, so comparing the ids also checks the drawing order.
    static std::vector<ObjectId> Drawn(const CanvasRecord& canvas) {
        std::vector<ObjectId> ids;
        for (const GraphicRecord& g : RenderRecord::Last().GraphicsOf(canvas)) ids.push_back(g.graphic);
        return ids;
    }
    // The corners run lower left, upper left, upper right, lower right; min and max are the first
    // and the third.
    static void ExpectCorners(const GraphicRecord& g, Vector2 min, Vector2 max) {
        EXPECT_EQ(g.corners[0], min);
        EXPECT_EQ(g.corners[1], Vector2(min.x, max.y));
        EXPECT_EQ(g.corners[2], max);
        EXPECT_EQ(g.corners[3], Vector2(max.x, min.y));
    }
};

TEST_F(CanvasRecordTest, AStretchedImageIsRecordedInScreenPixelsWithTheGroupsAlpha) {
    Canvas* canvas = NewCanvas("Canvas");
    SceneObject* panel = Stretch(NewUiObject("Panel", canvas->GetSceneObject()));
    panel->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    // The insets of 10 on a screen of 1080 by 1920 leave the corners (10, 10) and (1070, 1910).
    auto* image = Stretch(NewUiObject("Image", panel), {10, 10}, {-10, -10})->AddComponent<Image>();
    image->SetColor({1, 1, 1, 0.8f});
    driver.Step();

    ASSERT_EQ(RenderRecord::Last().Canvases().size(), 1u);
    const CanvasRecord& c = RenderRecord::Last().Canvases()[0];
    EXPECT_EQ(c.canvas, canvas->Id());
    // An empty camera id marks an overlay canvas, which is drawn without a camera.
    EXPECT_EQ(c.camera, ObjectId{});
    EXPECT_EQ(c.pixelRect, Rect(0, 0, 1080, 1920));
    const GraphicRecord& g = Recorded(image);
    ExpectCorners(g, {10, 10}, {1070, 1910});
    // The image's own alpha times that of the group above it: 0.8 * 0.5 = 0.4.
    EXPECT_FLOAT_EQ(g.color.a, 0.4f);
    EXPECT_FLOAT_EQ(g.unitScale, 1.0f);
    EXPECT_EQ(g.kind, GraphicKind::Image);
    EXPECT_EQ(g.material, Graphic::DefaultMaterial()->Id());
    EXPECT_FALSE(g.clipped);
}

TEST_F(CanvasRecordTest, InactiveObjectsAndDisabledGraphicsAreNotRecordedTheRestInHierarchyOrder) {
    Canvas* canvas = NewCanvas("Canvas");
    SceneObject* root = canvas->GetSceneObject();
    Image* first = NewImage("First", root, {0, 0, 10, 10});
    Image* hidden = NewImage("Hidden", root, {0, 0, 10, 10});
    Image* belowHidden = NewImage("BelowHidden", hidden->GetSceneObject(), {0, 0, 10, 10});
    Image* disabled = NewImage("Disabled", root, {0, 0, 10, 10});
    Image* belowDisabled = NewImage("BelowDisabled", disabled->GetSceneObject(), {0, 0, 10, 10});
    Image* last = NewImage("Last", root, {0, 0, 10, 10});
    hidden->GetSceneObject()->SetActive(false);
    disabled->SetEnabled(false);
    first->GetTransform()->SetSiblingIndex(2); // after Disabled, before Last
    driver.Step();

    // Deactivating an object takes its children out as well, whereas disabling a graphic hides
    // just that graphic. BelowHidden is therefore missing while BelowDisabled is drawn.
    EXPECT_THAT(Drawn(RenderRecord::Last().Canvases()[0]), ElementsAre(belowDisabled->Id(), first->Id(), last->Id()));
    EXPECT_EQ(RenderRecord::Last().FindGraphic(belowHidden->Id()), nullptr);

    // An inactive or disabled canvas draws nothing.
    canvas->SetEnabled(false);
    driver.Step();
    EXPECT_TRUE(RenderRecord::Last().Canvases().empty());
}

TEST_F(CanvasRecordTest, EveryEnabledGraphicOfAnObjectIsRecordedInComponentOrder) {
    Canvas* canvas = NewCanvas("Canvas");
    Image* image = NewImage("Both", canvas->GetSceneObject(), {0, 0, 10, 10});
    SceneObject* both = image->GetSceneObject();
    // Comes before the enabled RawImage on the same object, so a recorder that looked at the first
    // component of a type would miss the second.
    auto* off = both->AddComponent<RawImage>();
    off->SetEnabled(false);
    auto* raw = both->AddComponent<RawImage>();
    Image* child = NewImage("Child", both, {0, 0, 10, 10});
    driver.Step();
    EXPECT_THAT(Drawn(RenderRecord::Last().Canvases()[0]), ElementsAre(image->Id(), raw->Id(), child->Id()));
}

// A part of the UI with a canvas of its own is hidden by switching that canvas off, and only that part.
TEST_F(CanvasRecordTest, ADisabledNestedCanvasHidesItsGraphicsAndWhatIsBelowThem) {
    Canvas* canvas = NewCanvas("Canvas");
    SceneObject* root = canvas->GetSceneObject();
    Image* before = NewImage("Before", root, {0, 0, 10, 10});
    Image* bar = NewImage("Bar", root, {0, 0, 10, 10});
    // Added to Bar's own object, so switching it off must hide Bar's image along with Label below
    // it.
    Canvas* own = bar->GetSceneObject()->AddComponent<Canvas>();
    Image* label = NewImage("Label", bar->GetSceneObject(), {0, 0, 10, 10});
    Image* after = NewImage("After", root, {0, 0, 10, 10});
    own->SetEnabled(false);
    driver.Step();
    EXPECT_THAT(Drawn(RenderRecord::Last().Canvases()[0]), ElementsAre(before->Id(), after->Id()));

    own->SetEnabled(true);
    driver.Step();
    // Switched on again, the nested canvas has its graphics listed in the outer canvas's record,
    // at their place in the hierarchy between Before and After.
    EXPECT_THAT(Drawn(RenderRecord::Last().Canvases()[0]),
                ElementsAre(before->Id(), bar->Id(), label->Id(), after->Id()));
}

TEST_F(CanvasRecordTest, CameraCanvasesComeWithTheirCameraOverlaysAfterEveryCamera) {
    auto camera = [](const char* name, float depth) {
        SceneObject* object = SceneObject::Create(name);
        object->GetTransform()->SetPosition({0, 0, -10});
        auto* c = object->AddComponent<Camera>();
        c->SetDepth(depth);
        return c;
    };
    // The camera with the greater depth is created first, so creation order alone cannot give the
    // expected result.
    Camera* late = camera("Late", 5);
    Camera* early = camera("Early", 1);
    auto cameraCanvas = [](const char* name, Camera* c, int order) {
        Canvas* canvas = NewCanvas(name, order);
        canvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
        canvas->SetWorldCamera(c);
        return canvas;
    };
    Canvas* overlayHigh = NewCanvas("OverlayHigh", 9);
    Canvas* lateCanvas = cameraCanvas("LateCanvas", late, 0);
    Canvas* overlayLow = NewCanvas("OverlayLow", -3);
    Canvas* earlyB = cameraCanvas("EarlyB", early, 2);
    Canvas* earlyA = cameraCanvas("EarlyA", early, 1);
    // A camera canvas without a camera is drawn as an overlay; one whose camera does not see its layer is not.
    Canvas* noCamera = cameraCanvas("NoCamera", nullptr, 0);
    Canvas* unseen = cameraCanvas("Unseen", early, 0);
    unseen->GetSceneObject()->SetLayer(5);
    // Clears bit 5 and leaves the others set, so this camera misses the layer that Unseen was put
    // on and still sees its other canvases.
    early->SetCullingMask(LayerMask(~(1 << 5)));
    driver.Step();

    std::vector<std::pair<ObjectId, ObjectId>> order;
    for (const CanvasRecord& c : RenderRecord::Last().Canvases()) order.emplace_back(c.canvas, c.camera);
    // Cameras go by depth, 1 before 5, and the canvases of one camera by their order, 1 before 2.
    // The overlays follow by their order -3, 0, 9, with NoCamera sorted among them as the 0.
    EXPECT_THAT(order, ElementsAre(std::pair(earlyA->Id(), early->Id()), std::pair(earlyB->Id(), early->Id()),
                                   std::pair(lateCanvas->Id(), late->Id()), std::pair(overlayLow->Id(), ObjectId{}),
                                   std::pair(noCamera->Id(), ObjectId{}), std::pair(overlayHigh->Id(), ObjectId{})));
}

TEST_F(CanvasRecordTest, ACameraCanvasRecordsItsGraphicsThroughTheCamera) {
    SceneObject* eye = SceneObject::Create("Camera");
    // Placed off the world's origin, so the expected corners come out only if the canvas goes
    // where the camera is.
    eye->GetTransform()->SetPosition({3, 4, -10});
    auto* camera = eye->AddComponent<Camera>();
    camera->SetOrthographic(true);
    Canvas* canvas = NewCanvas("Canvas");
    // One canvas unit covers two pixels, so the inset of 10 becomes 20 and the corners lie at (20,
    // 20) and (1060, 1900).
    canvas->SetScaleFactor(2);
    canvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(camera);
    auto* image = Stretch(NewUiObject("Image", canvas->GetSceneObject()), {10, 10}, {-10, -10})->AddComponent<Image>();
    driver.Step();

    const GraphicRecord& g = Recorded(image);
    // Compared with a tolerance, because the corners went through the camera's projection and
    // picked up rounding on the way.
    EXPECT_NEAR(g.corners[0].x, 20, 1e-2);
    EXPECT_NEAR(g.corners[0].y, 20, 1e-2);
    EXPECT_NEAR(g.corners[2].x, 1060, 1e-2);
    EXPECT_NEAR(g.corners[2].y, 1900, 1e-2);
    EXPECT_NEAR(g.unitScale, 2, 1e-3);
}

TEST_F(CanvasRecordTest, EachGraphicKindRecordsWhatItDraws) {
    Canvas* canvas = NewCanvas("Canvas");
    SceneObject* root = canvas->GetSceneObject();
    auto atlas = Texture2D::Create(64, 32);
    // The sprite covers the right half of the atlas's width and half of its height. In texture
    // coordinates (32, 0, 32, 16) of 64 by 32 becomes (0.5, 0, 0.5, 0.5).
    auto sprite = Sprite::Create(atlas, {32, 0, 32, 16}, {0.5f, 0.5f}, 100, {4, 4, 4, 4});
    auto tint = Material::Create(Shader::Register("UI/Tint"));

    Image* image = NewImage("Image", root, {0, 0, 200, 100});
    image->SetSprite(sprite);
    image->SetMaterial(tint);
    image->SetType(ImageType::Filled);
    image->SetFillMethod(FillMethod::Horizontal);
    image->SetFillOrigin(1);
    image->SetFillAmount(0.25f);
    // The distance is left alone, so the record must show the component's default of (1, -1).
    image->GetSceneObject()->AddComponent<Outline>()->SetEffectColor(Color::Red());

    auto* raw = Place(NewUiObject("Raw", root), {0, 0, 50, 50})->AddComponent<RawImage>();
    raw->SetTexture(atlas);
    raw->SetUvRect({0.5f, 0, 0.5f, 1});

    auto* text = Place(NewUiObject("Text", root), {0, 0, 100, 20})->AddComponent<Text>();
    text->SetText("Level 3");
    text->SetFontSize(24);
    text->SetAlignment(TextAnchor::MiddleCenter);

    auto* label = Place(NewUiObject("Label", root), {0, 0, 100, 20})->AddComponent<RichTextLabel>();
    label->SetText("<b>+25</b>");
    label->SetFaceColor({255, 200, 0, 255});
    label->SetOutlineColor(Color32(Color{0, 0, 1, 1}));
    label->SetOutlineWidth(0.2f);
    // The limit is recorded beside the text and does not shorten it: the record keeps the whole
    // string with its tags, and a limit of 3.
    label->SetMaxVisibleCharacters(3);
    driver.Step();
    const FrameRecord& frame = RenderRecord::Last();

    const GraphicRecord& i = Recorded(image);
    EXPECT_EQ(i.sprite, sprite->Id());
    EXPECT_EQ(i.texture, atlas->Id());
    EXPECT_EQ(i.textureRect, Rect(32, 0, 32, 16));
    EXPECT_EQ(i.uvRect, Rect(0.5f, 0, 0.5f, 0.5f));
    EXPECT_EQ(i.border, Vector4(4, 4, 4, 4));
    EXPECT_EQ(i.material, tint->Id());
    EXPECT_EQ(i.imageType, ImageType::Filled);
    EXPECT_EQ(i.fillMethod, FillMethod::Horizontal);
    EXPECT_EQ(i.fillOrigin, 1);
    EXPECT_FLOAT_EQ(i.fillAmount, 0.25f);
    EXPECT_TRUE(i.outline);
    EXPECT_EQ(i.outlineEffectColor, Color::Red());
    EXPECT_EQ(i.outlineEffectDistance, Vector2(1, -1));
    // A graphic without text gives an empty string here, so a caller can ask for any record's
    // text.
    EXPECT_EQ(frame.TextOf(i), "");

    const GraphicRecord& r = Recorded(raw);
    EXPECT_EQ(r.kind, GraphicKind::RawImage);
    EXPECT_EQ(r.texture, atlas->Id());
    EXPECT_EQ(r.uvRect, Rect(0.5f, 0, 0.5f, 1));

    const GraphicRecord& t = Recorded(text);
    EXPECT_EQ(t.kind, GraphicKind::Text);
    EXPECT_EQ(frame.TextOf(t), "Level 3");
    EXPECT_FLOAT_EQ(t.fontSize, 24);
    EXPECT_EQ(t.alignment, TextAnchor::MiddleCenter);

    const GraphicRecord& l = Recorded(label);
    EXPECT_EQ(l.kind, GraphicKind::RichText);
    EXPECT_EQ(frame.TextOf(l), "<b>+25</b>");
    EXPECT_EQ(l.faceColor, Color32(255, 200, 0, 255));
    EXPECT_EQ(l.outlineColor, Color32(0, 0, 255, 255));
    EXPECT_FLOAT_EQ(l.outlineWidth, 0.2f);
    EXPECT_EQ(l.maxVisibleCharacters, 3);
    // This flag stands for an Outline component on the object. The label's own outline has
    // separate fields and leaves it false, even with a width of 0.2.
    EXPECT_FALSE(l.outline);

    // A sprite whose texture is gone draws nothing; the others still draw.
    Object::DestroyImmediate(atlas.get());
    driver.Step();
    EXPECT_EQ(RenderRecord::Last().FindGraphic(image->Id()), nullptr);
    EXPECT_NE(RenderRecord::Last().FindGraphic(text->Id()), nullptr);
}

TEST_F(CanvasRecordTest, APreservedAspectDrawsTheSpritesShapeInsideTheRect) {
    Canvas* canvas = NewCanvas("Canvas");
    // Twice as wide as high, so in a square of 100 by 100 it is drawn 100 by 50.
    auto sprite = Sprite::Create(Texture2D::Create(64, 32), {0, 0, 64, 32});
    Image* image = NewImage("Image", canvas->GetSceneObject(), {100, 100, 100, 100});
    image->SetSprite(sprite);
    image->SetPreserveAspect(true);
    driver.Step();
    // The spare height goes by the pivot. With the pivot at the bottom, the shape rests on the
    // lower edge and covers y 100 to 150.
    ExpectCorners(Recorded(image), {100, 100}, {200, 150}); // pivot at the lower left

    // The pivot keeps its anchored position: the rect is now (50, 50) to (150, 150).
    image->GetRectTransform()->SetPivot({0.5f, 0.5f});
    driver.Step();
    // With the pivot in the middle the spare 50 is split evenly, so y runs from 50 + 25 to 150 -
    // 25.
    ExpectCorners(Recorded(image), {50, 75}, {150, 125});
}

TEST_F(CanvasRecordTest, TheNativeSizeIsTheSpritesRectAtAHundredPixelsPerUnitOnPointAnchors) {
    Canvas* canvas = NewCanvas("Canvas");
    Image* image = NewImage("Image", canvas->GetSceneObject(), {0, 0, 300, 300});
    RectTransform* rect = image->GetRectTransform();
    // Anchors that lie apart make the size delta relative to the parent. SetNativeSize has to
    // bring them to one point before the delta can be the size itself.
    rect->SetAnchorMin({0.25f, 0.5f});
    rect->SetAnchorMax({0.75f, 1.0f});
    rect->SetSizeDelta({7, 7});
    image->SetNativeSize();
    EXPECT_EQ(rect->SizeDelta(), Vector2(7, 7)) << "no sprite: nothing changes";
    EXPECT_EQ(rect->AnchorMax(), Vector2(0.75f, 1.0f));

    // A sprite of 40 by 20 pixels at 200 pixels per unit counts half of what it would at 100, so
    // the native size is 20 by 10.
    image->SetSprite(Sprite::Create(Texture2D::Create(64, 64), {0, 0, 40, 20}, {0.5f, 0.5f}, 200.0f));
    image->SetNativeSize();
    // The minimum anchor stays and the maximum is moved onto it.
    EXPECT_EQ(rect->AnchorMin(), Vector2(0.25f, 0.5f));
    EXPECT_EQ(rect->AnchorMax(), Vector2(0.25f, 0.5f));
    EXPECT_EQ(rect->SizeDelta(), Vector2(20, 10));
    driver.Step();
    EXPECT_FLOAT_EQ(Recorded(image).corners[2].x - Recorded(image).corners[0].x, 20.0f);
}

TEST_F(CanvasRecordTest, RectMasksClipWhatIsBelowThemAndDropWhatTheyHideWholly) {
    Canvas* canvas = NewCanvas("Canvas");
    // On screen Outer covers 0 to 400 and Inner 200 to 600 on both axes. What both let through is
    // 200 to 400, recorded as position (200, 200) and size (200, 200).
    SceneObject* outer = Place(NewUiObject("Outer", canvas->GetSceneObject()), {0, 0, 400, 400});
    outer->AddComponent<RectMask2D>();
    SceneObject* inner = Place(NewUiObject("Inner", outer), {200, 200, 400, 400});
    inner->AddComponent<RectMask2D>();
    Image* partly = NewImage("Partly", inner, {0, 0, 100, 100}); // at (200, 200) on screen
    // Lies at 450 to 550 on screen, inside Inner but past the edge of Outer, so it is dropped only
    // if the masks are combined.
    Image* outside = NewImage("Outside", inner, {250, 250, 100, 100});
    Image* free = NewImage("Free", canvas->GetSceneObject(), {900, 900, 10, 10});
    driver.Step();

    const GraphicRecord& p = Recorded(partly);
    // Partly covers 200 to 300 and fits inside the clip rect completely. The flag says that a mask
    // applies, not that something was cut off.
    EXPECT_TRUE(p.clipped);
    EXPECT_EQ(p.clipRect, Rect(200, 200, 200, 200));
    EXPECT_EQ(RenderRecord::Last().FindGraphic(outside->Id()), nullptr);
    EXPECT_FALSE(Recorded(free).clipped);
}

TEST_F(CanvasRecordTest, GroupsMultiplyDownwardsUntilOneIgnoresItsParents) {
    Canvas* canvas = NewCanvas("Canvas");
    canvas->GetSceneObject()->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    SceneObject* panel = Stretch(NewUiObject("Panel", canvas->GetSceneObject()));
    auto* group = panel->AddComponent<CanvasGroup>();
    group->SetAlpha(0.5f);
    Image* image = NewImage("Image", panel, {0, 0, 10, 10});
    driver.Step();
    // The canvas's group and the panel's group multiply: 0.5 * 0.5 = 0.25.
    EXPECT_FLOAT_EQ(Recorded(image).color.a, 0.25f);

    group->SetIgnoreParentGroups(true);
    driver.Step();
    EXPECT_FLOAT_EQ(Recorded(image).color.a, 0.5f);
    // A disabled group neither adds its alpha nor shields from its parents. The result is 0.5 as
    // before, but now it comes from the canvas's group.
    group->SetEnabled(false);
    driver.Step();
    EXPECT_FLOAT_EQ(Recorded(image).color.a, 0.5f);
}

// Pooled windows and views wait at alpha 0: nothing of them is drawn, so nothing is recorded, except
// below a group that ignores its parents, made in code or copied from a live object.
TEST_F(CanvasRecordTest, WhatTheGroupsMakeWhollyTransparentIsLeftOutUnlessAGroupBelowIgnoresThem) {
    Canvas* canvas = NewCanvas("Canvas");
    SceneObject* pooled = Stretch(NewUiObject("Pooled", canvas->GetSceneObject()));
    auto* hiding = pooled->AddComponent<CanvasGroup>();
    hiding->SetAlpha(0.0f);
    Image* hidden = NewImage("Hidden", pooled, {0, 0, 10, 10});
    SceneObject* own = Stretch(NewUiObject("Own", pooled));
    auto* ownGroup = own->AddComponent<CanvasGroup>();
    ownGroup->SetIgnoreParentGroups(true);
    Image* seen = NewImage("Seen", own, {0, 0, 10, 10});
    Image* shown = NewImage("Shown", canvas->GetSceneObject(), {0, 0, 10, 10});
    driver.Step();
    EXPECT_EQ(RenderRecord::Last().FindGraphic(hidden->Id()), nullptr);
    // Own's group has its starting alpha and ignores the 0 above it, so the image comes out fully
    // opaque.
    EXPECT_FLOAT_EQ(Recorded(seen).color.a, 1.0f);
    EXPECT_FLOAT_EQ(Recorded(shown).color.a, 1.0f);

    // Copied while the flag is still set and before it is cleared on the original. The copy must
    // therefore carry the flag itself and stay visible when Seen disappears.
    SceneObject* copy = Instantiate(own, pooled->GetTransform());
    ownGroup->SetIgnoreParentGroups(false);
    driver.Step();
    EXPECT_EQ(RenderRecord::Last().FindGraphic(seen->Id()), nullptr);
    const GraphicRecord* copied = nullptr;
    // Once Seen is known to be left out, Shown and the image inside the copy are the ones to
    // expect, so whatever is not Shown is the copied image.
    for (const GraphicRecord& g : RenderRecord::Last().GraphicsOf(RenderRecord::Last().Canvases()[0]))
        if (g.graphic != shown->Id()) copied = &g;
    ASSERT_NE(copied, nullptr) << "the copy's group ignores the hiding group";
    const auto* copiedGraphic = dynamic_cast<const Graphic*>(Object::Find(copied->graphic));
    ASSERT_NE(copiedGraphic, nullptr);
    // The graphic sits on the copy of Seen, whose parent is the copied Own object that Instantiate
    // returned.
    EXPECT_EQ(copiedGraphic->GetSceneObject()->ParentObject(), copy);

    Object::DestroyImmediate(copy);
    // With a group that is half transparent everything below it is recorded again. Seen now gets
    // the 0.5 too, because its group no longer ignores its parents.
    hiding->SetAlpha(0.5f);
    driver.Step();
    EXPECT_FLOAT_EQ(Recorded(hidden).color.a, 0.5f);
    EXPECT_FLOAT_EQ(Recorded(seen).color.a, 0.5f);
}

TEST_F(CanvasRecordTest, AGraphicMovedDuringTheFrameIsRecordedWhereItEnded) {
    Canvas* canvas = NewCanvas("Canvas");
    Image* image = NewImage("Image", canvas->GetSceneObject(), {0, 0, 10, 10});
    auto* mover = AddRecorder(image->GetSceneObject(), "mover");
    // LateUpdate comes after the frame's updates, so the new position is recorded only if the
    // recording is made later still. The 10 by 10 image then ends at (60, 70).
    mover->onLateUpdate = [image] { image->GetRectTransform()->SetAnchoredPosition({50, 60}); };
    driver.Step(); // Start
    driver.Step();
    ExpectCorners(Recorded(image), {50, 60}, {60, 70});
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace engine::test
