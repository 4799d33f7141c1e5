/*
 * Builds cameras and renderers, steps the engine through `driver` and reads back what was recorded
 * as drawn, so rendering is checked as data and not as pixels. The path is the same nearly
 * throughout: RenderRecord::Last() gives the frame, the frame gives a camera's record, that gives
 * its draws, and a line or trail draw leads on to its points. A changed setting shows in the
 * record only after the next step, so tests change, step, fetch the record again and then compare.
 * One test leaves this path and only checks which arguments Sprite::Create refuses.
 */
#include "engine/render/RenderRecord.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "tests/engine/EngineTest.h"
#include "tests/engine/math/MathTestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

namespace engine::test {
namespace QUARNIS_FILE_SCOPE {

using engine::testing::Near;
using ::testing::ElementsAre;

// The helpers hand out raw pointers that the test does not own: each is good only until its
// component or its object is destroyed.
class RenderRecordTest : public EngineTest {
protected:
    // The size matters to the rects used below: two 32 x 32 sprites fit side by side, and a rect
    // that reaches past x = 64 or y = 32 is outside.
    std::shared_ptr<Texture2D> atlas = Texture2D::Create(64, 32);

    // The default mask of -1 has every bit set, so a camera made without a mask sees all layers.
    Camera* NewCamera(const std::string& name, LayerMask mask = LayerMask(-1)) {
        Camera* camera = SceneObject::Create(name)->AddComponent<Camera>();
        camera->SetCullingMask(mask);
        return camera;
    }
    // The sprite keeps the default pivot and pixels per unit. At 100 pixels per unit and a centred
    // pivot its 32 pixels span -0.16 to 0.16, the numbers the quad test starts from.
    SpriteRenderer* NewSprite(const std::string& name, int layer = 0) {
        SceneObject* object = SceneObject::Create(name);
        object->SetLayer(layer);
        auto* renderer = object->AddComponent<SpriteRenderer>();
        renderer->SetSprite(Sprite::Create(atlas, {0, 0, 32, 32}));
        return renderer;
    }
    // Gives renderer ids in draw order. The result is empty both when the frame has no record of
    // the camera and when the camera drew nothing, so an empty result alone does not tell the two
    // apart.
    std::vector<ObjectId> DrawnBy(const Camera* camera) const {
        const FrameRecord& frame = RenderRecord::Last();
        std::vector<ObjectId> out;
        if (const CameraRecord* c = frame.FindCamera(camera->Id())) {
            for (const DrawRecord& d : frame.DrawsOf(*c)) out.push_back(d.renderer);
        }
        return out;
    }
};

TEST_F(RenderRecordTest, ACameraListsOnlyTheRenderersOnLayersInItsMask) {
    // The two masks are complements: bit 5 is the only one cleared here and the only one set for
    // the other camera, so each sprite must turn up in exactly one list.
    Camera* world = NewCamera("World", ~(1 << 5));
    Camera* ui = NewCamera("UI", 1 << 5);
    SpriteRenderer* ground = NewSprite("Ground", 0);
    SpriteRenderer* button = NewSprite("Button", 5);
    driver.Step();
    EXPECT_THAT(DrawnBy(world), ElementsAre(ground->Id()));
    EXPECT_THAT(DrawnBy(ui), ElementsAre(button->Id()));
}

TEST_F(RenderRecordTest, DrawsComeInSortingOrder) {
    const int front = SortingLayer::Add("Front");
    const int back = SortingLayer::Add("Back"); // added later: drawn above Front
    Camera* camera = NewCamera("Main");
    SpriteRenderer* a = NewSprite("A");
    SpriteRenderer* b = NewSprite("B");
    SpriteRenderer* c = NewSprite("C");
    SpriteRenderer* d = NewSprite("D");
    SpriteRenderer* e = NewSprite("E");
    // The layer is set by id here and by name on the next sprite, so both setters have to lead to
    // the same ordering.
    a->SetSortingLayerID(back);
    b->SetSortingLayerName("Front");
    b->SetSortingOrder(2);
    c->SetSortingLayerID(front);
    c->SetSortingOrder(-1);
    d->SetSortingOrder(10); // Default, below both
    // Same layer and order as d: creation order decides.
    e->SetSortingOrder(10);
    driver.Step();
    // Layer is compared first, then order, then creation. Default holds d and e, both at 10; Front
    // holds c at -1 and b at 2; Back holds a at 0. An order of 10 on a lower layer therefore still
    // draws beneath -1 on a higher one.
    EXPECT_THAT(DrawnBy(camera), ElementsAre(d->Id(), e->Id(), c->Id(), b->Id(), a->Id()));
    // Index 4 is the last of the five draws, the one on top, which belongs to a. Its layer value
    // is the layer's place in the stack (Default 0, Front 1, Back 2), while the id is what
    // SortingLayer::Add returned.
    const DrawRecord& first = RenderRecord::Last().DrawsOf(RenderRecord::Last().Cameras()[0])[4];
    EXPECT_EQ(first.sortingLayerId, back);
    EXPECT_EQ(first.sortingLayerValue, 2);

    LogCapture capture;
    // An unknown layer, by name or by id, is no exception: the renderer stays on the layer it had
    // and each call logs one entry, two in all.
    a->SetSortingLayerName("Nowhere");
    a->SetSortingLayerID(99);
    EXPECT_EQ(a->SortingLayerID(), back);
    EXPECT_EQ(capture.Entries().size(), 2u);
}

TEST_F(RenderRecordTest, ASpriteDrawsItsQuadWithRectColourAndFlip) {
    Camera* camera = NewCamera("Main");
    auto* renderer = SceneObject::Create("Hero")->AddComponent<SpriteRenderer>();
    // 32 x 16 pixels at 16 pixels per unit: 2 x 1 units, pivot at the bottom centre.
    renderer->SetSprite(Sprite::Create(atlas, {32, 16, 32, 16}, {0.5f, 0.0f}, 16));
    renderer->SetColor({1, 0.5f, 0.5f, 0.25f});
    renderer->GetTransform()->SetPosition({10, 0, 0});
    renderer->GetTransform()->SetLocalScale({2, 2, 1});
    driver.Step();
    const FrameRecord& frame = RenderRecord::Last();
    const DrawRecord& draw = frame.DrawsOf(*frame.FindCamera(camera->Id()))[0];
    EXPECT_EQ(draw.kind, DrawKind::Sprite);
    EXPECT_EQ(draw.texture, atlas->Id());
    EXPECT_EQ(draw.textureRect, Rect(32, 16, 32, 16));
    EXPECT_EQ(draw.color, Color(1, 0.5f, 0.5f, 0.25f));
    // Corners run bottom left, top left, top right, bottom right. With the pivot at the bottom
    // centre the 2 x 1 quad spans x -1 to 1 and y 0 to 1; the scale of 2 makes that -2 to 2 and 0
    // to 2, and the position moves x to 8 to 12.
    EXPECT_TRUE(Near(draw.corners[0], {8, 0, 0}));
    EXPECT_TRUE(Near(draw.corners[1], {8, 2, 0}));
    EXPECT_TRUE(Near(draw.corners[2], {12, 2, 0}));
    EXPECT_TRUE(Near(draw.corners[3], {12, 0, 0}));
    EXPECT_TRUE(Near(renderer->GetBounds().Size(), {4, 2, 0}));

    // The flip mirrors the quad about its pivot, not its centre. The pivot lies on the bottom
    // edge, so y 0 to 2 becomes -2 to 0. Corner 0 is still the lowest left one: the corners are
    // not swapped, and the flag tells that the picture is turned over.
    renderer->SetFlipY(true);
    driver.Step();
    const DrawRecord& flipped = RenderRecord::Last().DrawsOf(RenderRecord::Last().Cameras()[0])[0];
    EXPECT_TRUE(flipped.flipY);
    EXPECT_TRUE(Near(flipped.corners[0], {8, -2, 0}));
    EXPECT_TRUE(Near(flipped.corners[2], {12, 0, 0}));
}

// Each sprite but the last lacks one thing a draw needs: an enabled component, an active object, a
// sprite, a live material or a live texture. The last shows that the others do not keep a sound
// renderer from being drawn.
TEST_F(RenderRecordTest, WhatCannotBeDrawnIsLeftOut) {
    Camera* camera = NewCamera("Main");
    SpriteRenderer* disabled = NewSprite("Disabled");
    disabled->SetEnabled(false);
    NewSprite("Inactive")->GetSceneObject()->SetActive(false);
    NewSprite("NoSprite")->SetSprite(nullptr);
    SpriteRenderer* goneMaterial = NewSprite("GoneMaterial");
    goneMaterial->SetSharedMaterial(Material::Create(Shader::Fallback()));
    // The renderer was given this material before it was destroyed, so having one assigned is not
    // enough: it must still be alive when the frame is gathered.
    Object::DestroyImmediate(goneMaterial->SharedMaterial().get());
    auto goneTexture = Texture2D::Create(8, 8);
    NewSprite("GoneTexture")->SetSprite(Sprite::Create(goneTexture, {0, 0, 8, 8}));
    Object::DestroyImmediate(goneTexture.get());
    SpriteRenderer* drawn = NewSprite("Drawn");
    driver.Step();
    EXPECT_THAT(DrawnBy(camera), ElementsAre(drawn->Id()));
}

TEST_F(RenderRecordTest, TheInstanceMaterialIsMadeOnFirstRequest) {
    auto shared = Material::Create(Shader::Register("Sprites/Default"));
    SpriteRenderer* a = NewSprite("A");
    SpriteRenderer* b = NewSprite("B");
    a->SetSharedMaterial(shared);
    b->SetSharedMaterial(shared);
    EXPECT_FALSE(a->HasInstanceMaterial());
    // The first request copies the shared material and puts the copy in its place: later requests
    // return the same copy, and SharedMaterial() returns it too.
    const std::shared_ptr<Material> own = a->GetMaterial();
    EXPECT_NE(own, shared);
    EXPECT_EQ(a->GetMaterial(), own);
    EXPECT_EQ(a->SharedMaterial(), own);
    EXPECT_EQ(own->Name(), "Sprites/Default (Instance)");
    // Writing to the copy must touch neither the material it came from nor the other renderer that
    // uses that material.
    own->SetColor(Color::Red());
    EXPECT_EQ(shared->GetColor(), Color::Clear());
    EXPECT_EQ(b->SharedMaterial(), shared);
    NewCamera("Main");
    driver.Step();
    // Both sprites have the same layer and order, so the first draw belongs to a, which was
    // created first.
    EXPECT_EQ(RenderRecord::Last().DrawsOf(RenderRecord::Last().Cameras()[0])[0].material, own->Id());
    // Assigning a shared material drops the instance, and the next request makes a fresh one.
    // `own` still holds the old copy here, so its address cannot be reused and the last comparison
    // is meaningful.
    a->SetSharedMaterial(shared);
    EXPECT_FALSE(a->HasInstanceMaterial());
    EXPECT_NE(a->GetMaterial(), own);
}

TEST_F(RenderRecordTest, ALineRecordsItsPointsWithColoursAndWidths) {
    Camera* camera = NewCamera("Main");
    auto* line = SceneObject::Create("Beam")->AddComponent<LineRenderer>();
    line->GetTransform()->SetPosition({0, 10, 0});
    line->SetPositions({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}});
    line->SetStartColor(Color::Red());
    line->SetEndColor(Color::Blue());
    line->SetStartWidth(1.0f);
    line->SetEndWidth(0.0f);
    line->SetWidthMultiplier(2.0f);
    // In local space the points go through the object's transform: point 2 at (2, 0, 0) is
    // recorded at (2, 10, 0).
    line->SetUseWorldSpace(false);
    line->SetLoop(true);
    driver.Step();
    const FrameRecord& frame = RenderRecord::Last();
    const DrawRecord& draw = frame.DrawsOf(*frame.FindCamera(camera->Id()))[0];
    EXPECT_EQ(draw.kind, DrawKind::Line);
    EXPECT_TRUE(draw.loop);
    const auto points = frame.PointsOf(draw);
    ASSERT_EQ(points.size(), 3u);
    EXPECT_TRUE(Near(points[2].position, {2, 10, 0}));
    // The middle of three points lies halfway along, so red and blue mix to 0.5 each and the width
    // is (1 + 0) / 2 * 2 = 1. The loop neither adds a fourth point nor shifts that halfway mark.
    EXPECT_EQ(points[1].color, Color(0.5f, 0, 0.5f, 1));
    EXPECT_FLOAT_EQ(points[0].width, 2.0f);
    EXPECT_FLOAT_EQ(points[1].width, 1.0f);

    // Valid indices are 0 to 2, so 3 is the first one refused. A count of 0 is allowed, unlike a
    // negative one, and leaves the line out of the draws instead of recording it without points.
    EXPECT_THROW(line->SetPosition(3, {}), std::out_of_range);
    EXPECT_THROW(line->SetPositionCount(-1), std::invalid_argument);
    line->SetPositionCount(0);
    driver.Step();
    EXPECT_TRUE(RenderRecord::Last().DrawsOf(RenderRecord::Last().Cameras()[0]).empty());
}

TEST_F(RenderRecordTest, ATrailFollowsItsObjectAndForgetsOldPoints) {
    NewCamera("Main");
    auto* trail = SceneObject::Create("Comet")->AddComponent<TrailRenderer>();
    // Five steps make up this 0.1 s, so a step is 0.02 s and the points of the three moves are all
    // still young enough after the fourth step.
    trail->SetTime(0.1f);
    trail->SetStartWidth(1.0f);
    trail->SetEndWidth(0.0f);
    for (int i = 0; i < 3; ++i) {
        trail->GetTransform()->SetPosition({static_cast<float>(i), 0, 0});
        driver.Step();
    }
    driver.Step(); // it stands still: no new point
    EXPECT_EQ(trail->PositionCount(), 3);
    // The component counts from the oldest point, the record from the newest: index 0 is (0, 0, 0)
    // here and (2, 0, 0) in the record. The start width belongs to the newest end.
    EXPECT_TRUE(Near(trail->GetPosition(0), {0, 0, 0}));
    const FrameRecord& frame = RenderRecord::Last();
    const auto points = frame.PointsOf(frame.DrawsOf(frame.Cameras()[0])[0]);
    ASSERT_EQ(points.size(), 3u);
    EXPECT_TRUE(Near(points[0].position, {2, 0, 0})); // newest first
    EXPECT_GT(points[0].width, points[2].width);

    // Emission has to stop before the points can run out: an emitting trail without points lays
    // one even if its object stands still, as the step after switching it on again shows.
    trail->SetEmitting(false);
    driver.Run(5); // 0.1 s: every point has aged out
    EXPECT_EQ(trail->PositionCount(), 0);
    trail->SetEmitting(true);
    driver.Step();
    EXPECT_EQ(trail->PositionCount(), 1);
    trail->Clear();
    EXPECT_EQ(trail->PositionCount(), 0);

    // With autodestruct, a trail that had points goes with its object once none are left.
    Ref<SceneObject> comet = trail->GetSceneObject();
    // The points went through Clear() this time and not by ageing, which counts as having run out
    // just the same.
    trail->SetAutodestruct(true);
    // Were it still emitting, the step would lay a new point and the object would stay. After the
    // step `trail` must not be used; only the Ref can still be asked.
    trail->SetEmitting(false);
    driver.Step();
    EXPECT_FALSE(comet.IsAlive());
}

TEST_F(RenderRecordTest, SpritesRefuseRectsOutsideTheirTexture) {
    // The rect ends at x = 40 + 32 = 72, beyond the 64 pixels of the texture. The lines after it
    // try a width of 0, no texture, 0 pixels per unit, and borders that take 5 + 5 = 10 of 8
    // pixels.
    EXPECT_THROW(Sprite::Create(atlas, {40, 0, 32, 32}), std::invalid_argument);
    EXPECT_THROW(Sprite::Create(atlas, {0, 0, 0, 32}), std::invalid_argument);
    EXPECT_THROW(Sprite::Create(nullptr, {0, 0, 1, 1}), std::invalid_argument);
    EXPECT_THROW(Sprite::Create(atlas, {0, 0, 8, 8}, {0.5f, 0.5f}, 0.0f), std::invalid_argument);
    EXPECT_THROW(Sprite::Create(atlas, {0, 0, 8, 8}, {0.5f, 0.5f}, 100, {5, 0, 5, 0}), std::invalid_argument);
    auto sliced = Sprite::Create(atlas, {0, 0, 32, 32}, {0, 1}, 32, {4, 4, 4, 4});
    EXPECT_EQ(sliced->Border(), Vector4(4, 4, 4, 4));
    // The pivot goes in as a fraction of the rect and comes back in pixels: (0, 1) of 32 x 32 is
    // (0, 32). At 32 pixels per unit the sprite is 1 x 1 unit, hanging right and down from that
    // corner, so its centre is (0.5, -0.5).
    EXPECT_EQ(sliced->Pivot(), Vector2(0, 32));
    EXPECT_TRUE(Near(sliced->GetBounds().center, {0.5f, -0.5f, 0}));
}

// Only the active and enabled renderers are gathered, always in creation order: one switched off and
// on again, or whose object was deactivated and activated, goes back to its place, and the record
// lists the materials in the order their renderers were made.
TEST_F(RenderRecordTest, ARendererSwitchedOffAndOnAgainTakesItsPlaceInCreationOrder) {
    Camera* camera = NewCamera("Main");
    SpriteRenderer* a = NewSprite("A");
    SpriteRenderer* b = NewSprite("B");
    SpriteRenderer* c = NewSprite("C");
    // One material for each renderer, so that the record's material list shows the order in which
    // the renderers were gathered.
    const std::shared_ptr<Material> materials[] = {Material::Create(Shader::Fallback()),
                                                   Material::Create(Shader::Fallback()),
                                                   Material::Create(Shader::Fallback())};
    a->SetSharedMaterial(materials[0]);
    b->SetSharedMaterial(materials[1]);
    c->SetSharedMaterial(materials[2]);
    a->SetEnabled(false);
    c->GetSceneObject()->SetActive(false);
    driver.Step();
    EXPECT_THAT(DrawnBy(camera), ElementsAre(b->Id()));
    EXPECT_THAT(Renderer::AllActiveAndEnabled(), ElementsAre(b));

    // They come back in the reverse of their creation order. A list that only appended would now
    // read b, c, a.
    c->GetSceneObject()->SetActive(true);
    a->SetEnabled(true);
    driver.Step();
    EXPECT_THAT(DrawnBy(camera), ElementsAre(a->Id(), b->Id(), c->Id()));
    EXPECT_THAT(Renderer::AllActiveAndEnabled(), ElementsAre(a, b, c));
    std::vector<ObjectId> listed;
    for (const MaterialRecord& m : RenderRecord::Last().Materials()) listed.push_back(m.material);
    EXPECT_THAT(listed, ElementsAre(materials[0]->Id(), materials[1]->Id(), materials[2]->Id()));

    // Destroyed, at once or at the end of the frame, a renderer leaves the list.
    Object::DestroyImmediate(a);
    Object::Destroy(c->GetSceneObject());
    // The deferred destruction takes effect as the first frame ends, so the second frame is the
    // one whose record must lack c.
    driver.Run(2);
    EXPECT_THAT(Renderer::AllActiveAndEnabled(), ElementsAre(b));
    EXPECT_THAT(DrawnBy(camera), ElementsAre(b->Id()));
}

// More draws than a short sort takes, on mixed sorting orders and two layers: each layer in its
// order, each order in creation order.
TEST_F(RenderRecordTest, ManyDrawsComeInSortingOrderThenCreationOrder) {
    const int above = SortingLayer::Add("Above");
    Camera* camera = NewCamera("Main");
    // What a sprite should sort by. layerValue is the place of its layer, 0 for Default and 1 for
    // Above, not the layer's id.
    struct Made {
        int layerValue;
        int order;
        int index;
        ObjectId id;
    };
    std::vector<Made> made;
    for (int i = 0; i < 48; ++i) {
        SpriteRenderer* sprite = NewSprite("S" + std::to_string(i));
        const bool onTop = i % 3 == 0;
        if (onTop) sprite->SetSortingLayerID(above);
        // Orders run through -2 to 2 out of step with creation: sprite 1 gets 7 % 5 - 2 = 0,
        // sprite 3 gets 21 % 5 - 2 = -1. With 48 sprites on five orders and two layers, many tie
        // and only creation order can separate them.
        sprite->SetSortingOrder((i * 7) % 5 - 2);
        made.push_back({onTop ? 1 : 0, sprite->SortingOrder(), i, sprite->Id()});
    }
    driver.Step();
    // std::sort does not keep equal elements in place, so the index is part of the key; with it no
    // two entries are equal and the expected order is unique.
    std::sort(made.begin(), made.end(), [](const Made& a, const Made& b) {
        return std::tie(a.layerValue, a.order, a.index) < std::tie(b.layerValue, b.order, b.index);
    });
    std::vector<ObjectId> expected;
    for (const Made& m : made) expected.push_back(m.id);
    EXPECT_EQ(DrawnBy(camera), expected);
}

// A sprite's quad is kept between frames while nothing moved it: every change of its placement (its own,
// an ancestor's, a new parent) or of its quad (flip, draw mode, size, sprite) must reach the next draw.
TEST_F(RenderRecordTest, ASpritesQuadFollowsEveryChangeAfterItWasDrawn) {
    NewCamera("Main");
    SceneObject* parent = SceneObject::Create("Parent");
    SceneObject* other = SceneObject::Create("Other");
    other->GetTransform()->SetPosition({-5, 3, 0});
    SpriteRenderer* renderer = NewSprite("Hero");
    renderer->GetTransform()->SetParent(parent->GetTransform(), false);
    renderer->GetTransform()->SetLocalPosition({1, 0, 0});
    // The quad in the renderer's own space, worked out here from what the test set.
    Vector2 min{-0.16f, -0.16f};
    Vector2 max{0.16f, 0.16f};
    // Steps one frame, then compares the draw with the renderer's current transform. min and max
    // are captured by reference, so a change to the quad's shape must update them before the next
    // call. Corner numbers follow the renderer's own space, also when it is turned.
    auto expect = [&](const char* step) {
        SCOPED_TRACE(step);
        driver.Step();
        const FrameRecord& frame = RenderRecord::Last();
        const DrawRecord& draw = frame.DrawsOf(frame.Cameras()[0])[0];
        const Transform* t = renderer->GetTransform();
        EXPECT_TRUE(Near(draw.corners[0], t->TransformPoint({min.x, min.y, 0})));
        EXPECT_TRUE(Near(draw.corners[1], t->TransformPoint({min.x, max.y, 0})));
        EXPECT_TRUE(Near(draw.corners[2], t->TransformPoint({max.x, max.y, 0})));
        EXPECT_TRUE(Near(draw.corners[3], t->TransformPoint({max.x, min.y, 0})));
        EXPECT_TRUE(
            Near(renderer->GetBounds().center, t->TransformPoint({(min.x + max.x) / 2, (min.y + max.y) / 2, 0})));
    };
    expect("first drawn");
    // Nothing changed since the last step, so this checks the kept quad itself.
    expect("drawn again unmoved");
    // Only the ancestor is touched: the renderer's own local values stay as they were, yet its
    // world corners move.
    parent->GetTransform()->SetPosition({2, 1, 0});
    expect("the parent moved");
    parent->GetTransform()->SetRotation(Quaternion::Euler(0, 0, 90));
    expect("the parent turned");
    renderer->GetTransform()->SetLocalScale({2, 1, 1});
    expect("scaled");
    renderer->SetFlipX(true);
    expect("flipped (the quad is square about its pivot: the same corners)");
    // 32 x 16 pixels are 0.32 x 0.16 units. FlipX is still on, so x 0 to 0.32 turns into -0.32 to
    // 0.
    renderer->SetSprite(Sprite::Create(atlas, {0, 0, 32, 16}, {0.0f, 0.0f}));
    min = {-0.32f, 0.0f}; // flipped across the pivot at the left edge
    max = {0.0f, 0.16f};
    expect("a sprite with another size and pivot");
    renderer->SetFlipX(false);
    min = {0.0f, 0.0f};
    max = {0.32f, 0.16f};
    expect("unflipped");
    renderer->SetDrawMode(SpriteDrawMode::Sliced);
    // When sliced, the quad takes its extent from this size and no longer from the sprite's
    // pixels; the pivot at (0, 0) keeps the lower left corner at the origin.
    renderer->SetSize({1, 2});
    max = {1.0f, 2.0f};
    expect("sliced at its own size");
    renderer->SetSize({3, 2});
    max = {3.0f, 2.0f};
    expect("resized");
    // The size of 3 x 2 outlasts the change of sprite, and only the pivot moves the quad: x starts
    // at -0.5 * 3 = -1.5 and y at -0.25 * 2 = -0.5.
    renderer->SetSprite(Sprite::Create(atlas, {0, 0, 32, 16}, {0.5f, 0.25f}));
    min = {-1.5f, -0.5f};
    max = {1.5f, 1.5f};
    expect("sliced about a pivot inside the sprite");
    renderer->GetTransform()->SetParent(other->GetTransform(), false);
    expect("under another parent");
}

// The draws of a frame and of the hand renders before it share one record; whatever way a camera's list
// is filled (the only camera that sees every draw takes the gathered list whole), each holds its own.
TEST_F(RenderRecordTest, EachRenderOfARecordHoldsItsOwnDraws) {
    Camera* camera = NewCamera("Main");
    SpriteRenderer* ground = NewSprite("Ground", 0);
    SpriteRenderer* button = NewSprite("Button", 5);
    // Takes the record of a single render, where DrawnBy looks one up by camera id: below, the
    // same camera stands in both HandRenders() and Cameras().
    auto drawsOf = [](const FrameRecord& frame, const CameraRecord& c) {
        std::vector<ObjectId> out;
        for (const DrawRecord& d : frame.DrawsOf(c)) out.push_back(d.renderer);
        return out;
    };
    // Alternates between a mask that sees everything and one that filters, so each way of filling
    // the list follows the other.
    for (int frame = 0; frame < 4; ++frame) {
        SCOPED_TRACE(frame);
        const bool hidesButtons = frame % 2 == 1;
        camera->SetCullingMask(hidesButtons ? LayerMask(~(1 << 5)) : LayerMask(-1));
        driver.Step();
        const FrameRecord& last = RenderRecord::Last();
        if (hidesButtons) {
            EXPECT_THAT(drawsOf(last, last.Cameras()[0]), ElementsAre(ground->Id()));
        } else {
            EXPECT_THAT(drawsOf(last, last.Cameras()[0]), ElementsAre(ground->Id(), button->Id()));
        }
    }
    camera->SetCullingMask(LayerMask(-1));
    // A hand render uses the mask of the moment it is called. The first sees both sprites, the
    // second only the button, and the frame itself runs with the mask that was set last.
    camera->Render();
    camera->SetCullingMask(LayerMask(1 << 5));
    camera->Render();
    driver.Step();
    const FrameRecord& last = RenderRecord::Last();
    ASSERT_EQ(last.HandRenders().size(), 2u);
    EXPECT_THAT(drawsOf(last, last.HandRenders()[0]), ElementsAre(ground->Id(), button->Id()));
    EXPECT_THAT(drawsOf(last, last.HandRenders()[1]), ElementsAre(button->Id()));
    EXPECT_THAT(drawsOf(last, last.Cameras()[0]), ElementsAre(button->Id()));
    camera->SetCullingMask(LayerMask(-1));
    driver.Step();
    EXPECT_THAT(drawsOf(RenderRecord::Last(), RenderRecord::Last().Cameras()[0]),
                ElementsAre(ground->Id(), button->Id()));
    // Hand renders belong to the one frame they came before; the next record starts without them.
    EXPECT_TRUE(RenderRecord::Last().HandRenders().empty());

    // A hand render and the frame, both seeing everything.
    camera->Render();
    driver.Step();
    const FrameRecord& both = RenderRecord::Last();
    EXPECT_THAT(drawsOf(both, both.HandRenders()[0]), ElementsAre(ground->Id(), button->Id()));
    EXPECT_THAT(drawsOf(both, both.Cameras()[0]), ElementsAre(ground->Id(), button->Id()));

    // Two cameras, each seeing everything, or only the last; the ground's colour changes every frame, so
    // that a list left from an earlier frame shows.
    Camera* second = NewCamera("Second");
    float shade = 0.0f;
    // The first camera sees everything twice in a row, then only the button, then everything
    // again, while the second sees everything throughout. The shades 0.25, 0.5, 0.75 and 1 are
    // exact as floats, so the colours can be compared for equality.
    for (const LayerMask first : {LayerMask(-1), LayerMask(-1), LayerMask(1 << 5), LayerMask(-1)}) {
        shade += 0.25f;
        ground->SetColor({shade, 0, 0, 1});
        camera->SetCullingMask(first);
        driver.Step();
        const FrameRecord& two = RenderRecord::Last();
        ASSERT_EQ(two.Cameras().size(), 2u);
        EXPECT_EQ(two.Cameras()[1].camera, second->Id());
        EXPECT_THAT(drawsOf(two, two.Cameras()[1]), ElementsAre(ground->Id(), button->Id()));
        EXPECT_EQ(two.DrawsOf(two.Cameras()[1])[0].color, Color(shade, 0, 0, 1));
        if (first == LayerMask(-1)) {
            EXPECT_THAT(drawsOf(two, two.Cameras()[0]), ElementsAre(ground->Id(), button->Id()));
            EXPECT_EQ(two.DrawsOf(two.Cameras()[0])[0].color, Color(shade, 0, 0, 1));
        } else {
            EXPECT_THAT(drawsOf(two, two.Cameras()[0]), ElementsAre(button->Id()));
        }
    }
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace engine::test
