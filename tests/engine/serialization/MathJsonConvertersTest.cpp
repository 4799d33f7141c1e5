/*
 * Checks that the engine's math types are written to JSON as objects of named components and read
 * back the same. A serializer gets its converters from AddMathJsonConverters, and Placed holds a
 * member of each of the ten types to be written, read over and compared as text.
 */
#include "engine/serialization/MathJsonConverters.h"
#include "base/json/JsonSerializer.h"

#include <gtest/gtest.h>

namespace QUARNIS_FILE_SCOPE {

using namespace engine;

struct Placed {
    Vector2 v2;
    Vector3 v3{1.5f, -2.0f, 0.25f};
    Vector4 v4;
    Vector2Int i2{3, -4};
    Vector3Int i3;
    Quaternion q;
    Color c{1.0f, 0.5f, 0.0f, 1.0f};
    Color32 c32{255, 0, 10, 128};
    Rect r{1, 2, 30, 40};
    Bounds b{Vector3(1, 2, 3), Vector3(4, 6, 8)};
    template <class V>
    void JsonMembers(V& v) {
        v("v2", v2);
        v("v3", v3);
        v("v4", v4);
        v("i2", i2);
        v("i3", i3);
        v("q", q);
        v("c", c);
        v("c32", c32);
        v("r", r);
        v("b", b);
    }
};

base::json::JsonSerializer WithMathConverters() {
    base::json::JsonSerializer serializer;
    AddMathJsonConverters(serializer.Converters());
    return serializer;
}

TEST(MathJsonConverters, ValueTypesAreObjectsOfTheirComponents) {
    std::string text = WithMathConverters().Serialize(Placed{});
    EXPECT_EQ(text,
              R"({"v2":{"x":0.0,"y":0.0},"v3":{"x":1.5,"y":-2.0,"z":0.25},"v4":{"x":0.0,"y":0.0,"z":0.0,"w":0.0},)"
              R"("i2":{"x":3,"y":-4},"i3":{"x":0,"y":0,"z":0},"q":{"x":0.0,"y":0.0,"z":0.0,"w":1.0},)"
              R"("c":{"r":1.0,"g":0.5,"b":0.0,"a":1.0},"c32":{"r":255,"g":0,"b":10,"a":128},)"
              R"("r":{"x":1.0,"y":2.0,"width":30.0,"height":40.0},)"
              R"("b":{"center":{"x":1.0,"y":2.0,"z":3.0},"size":{"x":4.0,"y":6.0,"z":8.0}}})");
    Placed back;
    // A new Placed already holds the values in the text. Clearing these two makes the comparison
    // fail if Populate does not really write them.
    back.v3 = {};
    back.b = {};
    WithMathConverters().Populate(text, back);
    EXPECT_EQ(WithMathConverters().Serialize(back), text);
}

TEST(MathJsonConverters, MissingComponentsKeepTheirValuesAndEachClassIsAddedOnce) {
    Placed p;
    WithMathConverters().Populate(R"({"v3":{"y":9,"extra":[1]},"q":{"w":0.5}})", p);
    // Populate writes over an existing object, so x keeps its 1.5 when the JSON gives y alone. The
    // unknown "extra" is skipped along with its array.
    EXPECT_EQ(p.v3.x, 1.5f);
    EXPECT_EQ(p.v3.y, 9.0f);
    EXPECT_EQ(p.q.w, 0.5f);
    base::json::JsonConverterCollection converters;
    AddMathJsonConverters(converters);
    // Adding the set twice must still leave ten converters, in the order from Vector2 to Bounds.
    AddMathJsonConverters(converters);
    ASSERT_EQ(converters.Count(), 10u);
    EXPECT_EQ(typeid(*converters.Items().front()), typeid(Vector2JsonConverter));
    EXPECT_EQ(typeid(*converters.Items().back()), typeid(BoundsJsonConverter));
}

} // namespace QUARNIS_FILE_SCOPE
