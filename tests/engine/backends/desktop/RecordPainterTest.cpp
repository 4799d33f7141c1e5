#include "engine/backends/desktop/RecordPainter.h"

#include "engine/backends/desktop/OffscreenTarget.h"
#include "engine/backends/desktop/RecordPlaces.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/math/Color32.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/render/RenderRecord.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"
#include "tests/engine/backends/desktop/PaintTest.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdlib>
#include <memory>
#include <span>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace engine::test {
namespace QUARNIS_FILE_SCOPE {

using desktop::OffscreenTarget;
using desktop::RecordPainter;

// A graphic of a kind the backend has no drawing for, drawn by the record all the same.
class Unknown : public Graphic {
public:
    bool BuildRecord(GraphicRecord&, std::string&) const override { return true; }
};

class RecordPainterTest : public PaintTest {
protected:
    // A sprite one world unit square (100 pixels) centred at (x, y).
    SpriteRenderer* NewSprite(const char* name, float x, float y, Color color, int order) {
        SceneObject* object = SceneObject::Create(name);
        object->GetTransform()->SetPosition({x, y, 0});
        auto* renderer = object->AddComponent<SpriteRenderer>();
        renderer->SetSprite(Sprite::Create(Solid(4, {1, 1, 1, 1}), Rect(0, 0, 4, 4), {0.5f, 0.5f}, 4.0f));
        renderer->SetColor(color);
        renderer->SetSortingOrder(order);
        return renderer;
    }

    // How many pixels of the block are brighter than the blue background in red.
    int RedPixels(int x0, int y0, int x1, int y1) const {
        int count = 0;
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) count += target.Pixel(x, y).r > 128 ? 1 : 0;
        }
        return count;
    }
};

TEST_F(RecordPainterTest, AHandBuiltRecordIsDrawnWithTheColoursItNames) {
    // Sprites: red in the lower left quarter, half-transparent green over it, shifted by a quarter unit.
    NewSprite("Red", -0.5f, -0.5f, {1, 0, 0, 1}, 0);
    NewSprite("Green", -0.25f, -0.25f, {0, 1, 0, 0.5f}, 1);

    // A sliced image: an 8-pixel texture with a yellow border two pixels wide around cyan.
    auto framed = Solid(8, {1, 1, 0, 1});
    for (int y = 2; y < 6; ++y) {
        for (int x = 2; x < 6; ++x) framed->SetPixel(x, y, {0, 1, 1, 1});
    }
    framed->Apply();
    Image* sliced = NewImage("Sliced", canvas->GetSceneObject(), {10, 110, 60, 40});
    sliced->SetSprite(Sprite::Create(framed, Rect(0, 0, 8, 8), {0.5f, 0.5f}, 100.0f, Vector4(2, 2, 2, 2)));
    sliced->SetType(ImageType::Sliced);

    // A plain orange image filled halfway from the left.
    Image* filled = NewImage("Filled", canvas->GetSceneObject(), {110, 110, 80, 40});
    filled->SetColor({1, 0.5f, 0, 1});
    filled->SetType(ImageType::Filled);
    filled->SetFillMethod(FillMethod::Horizontal);
    filled->SetFillAmount(0.5f);

    // A white text wider than the mask that holds it.
    SceneObject* mask = Place(NewUiObject("Mask", canvas->GetSceneObject()), {10, 160, 40, 30});
    mask->AddComponent<RectMask2D>();
    auto* text = Place(NewUiObject("Label", mask), {0, 0, 180, 30})->AddComponent<Text>();
    text->SetText("MMMMMMMMMMMM");
    text->SetFontSize(28);
    text->SetAlignment(TextAnchor::MiddleLeft);
    text->SetColor({1, 1, 1, 1});
    Paint();

    const Point points[] = {
        {10, 10, {255, 0, 0, 255}, "red sprite alone"},
        {60, 60, {128, 128, 0, 255}, "green at 0.5 over red"},
        {110, 60, {0, 128, 128, 255}, "green at 0.5 over the camera's blue"},
        {150, 60, {0, 0, 255, 255}, "camera background"},
        {11, 130, {255, 255, 0, 255}, "sliced image's left border"},
        {20, 130, {0, 255, 255, 255}, "sliced image's centre, where a stretched image would still be border"},
        {68, 130, {255, 255, 0, 255}, "sliced image's right border"},
        {40, 111, {255, 255, 0, 255}, "sliced image's bottom border"},
        {130, 130, {255, 128, 0, 255}, "filled half"},
        {170, 130, {0, 0, 255, 255}, "unfilled half"},
    };
    ExpectColours(points);
    EXPECT_GT(RedPixels(10, 160, 50, 190), 40) << "the text inside its mask";
    EXPECT_EQ(RedPixels(52, 155, 200, 195), 0) << "the text past its mask";
}

TEST_F(RecordPainterTest, LinesParticlesTilesAndRadialFillsAreDrawnWhereTheRecordPutsThem) {
    // A red line across the top, 0.8 units above the centre (pixel row 180).
    auto* line = SceneObject::Create("Line")->AddComponent<LineRenderer>();
    line->SetPositions({{-0.9f, 0.8f, 0}, {0.9f, 0.8f, 0}});
    line->SetStartColor({1, 0, 0, 1});
    line->SetEndColor({1, 0, 0, 1});
    line->SetUseWorldSpace(true);

    // One still green particle 0.2 units wide at (0.5, 0.5): pixels 140..160 both ways.
    SceneObject* sparks = SceneObject::Create("Sparks");
    auto* particles = sparks->AddComponent<ParticleSystem>();
    sparks->AddComponent<ParticleSystemRenderer>();
    EmitParams spark;
    spark.position = Vector3(0.5f, 0.5f, 0);
    spark.velocity = Vector3(0, 0, 0);
    spark.startColor = Color(0, 1, 0, 1);
    spark.startSize = 0.2f;
    spark.startLifetime = 100.0f;
    particles->Emit(spark, 1);

    // A tiled image: a 10-pixel tile, yellow on its left half and cyan on its right, over 40 x 25 pixels.
    auto tile = Texture2D::Create(10, 10, TextureFormat::RGBA32, false);
    tile->SetFilterMode(FilterMode::Point);
    for (int y = 0; y < 10; ++y) {
        for (int x = 0; x < 10; ++x) tile->SetPixel(x, y, x < 5 ? Color(1, 1, 0, 1) : Color(0, 1, 1, 1));
    }
    tile->Apply();
    Image* tiled = NewImage("Tiled", canvas->GetSceneObject(), {10, 10, 40, 25});
    tiled->SetSprite(Sprite::Create(tile, Rect(0, 0, 10, 10), {0.5f, 0.5f}, 100.0f));
    tiled->SetType(ImageType::Tiled);

    // A white square filled a quarter turn clockwise from the bottom: its lower left quarter.
    Image* radial = NewImage("Radial", canvas->GetSceneObject(), {60, 10, 40, 40});
    radial->SetType(ImageType::Filled);
    radial->SetFillMethod(FillMethod::Radial360);
    radial->SetFillOrigin(0);
    radial->SetFillClockwise(true);
    radial->SetFillAmount(0.25f);
    Paint();

    const Point points[] = {
        {100, 170, {0, 0, 255, 255}, "below the line"},
        {100, 190, {0, 0, 255, 255}, "above the line"},
        {150, 150, {0, 255, 0, 255}, "the particle's centre"},
        {170, 150, {0, 0, 255, 255}, "past the particle"},
        {12, 20, {255, 255, 0, 255}, "first tile, left half"},
        {17, 20, {0, 255, 255, 255}, "first tile, right half: a stretched image would be yellow up to 30"},
        {22, 20, {255, 255, 0, 255}, "second tile, left half"},
        {37, 20, {0, 255, 255, 255}, "third tile, right half"},
        {52, 20, {0, 0, 255, 255}, "past the tiled image"},
        {12, 33, {255, 255, 0, 255}, "the top row's cut tile"},
        {12, 37, {0, 0, 255, 255}, "above the tiled image: its top row is cut at its edge"},
        {70, 20, {255, 255, 255, 255}, "radial fill's lower left quarter"},
        {90, 20, {0, 0, 255, 255}, "radial fill's lower right quarter, not reached"},
        {70, 40, {0, 0, 255, 255}, "radial fill's upper left quarter, not reached"},
    };
    ExpectColours(points);
    // One pixel wide, it lies on row 180 or, rounded, on a row next to it; the whole way across.
    EXPECT_GT(RedPixels(15, 179, 185, 182), 160) << "the line";
    EXPECT_EQ(RedPixels(0, 179, 8, 182), 0) << "the line stops at its end";
}

TEST_F(RecordPainterTest, ThePlacesOfARecordAreWhereItsEntriesArePainted) {
    // A red sprite in the lower left quarter under a parent; a green one half past the right edge; a
    // yellow image filled halfway from the right and one filled not at all; a cyan image cut by the mask
    // that holds it. Places count from the top left and carry
    // the colour the entry is tinted with.
    SceneObject* room = SceneObject::Create("Room");
    NewSprite("Hero", -0.5f, -0.5f, {1, 0, 0, 1}, 0)->GetTransform()->SetParent(room->GetTransform());
    NewSprite("Edge", 0.9f, 0.5f, {0, 1, 0, 1}, 0);
    Image* panel = NewImage("Panel", canvas->GetSceneObject(), {110, 10, 80, 40});
    panel->SetColor({1, 1, 0, 1});
    panel->SetType(ImageType::Filled);
    panel->SetFillMethod(FillMethod::Horizontal);
    panel->SetFillOrigin(1);
    panel->SetFillAmount(0.5f);
    Image* empty = NewImage("Empty", canvas->GetSceneObject(), {110, 60, 80, 20});
    empty->SetType(ImageType::Filled);
    empty->SetFillAmount(0.0f);
    SceneObject* mask = Place(NewUiObject("Mask", canvas->GetSceneObject()), {10, 160, 40, 30});
    mask->AddComponent<RectMask2D>();
    NewImage("Strip", mask, {-10, 5, 180, 10})->SetColor({0, 1, 1, 1});
    Paint();

    struct Wanted {
        const char* kind;
        const char* path;
        Rect rect;
        Color32 colour;
    };
    const Wanted wanted[] = {
        {"sprite", "Room/Hero", {0, 100, 100, 100}, {255, 0, 0, 255}},
        {"sprite", "Edge", {140, 0, 60, 100}, {0, 255, 0, 255}},
        {"image", "Canvas/Panel", {150, 150, 40, 40}, {255, 255, 0, 255}},
        {"image", "Canvas/Mask/Strip", {10, 25, 40, 10}, {0, 255, 255, 255}},
    };
    const std::vector<desktop::RecordPlace> places = desktop::RecordPlaces::Of(RenderRecord::Last(), kSide);
    ASSERT_EQ(places.size(), std::size(wanted));
    for (std::size_t i = 0; i < places.size(); ++i) {
        const desktop::RecordPlace& got = places[i];
        EXPECT_EQ(got.kind, wanted[i].kind) << wanted[i].path;
        EXPECT_EQ(got.path, wanted[i].path);
        EXPECT_EQ(Color32(got.color), wanted[i].colour) << wanted[i].path;
        for (auto [value, expected] :
             {std::pair{got.rect.x, wanted[i].rect.x}, std::pair{got.rect.y, wanted[i].rect.y},
              std::pair{got.rect.width, wanted[i].rect.width}, std::pair{got.rect.height, wanted[i].rect.height}})
            EXPECT_NEAR(value, expected, 0.01f) << wanted[i].path;
        // The painted colour at the place's centre and just inside its corners (pixels read from the bottom).
        const Rect r = got.rect;
        const int points[][2] = {{static_cast<int>(r.x + r.width / 2), static_cast<int>(r.y + r.height / 2)},
                                 {static_cast<int>(r.x) + 1, static_cast<int>(r.y) + 1},
                                 {static_cast<int>(r.XMax()) - 2, static_cast<int>(r.YMax()) - 2}};
        for (const auto& p : points) ExpectColour(p[0], kSide - 1 - p[1], wanted[i].colour, wanted[i].path);
    }
    // Where the strip's mask stops it and the panel is not filled, the camera's blue shows.
    ExpectColour(8, kSide - 1 - 30, {0, 0, 255, 255}, "left of the mask");
    ExpectColour(130, kSide - 1 - 170, {0, 0, 255, 255}, "the panel's unfilled half");

    std::ostringstream written;
    desktop::RecordPlaces::Write(std::span(places).first(1), written);
    EXPECT_EQ(written.str(), "sprite 0.0 100.0 100.0 100.0 255 0 0 255 0.0 Room/Hero\n");
}

TEST_F(RecordPainterTest, FlippedSpritesShowTheirTextureMirrored) {
    // Left column red, right column green, bottom row darker: each flip moves the colours it mirrors.
    auto halves = Texture2D::Create(2, 2, TextureFormat::RGBA32, false);
    halves->SetFilterMode(FilterMode::Point);
    halves->SetPixels({{0.5f, 0, 0, 1}, {0, 0.5f, 0, 1}, {1, 0, 0, 1}, {0, 1, 0, 1}});
    halves->Apply();
    struct Case {
        bool flipX, flipY;
        Color32 lowerLeft, upperRight;
    };
    const Case cases[] = {
        {false, false, {128, 0, 0, 255}, {0, 255, 0, 255}},
        {true, false, {0, 128, 0, 255}, {255, 0, 0, 255}},
        {false, true, {255, 0, 0, 255}, {0, 128, 0, 255}},
        {true, true, {0, 255, 0, 255}, {128, 0, 0, 255}},
    };
    SpriteRenderer* sprite = NewSprite("Halves", -0.5f, -0.5f, {1, 1, 1, 1}, 0);
    sprite->SetSprite(Sprite::Create(halves, Rect(0, 0, 2, 2), {0.5f, 0.5f}, 2.0f));
    for (const Case& c : cases) {
        sprite->SetFlipX(c.flipX);
        sprite->SetFlipY(c.flipY);
        Paint();
        SCOPED_TRACE(std::string("flipX ") + (c.flipX ? "on" : "off") + ", flipY " + (c.flipY ? "on" : "off"));
        ExpectColour(20, 20, c.lowerLeft, "lower left");
        ExpectColour(80, 80, c.upperRight, "upper right");
    }
}

TEST_F(RecordPainterTest, CentredAndRightAlignedTextsStandWhereTheirAlignmentSays) {
    const auto label = [this](const char* name, const Rect& box, TextAnchor alignment) {
        auto* text = Place(NewUiObject(name, canvas->GetSceneObject()), box)->AddComponent<Text>();
        text->SetText("MMM");
        text->SetFontSize(20);
        text->SetAlignment(alignment);
        text->SetColor({1, 1, 1, 1});
    };
    // Texts much narrower than their boxes, aligned inside pictures as wide as the boxes.
    label("Centred", {20, 20, 160, 40}, TextAnchor::MiddleCenter);
    label("Right", {20, 100, 100, 40}, TextAnchor::MiddleRight);
    Paint();

    const int leftOfCentre = RedPixels(20, 20, 100, 60);
    const int rightOfCentre = RedPixels(100, 20, 180, 60);
    EXPECT_GT(leftOfCentre, 20);
    EXPECT_GT(rightOfCentre, 20);
    EXPECT_NEAR(leftOfCentre, rightOfCentre, (leftOfCentre + rightOfCentre) / 5) << "even about the box's centre";
    EXPECT_EQ(RedPixels(180, 15, 200, 65), 0) << "the centred text past its box";
    EXPECT_GT(RedPixels(100, 100, 120, 140), 20) << "the right-aligned text at its box's right edge";
    EXPECT_EQ(RedPixels(120, 95, 200, 145), 0) << "the right-aligned text past its box";
    EXPECT_EQ(RedPixels(20, 100, 60, 140), 0) << "the right-aligned text at its box's left";
}

TEST_F(RecordPainterTest, TextInABoxWithoutWidthOverflowsAsItsAlignmentSays) {
    // A text is laid out inside a picture as wide as its box; a box without width wraps nothing, so
    // the painter places the whole line.
    const auto label = [this](const char* name, const Rect& box, TextAnchor alignment) {
        auto* text = Place(NewUiObject(name, canvas->GetSceneObject()), box)->AddComponent<Text>();
        text->SetText("MMM");
        text->SetFontSize(20);
        text->SetAlignment(alignment);
        text->SetColor({1, 1, 1, 1});
    };
    label("Centred", {100, 20, 0, 40}, TextAnchor::MiddleCenter);
    label("Right", {180, 100, 0, 40}, TextAnchor::MiddleRight);
    Paint();

    const int leftOverflow = RedPixels(0, 20, 100, 60);
    const int rightOverflow = RedPixels(100, 20, 200, 60);
    EXPECT_GT(leftOverflow, 20) << "the centred text left of its box";
    EXPECT_GT(rightOverflow, 20) << "the centred text right of its box";
    EXPECT_NEAR(leftOverflow, rightOverflow, (leftOverflow + rightOverflow) / 5) << "even on both sides";
    EXPECT_GT(RedPixels(0, 100, 180, 140), 20) << "the right-aligned text left of its box";
    EXPECT_EQ(RedPixels(180, 95, 200, 145), 0) << "the right-aligned text right of its box";
}

TEST_F(RecordPainterTest, UndrawableAndMissingEntriesAreBoxesLoggedOnce) {
    Place(NewUiObject("Gadget", canvas->GetSceneObject()), {10, 10, 80, 40})->AddComponent<Unknown>();
    // A texture asset whose picture never came: no pixels.
    auto texture = Asset::CreateInstance<Texture2D>();
    texture->SetName("HeroPortrait");
    auto* raw = Place(NewUiObject("Portrait", canvas->GetSceneObject()), {110, 110, 40, 40})->AddComponent<RawImage>();
    raw->SetTexture(texture);

    LogCapture logs;
    Paint();
    Paint();

    EXPECT_EQ(logs.Count("desktop: cannot draw 'Gadget'; drawn as an outlined box"), 1u);
    EXPECT_EQ(logs.Count("desktop: the image 'HeroPortrait' of 'Portrait' is missing; drawn magenta"), 1u);
    ExpectColour(130, 130, {255, 0, 255, 255}, "missing image");
    ExpectColour(10, 30, {255, 255, 255, 255}, "outline's left edge");
    ExpectColour(89, 30, {255, 255, 255, 255}, "outline's right edge");
    ExpectColour(80, 30, {0, 0, 255, 255}, "inside the outline");
}

TEST_F(RecordPainterTest, AMissingFontIsLoggedOnceAndTextsBecomeBoxes) {
    RecordPainter fontless(target.Renderer(), "/nonexistent/font.ttf");
    auto* text = Place(NewUiObject("Label", canvas->GetSceneObject()), {10, 10, 50, 20})->AddComponent<Text>();
    text->SetText("Hello");
    text->SetColor({1, 1, 1, 1});
    LogCapture logs;
    driver.Step();
    fontless.Draw(RenderRecord::Last(), kSide, kSide);
    fontless.Draw(RenderRecord::Last(), kSide, kSide);

    // Only the font's line counts: the first frame of the process may log the load hooks' own lines.
    std::size_t fontLines = 0;
    for (const LogEntry& entry : logs.Entries()) fontLines += entry.message.find("font") != std::string::npos ? 1 : 0;
    EXPECT_EQ(fontLines, 1u);
    EXPECT_TRUE(logs.Contains("cannot open the font '/nonexistent/font.ttf'"));
    ExpectColour(30, 20, {255, 255, 255, 255}, "text drawn as a box");
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace engine::test
