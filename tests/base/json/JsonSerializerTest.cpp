/*
 * Checks the serializer as a whole: type names, in-place reading, number forms, enum keys, renamed
 * members and error handling. The records list their members in JsonMembers, and text is written
 * and read through that one list. With type names on, a value whose run-time type differs from the
 * declared one gets a "$type", which reading resolves through the registered types. Many tests
 * compare the full text, so the order of the calls in JsonMembers is part of what they expect.
 */
#include "JsonTestTypes.h"

#include "base/json/JsonSerializationBinderException.h"
#include "base/json/JsonSerializer.h"
#include "base/runtime/EnumReflection.h"
#include "base/runtime/Members.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <unordered_map>

namespace json_test {

using namespace base::json;

// Returns a new serializer on each call, so a handler or setting added in one test does not reach
// another. Auto writes a type name just where the declared type would not be enough to rebuild the
// value.
JsonSerializer AutoSerializer() {
    JsonSerializer serializer;
    serializer.Settings().TypeNames = TypeNameHandling::Auto;
    return serializer;
}

// Sets the handler the save storages install: drop a list element whose type name does not resolve.
void DropUnknownTypesInLists(JsonSerializer& serializer) {
    // An error can be offered to the handler at more than one level on its way out. The first two
    // conditions accept it only at a list in which it arose, and the third only if a binder error
    // is somewhere in its chain. Without the second, a fault deep inside an element could be taken
    // for a fault of the list.
    serializer.Settings().Error = [](JsonErrorEventArgs& args) {
        if (args.CurrentObjectIsList && args.CurrentObject == args.ErrorContext.OriginalObject &&
            ContainsError<JsonSerializationBinderException>(args.ErrorContext.Error)) {
            args.ErrorContext.Handled = true;
        }
    };
}

TEST(JsonSerializer, DerivedValueInABaseMemberIsWrittenWithTypeFirstAndReadBack) {
    Bag bag;
    auto item = std::make_shared<ItemReward>();
    item->amount = 3;
    item->item = "sword";
    bag.main = item;
    bag.rewards.push_back(std::make_shared<AReward>());
    std::string text = AutoSerializer().Serialize(bag);
    // The reward in the list is exactly its declared AReward, so it has no type name; main holds
    // an ItemReward behind an AReward pointer and needs one. The amount comes before item because
    // ItemReward lists its base members first.
    EXPECT_EQ(text, R"({"rewards":[{"amount":0}],"main":{"$type":"Game.Rewards.ItemReward, Game","amount":3,)"
                    R"("item":"sword"},"counts":{}})");

    Bag back = AutoSerializer().Deserialize<Bag>(text);
    auto* read = dynamic_cast<ItemReward*>(back.main.get());
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->item, "sword");
    EXPECT_EQ(read->amount, 3);
    ASSERT_EQ(back.rewards.size(), 1u);
    // Compares the exact type, since a dynamic_cast to AReward would also accept a derived reward.
    EXPECT_EQ(typeid(*back.rewards[0]), typeid(AReward));
}

// The item member is written although the pointer is declared as AReward, so the run-time type
// still picks the members. Only the name is left out, and a reader of this text has to know the
// root type itself.
TEST(JsonSerializer, RootHasNoTypeNameEvenBehindABasePointer) {
    std::shared_ptr<AReward> root = std::make_shared<ItemReward>();
    EXPECT_EQ(AutoSerializer().Serialize(root), R"({"amount":0,"item":""})");
    EXPECT_EQ(AutoSerializer().Serialize(ItemReward{}), R"({"amount":0,"item":""})");
}

TEST(JsonSerializer, TypeNameIsHonouredOnlyWhenItStandsFirst) {
    // The name is given without its module part here, and it still resolves.
    Bag first = AutoSerializer().Deserialize<Bag>(R"({"main":{"$type":"Game.Rewards.ItemReward","item":"a"}})");
    EXPECT_NE(dynamic_cast<ItemReward*>(first.main.get()), nullptr);
    // By the time this "$type" is met, amount has already been read into a plain AReward. The late
    // name changes nothing, and the amount of 2 is kept.
    Bag later = AutoSerializer().Deserialize<Bag>(R"({"main":{"amount":2,"$type":"Game.Rewards.ItemReward"}})");
    ASSERT_NE(later.main, nullptr);
    EXPECT_EQ(typeid(*later.main), typeid(AReward));
    EXPECT_EQ(later.main->amount, 2);
    JsonSerializer none; // type names off: "$type" is skipped
    EXPECT_EQ(typeid(*none.Deserialize<Bag>(R"({"main":{"$type":"Game.Rewards.ItemReward"}})").main), typeid(AReward));
}

TEST(JsonSerializer, BinderIsClosedToUnregisteredAndIncompatibleTypes) {
    // The flag tells two failures apart: a name that does not resolve is a binder error, while a
    // name that resolves to a type that cannot stand in this place is not.
    struct Case {
        const char* text;
        bool binderError;
    };
    const Case cases[] = {
        {R"({"main":{"$type":"Game.Rewards.Missing, Game"}})", true},
        {R"({"main":{"$type":"Game.Rewards.ItemReward, OtherModule"}})", true},
        {R"({"main":{"$type":"std::string"}})", true},
        {R"({"main":{"$type":"Game.Other.Stranger, Game"}})", false}, // registered, not a reward
    };
    for (const Case& c : cases) {
        try {
            AutoSerializer().Deserialize<Bag>(c.text);
            ADD_FAILURE() << c.text;
        } catch (const JsonSerializationException& e) {
            // make_exception_ptr copies by the static type, here JsonSerializationException, so
            // the binder error has to be found as a cause inside it.
            EXPECT_EQ(ContainsError<JsonSerializationBinderException>(std::make_exception_ptr(e)), c.binderError)
                << c.text;
            // The path ends in the "$type" member itself, not in the object that holds it.
            EXPECT_EQ(e.Path(), "main.$type") << c.text;
        }
    }
}

TEST(JsonSerializer, HandlerDropsAListElementNamingAnUnknownTypeAndReadsTheOthers) {
    JsonSerializer serializer = AutoSerializer();
    DropUnknownTypesInLists(serializer);
    // The unknown element stands between two good ones and holds a nested array and object.
    // Dropping it means passing over all of that before the third element and then counts can be
    // read.
    const char* text = R"({"rewards":[{"amount":1},{"$type":"Gone.Type","amount":2,"x":[1,{"y":2}]},)"
                       R"({"$type":"Game.Rewards.ItemReward","amount":3}],"counts":{"a":1}})";
    Bag bag = serializer.Deserialize<Bag>(text);
    // The dropped element leaves no null behind: amounts 1 and 3 end up at indexes 0 and 1.
    ASSERT_EQ(bag.rewards.size(), 2u);
    EXPECT_EQ(bag.rewards[0]->amount, 1);
    EXPECT_EQ(bag.rewards[1]->amount, 3);
    EXPECT_EQ(bag.counts.at("a"), 1); // reading went on after the list

    // The same unknown type outside a list is not handled and ends the read.
    EXPECT_THROW(serializer.Deserialize<Bag>(R"({"main":{"$type":"Gone.Type"}})"), JsonSerializationException);
    // An error inside an element's own member is the element's, not the list's: not handled.
    EXPECT_THROW(serializer.Deserialize<Bag>(R"({"rewards":[{"amount":"many"}]})"), JsonSerializationException);
}

TEST(JsonSerializer, PopulateAppendsToListsSetsDictionaryKeysAndKeepsAbsentMembers) {
    Bag bag;
    bag.rewards = {std::make_shared<AReward>(), std::make_shared<AReward>()};
    bag.counts = {{"a", 1}, {"b", 2}};
    // The test keeps its own pointer to the object, so it can tell an update in place from a
    // replacement by a new object.
    auto existing = std::make_shared<ItemReward>();
    existing->item = "kept";
    bag.main = existing;
    // The two old rewards stay and one is added, which makes three. In counts, b goes from 2 to 5,
    // c is new, and a keeps 1 because the text does not name it.
    AutoSerializer().Populate(R"({"rewards":[{"amount":9}],"counts":{"b":5,"c":6},"main":{"amount":4}})", bag);
    ASSERT_EQ(bag.rewards.size(), 3u);
    EXPECT_EQ(bag.rewards[2]->amount, 9);
    EXPECT_EQ(bag.counts, (std::map<std::string, int>{{"a", 1}, {"b", 5}, {"c", 6}}));
    EXPECT_EQ(bag.main, existing); // the same object, read through its run-time type
    EXPECT_EQ(existing->amount, 4);
    EXPECT_EQ(existing->item, "kept");

    Bag empty;
    AutoSerializer().Populate(R"({"main":{"amount":1}})", empty); // a null member gets a new instance
    ASSERT_NE(empty.main, nullptr);
    EXPECT_EQ(empty.main->amount, 1);
    // An explicit null clears the pointer, unlike a member that is merely absent from the text.
    AutoSerializer().Populate(R"({"main":null})", empty);
    EXPECT_EQ(empty.main, nullptr);
}

TEST(JsonSerializer, MissingMembersAreIgnoredOrReportedBySetting) {
    EXPECT_EQ(AutoSerializer().Deserialize<ItemReward>(R"({"unknown":[1,2,{"a":3}],"amount":7})").amount, 7);
    // By default an unknown member is passed over with its whole value, nested arrays included;
    // this setting turns it into an error.
    JsonSerializer strict;
    strict.Settings().MissingMembers = MissingMemberHandling::Error;
    try {
        strict.Deserialize<ItemReward>(R"({"amount":7,"unknown":1})");
        ADD_FAILURE();
    } catch (const JsonSerializationException& e) {
        // The name "unknown" fills characters 13 to 21 and the colon is the 22nd, so position 23
        // is that of the value after it.
        EXPECT_EQ(std::string(e.what()),
                  "Could not find member 'unknown' on object of type 'ItemReward'. Path 'unknown', line 1, "
                  "position 23.");
    }
}

// The pure virtual F makes this type abstract, so the reader cannot create one from the declared
// type alone.
struct IThing {
    virtual ~IThing() = default;
    virtual void F() = 0;
    template <class V>
    void JsonMembers(V&) {}
};
struct Holder {
    std::shared_ptr<IThing> thing;
    template <class V>
    void JsonMembers(V& v) {
        v("thing", thing);
    }
};

TEST(JsonSerializer, AbstractDeclaredTypeWithoutTypeNameCannotBeCreated) {
    EXPECT_THROW(AutoSerializer().Deserialize<Holder>(R"({"thing":{}})"), JsonSerializationException);
    // Null needs no instance, so it is accepted even for an abstract type.
    EXPECT_EQ(AutoSerializer().Deserialize<Holder>(R"({"thing":null})").thing, nullptr);
}

// Has a member for each sort of value the round trip covers: numbers of several widths, text, an
// enum, nested containers, optionals, an owning pointer and a record held by value. A new field
// also needs a line in JsonMembers, or it is neither written nor read.
struct AllKinds {
    bool flag = false;
    std::int8_t tiny = 0;
    std::uint32_t count = 0;
    std::int64_t big = 0;
    std::uint64_t huge = 0;
    float ratio = 0;
    double value = 0;
    std::string text;
    Kind kind = Kind::Small;
    std::vector<int> list;
    std::vector<std::vector<std::string>> nested;
    std::map<int, double> byNumber;
    std::unordered_map<std::string, std::vector<int>> byName;
    std::optional<int> maybe;
    std::optional<std::string> absent;
    std::unique_ptr<AReward> owned;
    ItemReward record;
    template <class V>
    void JsonMembers(V& v) {
        v("flag", flag);
        v("tiny", tiny);
        v("count", count);
        v("big", big);
        v("huge", huge);
        v("ratio", ratio);
        v("value", value);
        v("text", text);
        v("kind", kind);
        v("list", list);
        v("nested", nested);
        v("byNumber", byNumber);
        v("byName", byName);
        v("maybe", maybe);
        v("absent", absent);
        v("owned", owned);
        v("record", record);
    }
};

TEST(JsonSerializer, EveryMemberKindRoundTrips) {
    AllKinds a;
    a.flag = true;
    // The lowest 8-bit value. The type is a character type in C++, and it must come out as a
    // number, not as a character.
    a.tiny = -128;
    // Above 2147483647, so a path through a signed 32-bit int would lose it.
    a.count = 4000000000u;
    a.big = std::numeric_limits<std::int64_t>::min();
    // Twenty digits long, beyond a signed 64-bit integer and beyond what a double holds exactly,
    // so it has to be read as unsigned.
    a.huge = std::numeric_limits<std::uint64_t>::max();
    a.ratio = 0.1f;
    a.value = 0.1 + 0.2;
    // Quote, backslash and control characters need escapes in JSON, while the last two bytes are
    // one UTF-8 letter.
    a.text = "quote \" backslash \\ newline \n tab \t ctrl \x01 utf8 \xc3\xa9";
    a.kind = Kind::Large;
    a.list = {1, -2, 3};
    a.nested = {{"a"}, {}, {"b", "c"}};
    a.byNumber = {{-1, 1.5}, {2, 1e300}};
    a.byName = {{"x", {1}}};
    // An optional that holds zero must stay different from an empty one; absent is left empty for
    // that comparison.
    a.maybe = 0;
    a.owned = std::make_unique<ChestReward>();
    // The cast is valid because owned was made as a ChestReward on the line before. Its content is
    // an ItemReward in a list of AReward, so a type name is needed inside another typed object.
    static_cast<ChestReward&>(*a.owned).contents.push_back(std::make_shared<ItemReward>());
    a.record.item = "r";

    JsonSerializer serializer = AutoSerializer();
    std::string text = serializer.Serialize(a);
    AllKinds b = serializer.Deserialize<AllKinds>(text);
    // Equal text also covers members that are not compared one by one below, such as list, byName
    // and record.
    EXPECT_EQ(serializer.Serialize(b), text);
    EXPECT_EQ(b.tiny, a.tiny);
    EXPECT_EQ(b.huge, a.huge);
    EXPECT_EQ(b.ratio, a.ratio);
    EXPECT_EQ(b.value, a.value);
    EXPECT_EQ(b.text, a.text);
    EXPECT_EQ(b.kind, Kind::Large);
    EXPECT_EQ(b.nested, a.nested);
    EXPECT_EQ(b.byNumber, a.byNumber);
    // An empty optional does not equal 0, so this also proves that a value is present.
    EXPECT_EQ(b.maybe, 0);
    EXPECT_FALSE(b.absent.has_value());
    auto* chest = dynamic_cast<ChestReward*>(b.owned.get());
    ASSERT_NE(chest, nullptr);
    ASSERT_EQ(chest->contents.size(), 1u);
    EXPECT_NE(dynamic_cast<ItemReward*>(chest->contents[0].get()), nullptr);
    EXPECT_NE(text.find(R"("kind":5)"), std::string::npos); // enums as their underlying integer
    // The shortest text that gives back the same float. Widened to double first, it would show the
    // float's error, as in 0.10000000149011612.
    EXPECT_NE(text.find(R"("ratio":0.1,)"), std::string::npos);
    // 0.1 + 0.2 is not the double nearest to 0.3, so all 17 digits are needed to read the same
    // value back.
    EXPECT_NE(text.find(R"("value":0.30000000000000004)"), std::string::npos);
    EXPECT_NE(text.find(R"("absent":null)"), std::string::npos);
}

struct Numbers {
    std::vector<double> d;
    template <class V>
    void JsonMembers(V& v) {
        v("d", d);
    }
};

enum class Slot { Head = 1, Hand = 2 };
// Makes the names Head and Hand known at run time, which is what allows the keys below to be
// written as words.
PLATFORM_REFLECT_ENUM(Slot, Head, Hand);

struct SlotCounts {
    std::map<Slot, int> counts;
    template <class V>
    void JsonMembers(V& v) {
        v("counts", counts);
    }
};

TEST(JsonSerializer, ReflectedEnumKeysAreWrittenByNameAndUnnamedValuesByNumber) {
    SlotCounts a;
    // No name exists for 7, so it is written as a number in quotes, as object keys must be
    // strings. The map sorts by value, which fixes the order 1, 2, 7 in the text.
    a.counts = {{Slot::Head, 1}, {Slot::Hand, 2}, {static_cast<Slot>(7), 3}};
    const std::string text = JsonSerializer().Serialize(a);
    EXPECT_EQ(text, R"({"counts":{"Head":1,"Hand":2,"7":3}})");
    EXPECT_EQ(JsonSerializer().Deserialize<SlotCounts>(text).counts, a.counts);
}

TEST(JsonSerializer, NumbersUseTheInvariantRoundTripForm) {
    Numbers n;
    // A whole double keeps its .0 and negative zero its sign. 5e-324 is the smallest positive
    // double. JSON has no number for NaN or infinity, so these are written as strings and must be
    // read back from strings.
    n.d = {1.0, -0.0, 5e-324, 123456789.125, std::nan(""), -std::numeric_limits<double>::infinity()};
    std::string text = JsonSerializer().Serialize(n);
    EXPECT_EQ(text, R"({"d":[1.0,-0.0,5e-324,123456789.125,"NaN","-Infinity"]})");
    Numbers back = JsonSerializer().Deserialize<Numbers>(text);
    // NaN does not equal itself, so it needs isnan and not a comparison.
    EXPECT_TRUE(std::isnan(back.d[4]));
    EXPECT_EQ(back.d[5], -std::numeric_limits<double>::infinity());
    EXPECT_EQ(back.d[2], 5e-324);
}

TEST(JsonSerializer, IndentedOnRequest) {
    ItemReward r;
    EXPECT_EQ(JsonSerializer().Serialize(r, Formatting::Indented), "{\n  \"amount\": 0,\n  \"item\": \"\"\n}");
    Bag empty;
    // Empty lists and maps stay on one line, with no break between their brackets.
    EXPECT_EQ(JsonSerializer().Serialize(empty, Formatting::Indented),
              "{\n  \"rewards\": [],\n  \"main\": null,\n  \"counts\": {}\n}");
}

TEST(JsonSerializer, SelfReferencingLoopIsAnErrorNotACrash) {
    auto chest = std::make_shared<ChestReward>();
    // The chest now holds itself, so a plain walk over its contents would not end.
    chest->contents.push_back(chest);
    EXPECT_THROW(AutoSerializer().Serialize(chest), JsonSerializationException);
    // The shared pointer inside the chest keeps the chest alive; without this clear it would not
    // be freed when the test ends.
    chest->contents.clear();
}

TEST(JsonSerializer, ObjectOfARunTimeTypeByCatalogueEntry) {
    // The lookup uses the short C++ name, not the dotted name that "$type" carries.
    const auto* info = base::runtime::TypeCatalogue::FindByName("ItemReward");
    ASSERT_NE(info, nullptr);
    std::shared_ptr<void> made = JsonSerializer().Deserialize(R"({"item":"x"})", *info);
    ASSERT_NE(made, nullptr);
    // The pointer is untyped, so the caller must know what the catalogue entry stands for; this
    // cast fits because the entry is that of ItemReward.
    EXPECT_EQ(static_cast<ItemReward*>(made.get())->item, "x");
    // Text with nothing but blanks gives a null pointer and not an error.
    EXPECT_EQ(JsonSerializer().Deserialize("  ", *info), nullptr);
}

// A member renamed in a later version: data of either age loads, and only the new name is written.
struct RenamedMember {
    int priority = 0;
    template <class V>
    void JsonMembers(V& v) {
        // The first name is the one written; those in Former are accepted on reading as well.
        v("Prt", priority, base::runtime::Former{"Priority", "_priority"});
    }
};

TEST(JsonSerializer, AMemberIsAlsoReadUnderItsOlderNamesButWrittenUnderItsOwn) {
    const JsonSerializer serializer;
    EXPECT_EQ(serializer.Deserialize<RenamedMember>(R"({"Prt":3})").priority, 3);
    EXPECT_EQ(serializer.Deserialize<RenamedMember>(R"({"Priority":4})").priority, 4);
    EXPECT_EQ(serializer.Deserialize<RenamedMember>(R"({"_priority":5})").priority, 5);
    // Names are matched with their case, and the C++ field name has no meaning in the text. This
    // is therefore an unknown member, and the default of 0 remains.
    EXPECT_EQ(serializer.Deserialize<RenamedMember>(R"({"priority":6})").priority, 0);
    RenamedMember member;
    member.priority = 7;
    EXPECT_EQ(serializer.Serialize(member), R"({"Prt":7})");
}

} // namespace json_test
