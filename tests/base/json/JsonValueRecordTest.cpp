/*
 * Checks the difference between records that are values and records that are objects when text is
 * read over existing data. A value record starts again from its defaults, so members missing from
 * the text are reset; an ordinary record keeps them. A type is marked by a flag inside it or by
 * the IsValueRecord trait from outside. Outer holds both sorts in several positions, and Existing
 * fills it so that reset and kept members can be told apart.
 */
#include "base/json/JsonValueRecord.h"
#include "base/json/JsonException.h"
#include "base/json/JsonSerializer.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <type_traits>
#include <vector>

namespace QUARNIS_FILE_SCOPE {

using base::json::JsonSerializer;

// Carries no mark, so it is read in place. The types below inherit its members and JsonMembers,
// and differ only in how they are marked.
struct Pair {
    int a = 0;
    int b = 0;
    template <class V>
    void JsonMembers(V& v) {
        v("a", a);
        v("b", b);
    }
};

struct ValuePair : Pair {
    static constexpr bool kJsonValueType = true;
};

// Marked from outside, through the trait.
struct ForeignPair : Pair {};

// A flag that is present but false marks nothing.
struct NotValuePair : Pair {
    static constexpr bool kJsonValueType = false;
};

} // namespace QUARNIS_FILE_SCOPE

// A specialisation has to stand in a namespace that encloses the trait and before its first use
// for this type. That is why the file's own namespace is closed here and opened again after it.
template <>
struct base::json::IsValueRecord<QUARNIS_FILE_SCOPE::ForeignPair> : std::true_type {};

namespace QUARNIS_FILE_SCOPE {

// Compile-time checks: the flag and the trait both mark a type, while a false flag, a missing flag
// and a plain int do not.
static_assert(base::json::IsValueRecordV<ValuePair>);
static_assert(base::json::IsValueRecordV<ForeignPair>);
static_assert(!base::json::IsValueRecordV<Pair>);
static_assert(!base::json::IsValueRecordV<NotValuePair>);
static_assert(!base::json::IsValueRecordV<int>);

struct Outer {
    ValuePair value;
    ForeignPair foreign;
    Pair plain;
    NotValuePair unmarked;
    std::optional<ValuePair> maybe;
    std::vector<ValuePair> list;
    ValuePair backing; // reached only through the property
    template <class V>
    void JsonMembers(V& v) {
        v("value", value);
        v("foreign", foreign);
        v("plain", plain);
        v("unmarked", unmarked);
        v("maybe", maybe);
        v("list", list);
        // The getter returns a copy, so reading into it would change nothing in the record. The
        // new value has to be built first and then handed to the setter. Both lambdas hold this
        // and are valid only as long as the Outer lives.
        v.Property(
            "prop", [this] { return backing; }, [this](ValuePair p) { backing = p; });
    }
};

template <class T>
T Filled(int a, int b) {
    T t;
    t.a = a;
    t.b = b;
    return t;
}

// Each pair starts as 1 and 2, neither of which is a default, so a 0 afterwards shows a reset and
// a 1 or 2 shows a member that was kept.
Outer Existing() {
    Outer o;
    o.value = Filled<ValuePair>(1, 2);
    o.foreign = Filled<ForeignPair>(1, 2);
    o.plain = Filled<Pair>(1, 2);
    o.unmarked = Filled<NotValuePair>(1, 2);
    o.maybe = Filled<ValuePair>(1, 2);
    o.list = {Filled<ValuePair>(1, 2)};
    o.backing = Filled<ValuePair>(1, 2);
    return o;
}

// Takes the common base by reference, so one comparison serves the derived pairs too.
std::pair<int, int> Of(const Pair& p) { return {p.a, p.b}; }

TEST(JsonValueRecord, ValueRecordsAreReplacedWhileOrdinaryRecordsArePopulatedInPlace) {
    struct Case {
        std::string member;
        std::pair<int, int> fromPartial; // after {"<member>":{"a":9}}
        std::pair<int, int> fromEmpty;   // after {"<member>":{}}
    };
    // With a set to 9 over the old 1 and 2, a value record gives 9 and 0, since b starts again at
    // its default; an ordinary one gives 9 and 2. An empty object resets the first to 0 and 0 and
    // leaves the second at 1 and 2.
    const std::vector<Case> cases = {
        {"value", {9, 0}, {0, 0}},    {"foreign", {9, 0}, {0, 0}}, {"plain", {9, 2}, {1, 2}},
        {"unmarked", {9, 2}, {1, 2}}, {"maybe", {9, 0}, {0, 0}},   {"prop", {9, 0}, {0, 0}},
    };
    // Returns a reference into the Outer it is given, which must outlive the result. Names not
    // listed fall through to backing, where the property stores its value, and maybe must hold a
    // value when it is asked for.
    const auto pick = [](const Outer& o, const std::string& member) -> const Pair& {
        if (member == "value") return o.value;
        if (member == "foreign") return o.foreign;
        if (member == "plain") return o.plain;
        if (member == "unmarked") return o.unmarked;
        if (member == "maybe") return *o.maybe;
        return o.backing;
    };
    const JsonSerializer serializer;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.member);
        Outer partial = Existing();
        serializer.Populate("{\"" + c.member + "\":{\"a\":9}}", partial);
        EXPECT_EQ(Of(pick(partial, c.member)), c.fromPartial);
        Outer empty = Existing();
        serializer.Populate("{\"" + c.member + "\":{}}", empty);
        EXPECT_EQ(Of(pick(empty, c.member)), c.fromEmpty);
        // Members absent from the text are not touched, value records included.
        EXPECT_EQ(Of(empty.value), (c.member == "value" ? std::pair{0, 0} : std::pair{1, 2}));
    }
}

TEST(JsonValueRecord, ListElementsAndRootsAreFreshValues) {
    const JsonSerializer serializer;
    Outer o = Existing();
    // Appending leaves element 0 at 1 and 2. The two new elements start from defaults and not from
    // a neighbour, so they become 0 and 4, then 0 and 0.
    serializer.Populate(R"({"list":[{"b":4},{}]})", o);
    ASSERT_EQ(o.list.size(), 3u); // appended to, as lists always are
    EXPECT_EQ(Of(o.list[0]), (std::pair{1, 2}));
    EXPECT_EQ(Of(o.list[1]), (std::pair{0, 4}));
    EXPECT_EQ(Of(o.list[2]), (std::pair{0, 0}));

    ValuePair root = Filled<ValuePair>(1, 2);
    // The same rule holds for the root: the value record loses its old a and gives 0 and 5, while
    // the ordinary pair below keeps it and gives 1 and 5.
    serializer.Populate(R"({"b":5})", root);
    EXPECT_EQ(Of(root), (std::pair{0, 5}));
    Pair plainRoot = Filled<Pair>(1, 2);
    serializer.Populate(R"({"b":5})", plainRoot);
    EXPECT_EQ(Of(plainRoot), (std::pair{1, 5}));
}

TEST(JsonValueRecord, AFailedReadLeavesTheOldValueWhole) {
    const JsonSerializer serializer;
    Outer o = Existing();
    // The first member reads well as 9 and the second fails. The old 1 must survive, so the new
    // value may replace the old one only after it has been read to its end.
    EXPECT_THROW(serializer.Populate(R"({"value":{"a":9,"b":"many"}})", o), base::json::JsonSerializationException);
    EXPECT_EQ(Of(o.value), (std::pair{1, 2}));
    // Null still resets a value record to its default.
    serializer.Populate(R"({"value":null})", o);
    EXPECT_EQ(Of(o.value), (std::pair{0, 0}));
}

} // namespace QUARNIS_FILE_SCOPE
