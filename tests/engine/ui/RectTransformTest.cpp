/*
 * Checks how a rectangle follows from anchors, pivot, size delta and anchored position, and that
 * setters for offsets, insets and world position agree with them. The fixture's 400 x 200 canvas
 * has its lower left corner at the world origin, so canvas and world coordinates are the same
 * numbers. Tests place children under it with Make or Stretched and compare against values worked
 * out by hand. Rects are mostly compared exactly, while positions that went through transforms use
 * Near.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Statics.h"
#include "engine/math/Vector2.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace engine {
namespace QUARNIS_FILE_SCOPE {

::testing::AssertionResult Near(Vector2 actual, Vector2 expected) {
    // Each axis may be off by less than a thousandth, enough for float rounding.
    if (std::fabs(actual.x - expected.x) < 1e-3f && std::fabs(actual.y - expected.y) < 1e-3f)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ") vs (" << expected.x << ", "
                                         << expected.y << ")";
}

class RectTransformTest : public ::testing::Test {
protected:
    void SetUp() override {
        canvas_ = Make("Canvas");
        // A 400 x 200 canvas with its pivot at the lower-left corner, so its rectangle is (0,0)-(400,200).
        canvas_->SetPivot({0, 0});
        canvas_->SetSizeDelta({400, 200});
    }
    void TearDown() override {
        // Destroying a root takes its children along. The static state is reset after that, once
        // the objects are gone.
        for (SceneObject* object : objects_) Object::DestroyImmediate(object);
        Statics::ResetAll();
    }
    RectTransform* Make(const char* name, RectTransform* parent = nullptr) {
        // The object is created with a RectTransform as its transform, which is what makes the
        // static_cast below valid.
        SceneObject* object = SceneObject::CreateWith<RectTransform>(name);
        // Only roots are listed; a child goes with its parent, and listing it too would destroy it
        // twice.
        if (parent == nullptr) objects_.push_back(object);
        auto* rect = static_cast<RectTransform*>(object->GetTransform());
        // False keeps the anchored values instead of the world position, so the child starts from
        // the defaults relative to its parent.
        if (parent != nullptr) rect->SetParent(parent, false);
        return rect;
    }

    // A child of the canvas whose anchors span all of it.
    RectTransform* Stretched(const char* name, Vector2 pivot) {
        // The size delta is left at its default of 100 x 100, so the child is larger than the
        // canvas until a test sets it.
        RectTransform* rect = Make(name, canvas_);
        rect->SetAnchorMin({0, 0});
        rect->SetAnchorMax({1, 1});
        rect->SetPivot(pivot);
        return rect;
    }

    RectTransform* canvas_ = nullptr;
    // The roots to destroy in TearDown.
    std::vector<SceneObject*> objects_;
};

TEST_F(RectTransformTest, ARootCountsItsParentAsAZeroRect) {
    EXPECT_EQ(canvas_->GetRect(), (Rect{0, 0, 400, 200}));
    RectTransform* centred = Make("Centred");
    EXPECT_EQ(centred->GetRect(), (Rect{-50, -50, 100, 100})); // default: 100 x 100 about the pivot
    centred->SetAnchorMin({0, 0});
    centred->SetAnchorMax({1, 1});
    // The anchors span the whole parent, but a root's parent counts as 0 x 0, so the size is the
    // size delta alone.
    EXPECT_EQ(centred->GetRect().Size(), (Vector2{100, 100})); // stretching over nothing adds nothing
}

TEST_F(RectTransformTest, RectFromAnchorsSizeAndPivot) {
    struct Case {
        Vector2 anchorMin, anchorMax, pivot, sizeDelta, anchored;
        Rect rect;       // local, about the pivot
        Vector2 localXY; // pivot in the canvas' space
    };
    // Size is the anchor span times the parent's size plus the size delta, and the rect starts at
    // minus pivot times size. For the full stretch: 400 - 20 = 380 wide, starting at -0.5 * 380 =
    // -190. The pivot lies at the anchor point plus the anchored position: the top left case gives
    // (0 + 5, 200 - 5).
    const Case cases[] = {
        // A 50 x 20 box at the centre of the canvas.
        {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {50, 20}, {0, 0}, {-25, -10, 50, 20}, {200, 100}},
        // Full stretch with 10 in from every edge.
        {{0, 0}, {1, 1}, {0.5f, 0.5f}, {-20, -20}, {0, 0}, {-190, -90, 380, 180}, {200, 100}},
        // Top-left corner, pivot top-left, moved 5 right and 5 down.
        {{0, 1}, {0, 1}, {0, 1}, {30, 40}, {5, -5}, {0, -40, 30, 40}, {5, 195}},
        // Stretched horizontally along the bottom, 30 high, pivot at the bottom.
        {{0, 0}, {1, 0}, {0.5f, 0}, {0, 30}, {0, 0}, {-200, 0, 400, 30}, {200, 0}},
    };
    for (const Case& c : cases) {
        RectTransform* child = Make("Child", canvas_);
        child->SetAnchorMin(c.anchorMin);
        child->SetAnchorMax(c.anchorMax);
        child->SetPivot(c.pivot);
        child->SetSizeDelta(c.sizeDelta);
        child->SetAnchoredPosition(c.anchored);
        EXPECT_EQ(child->GetRect(), c.rect) << c.rect.x << "," << c.rect.y;
        // The canvas has its pivot at its lower left corner, so a local position is measured from
        // there.
        EXPECT_TRUE(Near(static_cast<Vector2>(child->LocalPosition()), c.localXY));
        EXPECT_TRUE(Near(child->AnchoredPosition(), c.anchored));
    }
}

TEST_F(RectTransformTest, OffsetsAgreeWithAnchoredPositionAndSizeDelta) {
    struct Case {
        Vector2 pivot, sizeDelta, anchored, offsetMin, offsetMax;
    };
    // The lower offset is the anchored position minus pivot times size delta, the upper one adds
    // the rest. In the last row x gives 3 - 0.25 * 40 = -7 and 3 + 0.75 * 40 = 33, and y gives 4 -
    // 0.75 * 80 = -56 and 4 + 0.25 * 80 = 24.
    const Case cases[] = {
        {{0.5f, 0.5f}, {100, 50}, {0, 0}, {-50, -25}, {50, 25}},
        {{0, 0}, {100, 50}, {10, 20}, {10, 20}, {110, 70}},
        {{1, 1}, {-20, -20}, {-10, -10}, {10, 10}, {-10, -10}},
        {{0.25f, 0.75f}, {40, 80}, {3, 4}, {-7, -56}, {33, 24}},
    };
    for (const Case& c : cases) {
        RectTransform* child = Stretched("Child", c.pivot);
        child->SetSizeDelta(c.sizeDelta);
        child->SetAnchoredPosition(c.anchored);
        EXPECT_TRUE(Near(child->OffsetMin(), c.offsetMin));
        EXPECT_TRUE(Near(child->OffsetMax(), c.offsetMax));
        // Setting the offsets back on a fresh transform gives the same placement.
        RectTransform* other = Stretched("Other", c.pivot);
        // Each offset setter changes size delta and anchored position together, so the values are
        // read back after both have run.
        other->SetOffsetMin(c.offsetMin);
        other->SetOffsetMax(c.offsetMax);
        EXPECT_TRUE(Near(other->SizeDelta(), c.sizeDelta));
        EXPECT_TRUE(Near(other->AnchoredPosition(), c.anchored));
        EXPECT_EQ(other->GetRect(), child->GetRect());
    }
}

TEST_F(RectTransformTest, ResettingOffsetsFillsTheParent) {
    RectTransform* child = Stretched("Child", {0.5f, 0.5f});
    // Both offsets at zero put the corners on the anchors, whatever size delta was there before.
    child->SetOffsetMin({0, 0});
    child->SetOffsetMax({0, 0});
    EXPECT_TRUE(Near(child->SizeDelta(), {0, 0}));
    EXPECT_EQ(child->GetRect().Size(), (Vector2{400, 200}));
    const auto corners = child->GetWorldCorners();
    // Corner 0 is the lower left and corner 2 the upper right.
    EXPECT_TRUE(Near(static_cast<Vector2>(corners[0]), {0, 0}));
    EXPECT_TRUE(Near(static_cast<Vector2>(corners[2]), {400, 200}));
}

TEST_F(RectTransformTest, ChildrenKeepTheirAnchoredPositionWhenTheParentResizes) {
    RectTransform* panel = Make("Panel", canvas_);
    panel->SetAnchorMin({0, 0});
    panel->SetAnchorMax({1, 1});
    panel->SetSizeDelta({0, 0});
    RectTransform* badge = Make("Badge", panel);
    badge->SetAnchorMin({1, 1});
    badge->SetAnchorMax({1, 1});
    badge->SetAnchoredPosition({-10, -10});
    // The badge hangs on the panel's upper right corner: 400 - 10 and 200 - 10.
    EXPECT_TRUE(Near(static_cast<Vector2>(badge->Position()), {390, 190}));
    // The change has to pass through the stretched panel to reach the badge: 200 - 10 and 100 -
    // 10.
    canvas_->SetSizeDelta({200, 100});
    EXPECT_TRUE(Near(badge->AnchoredPosition(), {-10, -10}));
    EXPECT_TRUE(Near(static_cast<Vector2>(badge->Position()), {190, 90}));
    EXPECT_EQ(panel->GetRect().Size(), (Vector2{200, 100}));
}

TEST_F(RectTransformTest, ReparentingKeepsAnchoredOrWorldPositionAsAsked) {
    RectTransform* other = Make("Other", canvas_);
    other->SetAnchorMin({0, 0});
    other->SetAnchorMax({0, 0});
    other->SetPivot({0, 0});
    other->SetAnchoredPosition({300, 0}); // its rectangle starts at x = 300

    RectTransform* local = Make("KeepsLocal", canvas_);
    // The default anchors are at the parent's centre, so both children start 7 right and 8 up from
    // (200, 100).
    local->SetAnchoredPosition({7, 8});
    // The anchored position stays and the child moves on screen, as it now counts from the new
    // parent's centre.
    local->SetParent(other, false);
    EXPECT_TRUE(Near(local->AnchoredPosition(), {7, 8}));

    RectTransform* world = Make("KeepsWorld", canvas_);
    world->SetAnchoredPosition({7, 8});
    // Must be read before the new parent is set, as it is the value to be kept.
    const Vector3 before = world->Position();
    world->SetParent(other, true);
    EXPECT_TRUE(Near(static_cast<Vector2>(world->Position()), static_cast<Vector2>(before)));
    // other's rectangle is 100 x 100 from (300, 0): the centre anchor sits at (350, 50); before was (207, 108).
    EXPECT_TRUE(Near(world->AnchoredPosition(), {207 - 350, 108 - 50}));
}

TEST_F(RectTransformTest, AMoveThroughTheTransformSettersIsReadBack) {
    RectTransform* child = Make("Child", canvas_);
    child->SetLocalPosition({210, 130, 0});
    // The local position minus the centre anchor: 210 - 200 and 130 - 100.
    EXPECT_TRUE(Near(child->AnchoredPosition(), {10, 30}));
    child->SetSizeDelta({10, 10});
    // A new size grows or shrinks around the pivot and must not bring back a position from before
    // the move.
    EXPECT_TRUE(Near(child->AnchoredPosition(), {10, 30}));
}

TEST_F(RectTransformTest, AnchoredPosition3DCarriesZ) {
    RectTransform* child = Make("Child", canvas_);
    child->SetAnchoredPosition3D({4, 5, -6});
    EXPECT_EQ(child->AnchoredPosition3D(), (Vector3{4, 5, -6}));
    EXPECT_EQ(child->LocalPosition().z, -6.0f);
    child->SetAnchoredPosition({1, 2});
    // The two-dimensional setter writes x and y and leaves the depth alone.
    EXPECT_EQ(child->LocalPosition().z, -6.0f);
}

TEST_F(RectTransformTest, SizeWithCurrentAnchorsAndInsetFromEdges) {
    RectTransform* bar = Make("Bar", canvas_);
    bar->SetAnchorMin({0, 0});
    bar->SetAnchorMax({0.5f, 1});
    bar->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 150);
    bar->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, 40);
    EXPECT_EQ(bar->GetRect().Size(), (Vector2{150, 40}));
    // The anchors span 200 x 200 of the canvas, so the size delta is what is left over: 150 - 200
    // and 40 - 200.
    EXPECT_TRUE(Near(bar->SizeDelta(), {-50, -160}));

    struct Case {
        RectTransform::Edge edge;
        Vector2 minCorner;
        Vector2 maxCorner;
    };
    // Each item is 30 long and 10 in from its edge. From the right that is 400 - 10 = 390 back to
    // 360, from the top 200 - 10 = 190 down to 160. The zeros stand for the other axis, which is
    // not compared.
    const Case cases[] = {
        {RectTransform::Edge::Left, {10, 0}, {40, 0}},
        {RectTransform::Edge::Right, {360, 0}, {390, 0}},
        {RectTransform::Edge::Bottom, {0, 10}, {0, 40}},
        {RectTransform::Edge::Top, {0, 160}, {0, 190}},
    };
    for (const Case& c : cases) {
        RectTransform* item = Make("Item", canvas_);
        item->SetInsetAndSizeFromParentEdge(c.edge, 10, 30);
        const auto corners = item->GetWorldCorners();
        // An inset acts on one axis, so the check picks x for left and right and y for bottom and
        // top.
        const bool horizontal = c.edge == RectTransform::Edge::Left || c.edge == RectTransform::Edge::Right;
        if (horizontal) {
            EXPECT_NEAR(corners[0].x, c.minCorner.x, 1e-3f);
            EXPECT_NEAR(corners[2].x, c.maxCorner.x, 1e-3f);
        } else {
            EXPECT_NEAR(corners[0].y, c.minCorner.y, 1e-3f);
            EXPECT_NEAR(corners[2].y, c.maxCorner.y, 1e-3f);
        }
    }
}

TEST_F(RectTransformTest, APlainTransformParentCountsAsZero) {
    SceneObject* holder = SceneObject::Create("Holder");
    // The holder becomes a child of the canvas, so it is destroyed with it and needs no entry in
    // objects_.
    holder->GetTransform()->SetParent(canvas_, false);
    RectTransform* child = Make("Child", canvas_);
    child->SetParent(holder->GetTransform(), false);
    child->SetAnchorMin({0, 0});
    child->SetAnchorMax({1, 1});
    child->SetSizeDelta({10, 10});
    // A plain transform has no rectangle to stretch over, even under a sized canvas. The size is
    // the delta of 10 x 10, centred on the pivot.
    EXPECT_EQ(child->GetRect(), (Rect{-5, -5, 10, 10}));
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace engine
