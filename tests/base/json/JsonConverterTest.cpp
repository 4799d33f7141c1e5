/*
 * Checks that registered converters take over from a type's member form in both directions, and
 * that a token walk finds a string property without parsing the whole text. The converter test
 * registers, round-trips and then removes on one serializer, so its steps depend on their order.
 */
#include "base/json/JsonSerializer.h"
#include "base/json/JsonTokenWalk.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace json_test {

using namespace base::json;

struct Point {
    int x = 0, y = 0;
};

class PointConverter : public JsonConverterOf<Point> {
protected:
    void Write(JsonWriter& w, const Point& p, const JsonSerializer&) const override {
        w.WriteValue(std::to_string(p.x) + "," + std::to_string(p.y));
    }
    void Read(JsonReader& r, Point& p, const JsonSerializer&) const override {
        const std::string& s = r.StringValue();
        p.x = std::stoi(s.substr(0, s.find(',')));
        p.y = std::stoi(s.substr(s.find(',') + 1));
    }
};
// Inherits all behaviour; it exists to be a second converter type, because AddIfAbsent refuses a
// type already in the list.
class OtherPointConverter : public PointConverter {};

struct Shape {
    Point at;
    std::shared_ptr<Point> maybe;
    template <class V>
    void JsonMembers(V& v) {
        v("at", at);
        v("maybe", maybe);
    }
};

TEST(JsonConverters, ConvertersReplaceTheMemberFormInPriorityOrder) {
    JsonSerializer serializer;
    auto first = std::make_shared<PointConverter>();
    serializer.Converters().Add(first);
    EXPECT_FALSE(serializer.Converters().AddIfAbsent(std::make_shared<PointConverter>()));
    // The true argument puts the newcomer ahead of the first converter, as the check on Items()[0]
    // shows.
    EXPECT_TRUE(serializer.Converters().AddIfAbsent(std::make_shared<OtherPointConverter>(), true));
    ASSERT_EQ(serializer.Converters().Count(), 2u);
    EXPECT_EQ(typeid(*serializer.Converters().Items()[0]), typeid(OtherPointConverter));

    Shape s;
    s.at = {1, 2};
    // The converter is written for Point alone, yet must also serve a Point behind a shared_ptr.
    s.maybe = std::make_shared<Point>(Point{3, 4});
    std::string text = serializer.Serialize(s);
    EXPECT_EQ(text, R"({"at":"1,2","maybe":"3,4"})");
    Shape back = serializer.Deserialize<Shape>(R"({"at":"5,6","maybe":"7,8"})");
    EXPECT_EQ(back.at.y, 6);
    ASSERT_NE(back.maybe, nullptr);
    EXPECT_EQ(back.maybe->x, 7);
    // Removal goes by the object's address, so the test keeps its own pointer to the first
    // converter.
    EXPECT_TRUE(serializer.Converters().Remove(first.get()));
    EXPECT_EQ(serializer.Converters().Count(), 1u);
}

TEST(JsonTokenWalk, FirstStringPropertyAtAnyDepth) {
    struct Case {
        const char* text;
        const char* name;
        std::optional<std::string> expected;
    };
    // Only a string value under the wanted key counts: numbers, nulls and objects are passed over,
    // though the walk still descends into them, and array elements are not keys. The last row ends
    // in broken text, but the match comes before it.
    const Case cases[] = {
        {R"({"a":{"name":"x"},"name":"y"})", "name", "x"},
        {R"({"name":1,"b":[{"name":null},{"name":"z"}]})", "name", "z"},
        {R"({"name":{"name":"inner"}})", "name", "inner"},
        {R"({"other":"name"})", "name", std::nullopt},
        {R"(["name","x"])", "name", std::nullopt},
        {R"({"name":"early", broken)", "name", "early"},
    };
    for (const Case& c : cases) EXPECT_EQ(PreloadStringValue(c.text, c.name), c.expected) << c.text;
    // Here the broken token precedes the match, so the walk reaches it and throws.
    EXPECT_THROW(PreloadStringValue(R"({"a": broken, "name":"x"})", "name"), JsonReaderException);
}

} // namespace json_test
