/*
 * Checks rectangles, bounds, colours and layer masks with small literal inputs and the exact
 * results they must give. The rectangle, bounds and colour tests work on local values and share
 * nothing. The layer tests go through a static table of names, so their fixture resets the statics
 * after each test and a name set in one can't reach the next.
 */
#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Color32.h"
#include "engine/math/LayerMask.h"
#include "engine/math/Layers.h"
#include "engine/math/Rect.h"

#include "engine/core/Statics.h"

#include <gtest/gtest.h>

#include <unordered_set>

namespace engine {
namespace QUARNIS_FILE_SCOPE {

TEST(RectTest, EdgesCentreAndContainment) {
    const Rect r{10, 20, 30, 40};
    EXPECT_EQ(r.XMax(), 40.0f);
    EXPECT_EQ(r.YMax(), 60.0f);
    EXPECT_EQ(r.Center(), (Vector2{25, 40}));
    struct Case {
        Vector2 p;
        bool inside;
    };
    // The lower edges belong to the rectangle and the upper ones don't: x runs over [10, 40) and y
    // over [20, 60), so {10, 20} is inside while {40, 30} and {20, 60} are not.
    const Case cases[] = {
        {{10, 20}, true}, {{39.9f, 59.9f}, true}, {{40, 30}, false}, {{20, 60}, false}, {{9.9f, 30}, false}};
    for (const Case& c : cases) EXPECT_EQ(r.Contains(c.p), c.inside) << c.p.x << "," << c.p.y;
    // Takes two corners, not a size: 4 - 1 = 3 wide and 6 - 2 = 4 high.
    EXPECT_EQ(Rect::MinMaxRect(1, 2, 4, 6), (Rect{1, 2, 3, 4}));
    Rect moved = r;
    moved.SetXMin(0); // the right edge stays
    EXPECT_EQ(moved, (Rect{0, 20, 40, 40}));
    // Negative sizes still give ordered edges.
    const Rect flipped{10, 10, -5, -5};
    EXPECT_EQ(flipped.Min(), (Vector2{5, 5}));
    EXPECT_EQ(flipped.Max(), (Vector2{10, 10}));
}

TEST(RectTest, OverlapsNeedsSharedArea) {
    const Rect a{0, 0, 10, 10};
    EXPECT_TRUE(a.Overlaps({5, 5, 10, 10}));
    EXPECT_FALSE(a.Overlaps({10, 0, 5, 5})); // touching edges only
    EXPECT_TRUE(a.Overlaps({2, 2, 1, 1}));
}

TEST(BoundsTest, EncapsulateGrowsToIncludePoints) {
    Bounds b{{0, 0, 0}, {2, 2, 2}};
    EXPECT_TRUE(b.Contains({1, 1, 1}));
    EXPECT_FALSE(b.Contains({1.1f, 0, 0}));
    b.Encapsulate(Vector3{3, 0, 0});
    EXPECT_EQ(b.Min(), (Vector3{-1, -1, -1}));
    EXPECT_EQ(b.Max(), (Vector3{3, 1, 1}));
    EXPECT_EQ(b.center, (Vector3{1, 0, 0}));
    // Bounds take a full size, so this box spans 3 to 4 in x. It only touches the face at 3, and
    // that counts, unlike in Rect::Overlaps.
    EXPECT_TRUE(b.Intersects({{3.5f, 0, 0}, {1, 1, 1}}));
    EXPECT_FALSE(b.Intersects({{5, 0, 0}, {1, 1, 1}}));
}

TEST(ColorTest, ByteConversionRoundsAndClamps) {
    struct Case {
        float in;
        std::uint8_t out;
    };
    // 0.5 * 255 = 127.5 rounds up to 128, and input outside 0 to 1 is clamped instead of wrapping
    // round in the byte.
    const Case cases[] = {{0.0f, 0}, {1.0f, 255}, {0.5f, 128}, {-1.0f, 0}, {2.0f, 255}, {0.2f, 51}};
    for (const Case& c : cases) EXPECT_EQ(Color32(Color{c.in, 0, 0, 1}).r, c.out) << c.in;
    const Color back = Color32{255, 0, 51, 128};
    EXPECT_FLOAT_EQ(back.r, 1.0f);
    EXPECT_FLOAT_EQ(back.b, 0.2f);
    // Blending bytes drops the fraction: 127.5 gives 127 here, where the conversion from Color
    // gives 128.
    EXPECT_EQ(Color32::Lerp({0, 0, 0, 0}, {255, 255, 255, 255}, 0.5f), (Color32{127, 127, 127, 127}));
}

TEST(ColorTest, LerpEqualityAndHash) {
    EXPECT_EQ(Color::Lerp(Color::Black(), Color::White(), 0.5f), (Color{0.5f, 0.5f, 0.5f, 1}));
    EXPECT_EQ(Color::Lerp(Color::Black(), Color::White(), 3.0f), Color::White());
    EXPECT_TRUE((Color{0.5f, 0.5f, 0.5f, 1} == Color{0.5f, 0.5f, 0.500001f, 1}));
    EXPECT_FALSE(Color::Red() == Color::Green());
    EXPECT_EQ(Color::Clear().a, 0.0f);
    std::unordered_set<Color> set{Color::Red(), Color::Green(), Color::Red()};
    EXPECT_EQ(set.size(), 2u);
}

class LayerMaskTest : public ::testing::Test {
protected:
    void TearDown() override { Statics::ResetAll(); }
};

TEST_F(LayerMaskTest, BuiltinNamesAndMasks) {
    EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
    EXPECT_EQ(LayerMask::NameToLayer("UI"), 5);
    EXPECT_EQ(LayerMask::NameToLayer("Ignore Raycast"), 2);
    EXPECT_EQ(LayerMask::NameToLayer("Nope"), -1);
    EXPECT_EQ(LayerMask::NameToLayer(""), -1);
    EXPECT_EQ(LayerMask::LayerToName(4), "Water");
    EXPECT_EQ(LayerMask::LayerToName(3), "");
    EXPECT_EQ(LayerMask::LayerToName(40), "");
    // Bits 0 and 5 make 33; the unknown name adds no bit and doesn't spoil the rest.
    EXPECT_EQ(LayerMask::GetMask({"Default", "UI", "Unknown"}), 0b100001);
    const LayerMask mask = LayerMask::GetMask({"UI"});
    EXPECT_TRUE(mask.Contains(5));
    EXPECT_FALSE(mask.Contains(0));
}

TEST_F(LayerMaskTest, ProjectLayersAreNamedAndResetWithTheStatics) {
    // Layer 31 is the sign bit of the 32-bit mask, so the mask is negative and Contains must still
    // find the layer.
    Layers::SetName(31, "IgnoredByBackgroundBlur");
    EXPECT_EQ(LayerMask::GetMask(std::vector<std::string>{"IgnoredByBackgroundBlur"}),
              static_cast<std::int32_t>(0x80000000u));
    EXPECT_TRUE(LayerMask(LayerMask::GetMask({"IgnoredByBackgroundBlur"})).Contains(31));
    EXPECT_THROW(Layers::SetName(32, "x"), std::out_of_range);
    Statics::ResetAll();
    EXPECT_EQ(LayerMask::NameToLayer("IgnoredByBackgroundBlur"), -1);
    EXPECT_EQ(LayerMask::NameToLayer("UI"), 5);
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace engine
