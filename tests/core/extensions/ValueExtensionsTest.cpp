/*
 * Tests the small value helpers for vectors, colours, strings, exception chains and parameter
 * lists. Nearly all of them are static calls whose results are compared with hand-worked numbers,
 * many of them exactly. The cases concentrate on conventions a caller could get wrong, such as
 * reversed limits, odd hex lengths, null input and what an output pointer holds after a failed
 * look-up.
 */
#include "core/extensions/ColorExtensionMethods.h"
#include "core/extensions/ColorHelper.h"
#include "core/extensions/ExceptionExtensions.h"
#include "core/extensions/ParamsExtensions.h"
#include "core/extensions/StringExtensions.h"
#include "core/extensions/VectorExtensionMethods.h"

#include "base/runtime/CultureInfo.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using quarnis::ColorExtensionMethods;
using quarnis::ColorHelper;
using quarnis::ExceptionExtensions;
using quarnis::ParamsExtensions;
using quarnis::StringComparison;
using quarnis::StringExtensions;
using V = quarnis::VectorExtensionMethods;
using engine::Vector2;
using engine::Vector3;
using engine::Vector4;

namespace {
// Compares exactly, which suits callers whose results are whole numbers or halves that a float
// holds without rounding.
void ExpectVector(Vector3 actual, Vector3 expected) {
    EXPECT_EQ(actual.x, expected.x);
    EXPECT_EQ(actual.y, expected.y);
    EXPECT_EQ(actual.z, expected.z);
}
} // namespace

TEST(VectorExtensionMethods, SwizzlesAndReplacements) {
    const Vector3 v{1, 2, 3};
    // The letters give the order of the result: zx of (1, 2, 3) is (3, 1), not (1, 3).
    EXPECT_EQ(V::zx(v).x, 3);
    EXPECT_EQ(V::zx(v).y, 1);
    EXPECT_EQ(V::yz(v).x, 2);
    ExpectVector(V::WithXZ(v, 7, 9), {7, 2, 9});
    ExpectVector(V::WithZ(Vector2{4, 5}, 6), {4, 5, 6});
    EXPECT_EQ(V::WithW(Vector4{1, 2, 3, 4}, 8).w, 8);
    EXPECT_EQ(V::WithY(Vector2{1, 2}, 5).y, 5);
}

TEST(VectorExtensionMethods, AddsAndMultipliesNamedComponents) {
    ExpectVector(V::WithAddX({1, 1, 1}, 2), {3, 1, 1});
    ExpectVector(V::WithAddY({1, 1, 1}, 2), {1, 3, 1});
    ExpectVector(V::WithAddZ({1, 1, 1}, 2), {1, 1, 3});
    ExpectVector(V::WithAddXY({1, 1, 1}, 2, 3), {3, 4, 1});
    ExpectVector(V::WithAddXZ({0, 0, 0}, 1, 2), {1, 0, 2});
    ExpectVector(V::WithAddYZ({0, 0, 0}, 1, 2), {0, 1, 2});
    ExpectVector(V::WithAddAll({1, 1, 1}, 2), {3, 3, 3});
    ExpectVector(V::WithMultXZ({2, 2, 2}, 3, 4), {6, 2, 8});
    // Each component has its own factor, so y is 3 * 3 = 9.
    EXPECT_EQ(V::WithMultAll(Vector2{2, 3}, 2, 3).y, 9);
    // The two-dimensional product becomes a Vector3 with z = 0.
    const Vector3 product = V::MultiplyElementWise(Vector2{2, 3}, Vector2{4, 5});
    ExpectVector(product, {8, 15, 0});
    ExpectVector(V::DivideElementWise(Vector3{8, 6, 4}, Vector3{2, 3, 4}), {4, 2, 1});
}

TEST(VectorExtensionMethods, ClampTestsTheMinimumFirst) {
    // The limits are reversed on purpose to fix the order of the tests: 4 is below the minimum 5
    // and returns 5 without being cut to 3, while 10 passes the minimum test and is then cut to 3.
    EXPECT_EQ(V::ClampX({4, 0, 0}, 5, 3).x, 5);
    EXPECT_EQ(V::ClampX({10, 0, 0}, 5, 3).x, 3);
    // The Vector2 holds the limits, minimum in x and maximum in y.
    EXPECT_EQ(V::ClampY({0, 7, 0}, Vector2{0, 5}).y, 5);
    // The limits come in pairs, x first and then z. The 50 in y lies outside both ranges and stays
    // as it is.
    ExpectVector(V::ClampXZ({-1, 50, 9}, 0, 1, 0, 2), {0, 50, 2});
    ExpectVector(V::ClampAll({-5, 0.5f, 5}, Vector2{0, 1}), {0, 0.5f, 1});
}

TEST(VectorExtensionMethods, GeometricHelpers) {
    // Each component becomes 1 or -1 by its sign, and zero counts as positive.
    ExpectVector(V::ScaledToOne({0, -3, 2}), {1, -1, 1});
    // The factor is not limited to 1: 1.5 goes half the distance past the target.
    ExpectVector(V::Towards({0, 0, 0}, {2, 4, 6}, 1.5f), {3, 6, 9});
    ExpectVector(V::InBetween({0, 0, 0}, {2, 4, 6}), {1, 2, 3});
    // The axis has length 5 and must be normalised first. The dot product with (0, 1, 0) is then
    // 4, which gives (0, 4, 0); the raw axis would give (0, 100, 0).
    ExpectVector(V::NearestPointOnAxis({0, 5, 0}, {3, 4, 5}), {0, 4, 0});
    // The arguments are direction, point and a point on the line. The offset (3, 3, 0) has 3 along
    // x, and adding that to (0, 1, 0) gives (3, 1, 0).
    ExpectVector(V::NearestPointOnLine({2, 0, 0}, {3, 4, 0}, {0, 1, 0}), {3, 1, 0});
    // The dot product 6 over the squared length 4 is 1.5, and 1.5 * (2, 0) = (3, 0), so the target
    // need not have unit length.
    const Vector2 projected = V::ProjectOn({3, 4}, {2, 0});
    EXPECT_EQ(projected.x, 3);
    EXPECT_EQ(projected.y, 0);
    EXPECT_EQ(V::MinAbsComponent({-4, 2, -3}), 2);
}

TEST(VectorExtensionMethods, PointInTriangle) {
    const Vector2 a{0, 0}, b{4, 0}, c{0, 4};
    // A corner counts as inside, as does the edge point below.
    EXPECT_TRUE(V::PointInTriangle2D(a, a, b, c));
    EXPECT_TRUE(V::PointInTriangle2D({1, 1}, a, b, c));
    EXPECT_TRUE(V::PointInTriangle2D({2, 0}, a, b, c)); // on an edge
    // The slanted edge is x + y = 4, and this point has a sum of 6.
    EXPECT_FALSE(V::PointInTriangle2D({3, 3}, a, b, c));
    EXPECT_TRUE(V::PointInTriangle2D({1, 1}, a, c, b)); // either winding
    EXPECT_FALSE(V::PointInTriangle2D({-1, 1}, a, c, b));
}

TEST(ColorExtensionMethods, ChannelsReplacedScaledClamped) {
    const engine::Color c{0.2f, 0.4f, 0.6f, 0.8f};
    EXPECT_EQ(ColorExtensionMethods::WithA(c, 0.1f).a, 0.1f);
    EXPECT_EQ(ColorExtensionMethods::WithRGB(c, 1, 1, 1).a, 0.8f);
    // Scaling does not clamp: 0.6 * 2 stays 1.2. Limiting to the range 0 to 1 is left to Clamp.
    EXPECT_FLOAT_EQ(ColorExtensionMethods::MultiplyRGB(c, 2).b, 1.2f);
    EXPECT_EQ(ColorExtensionMethods::MultiplyRGB(c, 2).a, 0.8f);
    EXPECT_FLOAT_EQ(ColorExtensionMethods::MultiplyRGBA(c, 0.5f).a, 0.4f);
    EXPECT_FLOAT_EQ(ColorExtensionMethods::MultiplyComponents(c, 1, 2, 3, 0.5f).b, 1.8f);
    const engine::Color clamped = ColorExtensionMethods::Clamp({-1, 2, 0.5f, 1.5f});
    EXPECT_EQ(clamped.r, 0);
    EXPECT_EQ(clamped.g, 1);
    EXPECT_EQ(clamped.b, 0.5f);
    EXPECT_EQ(clamped.a, 1);
}

TEST(ColorHelper, ParsesHexWithOptionalAlpha) {
    const engine::Color half = ColorHelper::ConvertStringToColor("98E80080");
    // Compared exactly to fix the multiplier itself. Dividing by 255 may differ in the last bit,
    // which the looser check on the next line would accept.
    EXPECT_EQ(half.a, 128 * 0.003921569f);
    EXPECT_FLOAT_EQ(half.a, 128.0f / 255.0f);
    EXPECT_FLOAT_EQ(half.r, 0x98 / 255.0f);
    EXPECT_FLOAT_EQ(half.g, 0xE8 / 255.0f);
    EXPECT_EQ(half.b, 0.0f);
    EXPECT_EQ(ColorHelper::ConvertStringToColor("#cacaca").a, 1.0f);
    EXPECT_FLOAT_EQ(ColorHelper::ConvertStringToColor("#cacaca").g, 0xCA / 255.0f);
    EXPECT_EQ(ColorHelper::ConvertStringToColor("CACACA8").a, 1.0f); // 7 characters keep alpha 1
    // The # is removed wherever it stands, which leaves FFFFFF00 with alpha 00.
    EXPECT_FLOAT_EQ(ColorHelper::ConvertStringToColor("FF#FFFF00").a, 0.0f);
    EXPECT_THROW(ColorHelper::ConvertStringToColor("GG0000"), std::invalid_argument);
    // Three digits remain after the # is removed, too few for three pairs. There is no short form,
    // and the error type differs from the one for a bad digit.
    EXPECT_THROW(ColorHelper::ConvertStringToColor("#FFF"), std::out_of_range);
}

TEST(StringExtensions, ContainsUnderAComparisonMode) {
    // An absent string contains nothing and gives false instead of throwing.
    EXPECT_FALSE(StringExtensions::Contains(std::nullopt, "a", StringComparison::Ordinal));
    EXPECT_TRUE(StringExtensions::Contains("Boss Room", "Room", StringComparison::Ordinal));
    EXPECT_FALSE(StringExtensions::Contains("Boss Room", "room", StringComparison::Ordinal));
    EXPECT_TRUE(StringExtensions::Contains("Boss Room", "room", StringComparison::OrdinalIgnoreCase));
    EXPECT_TRUE(StringExtensions::Contains("Boss Room", "BOSS", StringComparison::CurrentCultureIgnoreCase));
    EXPECT_TRUE(StringExtensions::Contains("abc", "", StringComparison::InvariantCulture));
}

TEST(StringExtensions, NicifyMakesDisplayNames) {
    // Set before the calls so that the results do not depend on the culture the process started
    // with.
    base::runtime::CultureInfo::SetCurrent(base::runtime::CultureInfo::GetCultureInfo("en-US"));
    EXPECT_EQ(StringExtensions::Nicify("myVariableName"), "My Variable Name");
    EXPECT_EQ(StringExtensions::Nicify("snake_case"), "Snake Case");
    // Each capital after the first gets a space, so a word in capitals is split into letters. A
    // digit gets none, as Level2 shows below.
    EXPECT_EQ(StringExtensions::Nicify("BOSS"), "B O S S");
    EXPECT_EQ(StringExtensions::Nicify("Level2Boss"), "Level2 Boss");
}

TEST(ExceptionExtensions, InnerExceptionsOutermostFirst) {
    // Built from the inside out: each std::throw_with_nested stores the exception being handled
    // inside the new one, so it has to be called within a catch block.
    std::exception_ptr chain;
    try {
        try {
            try {
                throw std::runtime_error("inner");
            } catch (...) {
                std::throw_with_nested(std::logic_error("middle"));
            }
        } catch (...) {
            std::throw_with_nested(std::invalid_argument("outer"));
        }
    } catch (...) {
        chain = std::current_exception();
    }
    std::vector<std::string> messages;
    const auto walk = ExceptionExtensions::InnerExceptionsAndSelf(chain);
    // Walking the same object twice shows that the range can be restarted and is not used up by
    // the first pass.
    for (int pass = 0; pass < 2; ++pass) {
        messages.clear();
        for (const std::exception_ptr& e : walk) {
            try {
                std::rethrow_exception(e);
            } catch (const std::exception& ex) {
                messages.push_back(ex.what());
            }
        }
        EXPECT_EQ(messages, (std::vector<std::string>{"outer", "middle", "inner"})) << "pass " << pass;
    }
    // A null exception pointer gives an empty range, so callers can loop without a check.
    const auto none = ExceptionExtensions::InnerExceptionsAndSelf(nullptr);
    EXPECT_EQ(none.begin(), none.end());
}

namespace {
// The virtual destructor makes the type polymorphic, so the real type of an object can be found
// through a Base pointer.
struct Base {
    virtual ~Base() = default;
};
struct Derived : Base {};
struct Other : Base {};
} // namespace

TEST(ParamsExtensions, TypedAndExactLookup) {
    const std::vector<std::shared_ptr<Base>> args{nullptr, std::make_shared<Other>(), std::make_shared<Derived>()};
    Base* base = nullptr;
    // The null entry at index 0 is skipped, and the first object that converts to Base is the
    // Other at index 1.
    EXPECT_TRUE(ParamsExtensions::TryGetParam(&args, base));
    EXPECT_EQ(base, args[1].get());
    Derived* derived = nullptr;
    EXPECT_TRUE(ParamsExtensions::TryGetParam(&args, derived));
    EXPECT_EQ(derived, args[2].get());
    // An exact look-up compares the object's real type. The list holds an Other and a Derived but
    // no plain Base, so it fails and clears the pointer left by the earlier success.
    EXPECT_FALSE(ParamsExtensions::TryGetExactParam(&args, base));
    EXPECT_EQ(base, nullptr);
    EXPECT_TRUE(ParamsExtensions::TryGetExactParam(&args, derived));

    Derived d;
    const std::vector<Base*> raw{&d};
    Other stale;
    // Starts at a valid object so the test can see that a failed look-up sets the pointer to null.
    Other* other = &stale;
    EXPECT_FALSE(ParamsExtensions::TryGetParam(&raw, other));
    EXPECT_EQ(other, nullptr);
    // A null list counts as having no match. The variable gives the null a type from which the
    // template can deduce the element type.
    const std::vector<Base*>* absent = nullptr;
    EXPECT_FALSE(ParamsExtensions::TryGetParam(absent, base));
}
