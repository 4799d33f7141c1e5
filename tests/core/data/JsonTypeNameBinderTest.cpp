/*
 * Checks the short "$type" names that JsonTypeNameSerializationBinder writes for polymorphic
 * values and resolves on reading. The test types enter the type catalogue at namespace scope, some
 * with a JsonTypeNameAttribute; the fixture then joins a binder to a serializer, and the tests use
 * whole Bag texts or call the binder directly. Errors are checked both as the binder throws them
 * and wrapped in the serializer's own exception. The last tests cover the attribute itself and
 * JsonUtils.
 */
#include "core/data/JsonSerializationBinderException.h"
#include "core/data/JsonTypeNameAttribute.h"
#include "core/data/JsonTypeNameSerializationBinder.h"
#include "core/data/JsonUtils.h"
#include "core/data/UDateTime.h"
#include "core/data/UTimeSpan.h"

#include "base/json/JsonSerializer.h"
#include "base/json/JsonTypeRegistration.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace binder_test {

// The virtual destructor makes the type polymorphic, so typeid on a dereferenced pointer gives the
// type that was really built.
struct AReward {
    virtual ~AReward() = default;
    int amount = 0;
    // The derived types inherit this, so their JSON differs in "$type" alone.
    template <class V>
    void JsonMembers(V& v) {
        v("amount", amount);
    }
};
struct NamedReward : AReward {};
struct PlainReward : AReward {};
struct Tagged : AReward {};
struct TaggedChild : Tagged {};
// Has no registration below on purpose: it is the type outside the catalogue for the tests that
// must be refused.
struct Unregistered : AReward {};

// Both members are declared with the base type, so a derived value needs a "$type" to be read back
// as itself, while a plain AReward can do without one.
struct Bag {
    std::shared_ptr<AReward> main;
    std::vector<std::shared_ptr<AReward>> list;
    template <class V>
    void JsonMembers(V& v) {
        v("main", main);
        v("list", list);
    }
};

} // namespace binder_test

using quarnis::Vanto::Serialization::JsonTypeNameAttribute;
// The two texts form the default name "full name, module" that is used for a type without a short
// name. The last argument of the registrations below is the base type.
PLATFORM_REGISTER_JSON_TYPE(binder_test::AReward, "Tests.Binder.AReward", "Tests");
PLATFORM_REGISTER_JSON_TYPE(binder_test::NamedReward, "Tests.Binder.NamedReward", "Tests", binder_test::AReward)
    .Attribute(JsonTypeNameAttribute::Key, "NRw");
PLATFORM_REGISTER_JSON_TYPE(binder_test::PlainReward, "Tests.Binder.PlainReward", "Tests", binder_test::AReward);
PLATFORM_REGISTER_JSON_TYPE(binder_test::Tagged, "Tests.Binder.Tagged", "Tests", binder_test::AReward)
    .Attribute(JsonTypeNameAttribute::Key, "Tg");
// Carries no attribute of its own; its short name "Tg" reaches it through the base named here.
PLATFORM_REGISTER_JSON_TYPE(binder_test::TaggedChild, "Tests.Binder.TaggedChild", "Tests", binder_test::Tagged);

namespace binder_test {

using namespace base::json;
using quarnis::Vanto::DataStructures::UDateTime;
using quarnis::Vanto::DataStructures::UTimeSpan;
using quarnis::Vanto::Serialization::JsonSerializationBinderException;
using quarnis::Vanto::Serialization::JsonTypeNameSerializationBinder;

class JsonTypeNameBinder : public ::testing::Test {
protected:
    JsonTypeNameBinder() {
        serializer.Settings().TypeNames = TypeNameHandling::Auto;
        // The serializer and the test share this binder, so an alias that a test adds to it later
        // also holds for reading and writing with the serializer.
        serializer.Settings().Binder = binder;
    }
    // Puts a T with the amount 3 into main and leaves the list empty, which is why the expected
    // texts end in "list":[].
    template <class T>
    std::string Write() {
        Bag bag;
        bag.main = std::make_shared<T>();
        bag.main->amount = 3;
        return serializer.Serialize(bag);
    }
    // The fixture is built anew for each test, so names registered on the binder in one test do
    // not reach the next.
    std::shared_ptr<JsonTypeNameSerializationBinder> binder = std::make_shared<JsonTypeNameSerializationBinder>();
    JsonSerializer serializer;
};

TEST_F(JsonTypeNameBinder, RegisteredTypeIsWrittenWithItsShortNameAlone) {
    EXPECT_EQ(Write<NamedReward>(), R"({"main":{"$type":"NRw","amount":3},"list":[]})");
    // For a short name, whatever follows the comma is ignored, so a text that names some other
    // module can still be read.
    for (const char* type : {"NRw", "NRw, SomeOtherModule"}) {
        Bag back = serializer.Deserialize<Bag>(std::string(R"({"main":{"$type":")") + type + R"(","amount":4}})");
        ASSERT_NE(back.main, nullptr) << type;
        EXPECT_EQ(typeid(*back.main), typeid(NamedReward)) << type;
        EXPECT_EQ(back.main->amount, 4);
    }
}

TEST_F(JsonTypeNameBinder, ValueWrappersCarryTheirShortNames) {
    for (auto [type, name] : {std::pair{std::type_index(typeid(UDateTime)), "UDateTime"},
                              std::pair{std::type_index(typeid(UTimeSpan)), "UTimeSpan"}}) {
        // Starts with a value, so the empty result proves that BindToName clears the module and
        // does not just leave it alone.
        std::string assemblyName = "x", typeName;
        binder->BindToName(type, assemblyName, typeName);
        EXPECT_EQ(assemblyName, "");
        EXPECT_EQ(typeName, name);
        EXPECT_EQ(binder->BindToType("Vanto", name), type);
        EXPECT_EQ(binder->BindToType(name), type);
    }
}

TEST_F(JsonTypeNameBinder, TypesWithoutANameUseTheDefaultNaming) {
    EXPECT_EQ(Write<PlainReward>(), R"({"main":{"$type":"Tests.Binder.PlainReward, Tests","amount":3},"list":[]})");
    Bag back = serializer.Deserialize<Bag>(Write<PlainReward>());
    EXPECT_EQ(typeid(*back.main), typeid(PlainReward));
    EXPECT_FALSE(binder->BindToType("Tests.Binder.PlainReward").has_value()); // the name-only look-up has no fallback
}

TEST_F(JsonTypeNameBinder, UnknownNamesFailWithTheBinderError) {
    // The look-up with a module throws for an unknown name, while the one with the name alone
    // gives an empty optional.
    try {
        binder->BindToType("", "Nope");
        ADD_FAILURE() << "an unknown name resolved";
    } catch (const JsonSerializationBinderException& e) {
        EXPECT_STREQ(e.what(), "Could not find type 'Nope'.");
        EXPECT_TRUE(ContainsError<JsonSerializationBinderException>(e.InnerError()));
    }
    // These fail in different ways: a name nobody registered, a known full name under the wrong
    // module, and the C++ name of a type that is not in the catalogue.
    const char* texts[] = {
        R"({"main":{"$type":"Nope"}})",
        R"({"main":{"$type":"Tests.Binder.PlainReward, OtherModule"}})",
        R"({"main":{"$type":"binder_test::Unregistered"}})",
    };
    for (const char* text : texts) {
        try {
            serializer.Deserialize<Bag>(text);
            ADD_FAILURE() << text;
        } catch (const JsonSerializationException& e) {
            // The serializer throws its own type, so the binder's error has to be looked for among
            // the inner errors. ContainsError works on an exception_ptr, hence the repacking.
            EXPECT_TRUE(ContainsError<JsonSerializationBinderException>(std::make_exception_ptr(e))) << text;
        }
    }
}

TEST_F(JsonTypeNameBinder, AliasesReadWhileWritingKeepsTheRegisteredName) {
    // The alias works in one direction: "OldReward" can be read, but a NamedReward is still
    // written as "NRw". This lets a type be renamed without losing old texts.
    binder->BindNameToTypeOnly("OldReward", binder->BindToType("NRw"));
    Bag back = serializer.Deserialize<Bag>(R"({"main":{"$type":"OldReward"}})");
    EXPECT_EQ(typeid(*back.main), typeid(NamedReward));
    EXPECT_EQ(Write<NamedReward>(), R"({"main":{"$type":"NRw","amount":3},"list":[]})");
    // An alias of an unknown existing name binds to no type: it reads as unknown.
    binder->BindNameToTypeOnly("OldMissing", binder->BindToType("Missing"));
    EXPECT_THROW(binder->BindToType("", "OldMissing"), JsonSerializationBinderException);
}

TEST_F(JsonTypeNameBinder, StaysClosedToTypesOutsideTheCatalogue) {
    // Registering a name does not open the type for reading. A type has to be in the catalogue as
    // well, so a text cannot create one that is merely known to the binder.
    binder->RegisterType(typeid(Unregistered), "Un");
    EXPECT_THROW(binder->BindToType("", "Un"), JsonSerializationBinderException);
    EXPECT_THROW(serializer.Deserialize<Bag>(R"({"main":{"$type":"Un"}})"), JsonSerializationException);
    std::string assemblyName, typeName;
    binder->BindToName(typeid(Unregistered), assemblyName, typeName); // writing may use the name
    EXPECT_EQ(typeName, "Un");
}

TEST_F(JsonTypeNameBinder, DerivedTypesInheritTheNameAndTheLastRegisteredReads) {
    EXPECT_EQ(Write<TaggedChild>(), R"({"main":{"$type":"Tg","amount":3},"list":[]})");
    EXPECT_EQ(Write<Tagged>(), R"({"main":{"$type":"Tg","amount":3},"list":[]})");
    // Two types share "Tg" and the one registered last wins on reading, so a Tagged that was
    // written as "Tg" comes back as a TaggedChild.
    EXPECT_EQ(binder->BindToType("Tg"), std::type_index(typeid(TaggedChild)));
}

TEST_F(JsonTypeNameBinder, SaveStorageHandlerDropsUnresolvableListElements) {
    serializer.Settings().Error = [](JsonErrorEventArgs& args) {
        // The error is handled just where all three hold: the parent is a list, the error arose in
        // this very list and not deeper down, and its cause is an unresolved type name. Other
        // errors go on to the caller.
        if (args.CurrentObjectIsList && args.CurrentObject == args.ErrorContext.OriginalObject &&
            ContainsError<JsonSerializationBinderException>(args.ErrorContext.Error)) {
            args.ErrorContext.Handled = true;
        }
    };
    Bag back = serializer.Deserialize<Bag>(
        R"({"list":[{"$type":"NRw","amount":1},{"$type":"Gone","amount":2},{"amount":3}]})");
    // The element "Gone" is dropped and the third moves up to index 1. Having no "$type", that one
    // is built as the declared AReward.
    ASSERT_EQ(back.list.size(), 2u);
    EXPECT_EQ(typeid(*back.list[0]), typeid(NamedReward));
    EXPECT_EQ(back.list[1]->amount, 3);
    // The same unknown name outside a list does not meet the handler's conditions, so the whole
    // read fails.
    EXPECT_THROW(serializer.Deserialize<Bag>(R"({"main":{"$type":"Gone"}})"), JsonSerializationException);
}

TEST(JsonTypeNameAttribute, EqualityByNameAndTheDefault) {
    // a and b are separate objects with one name, so their equality cannot come from the address.
    const JsonTypeNameAttribute a("UDateTime"), b("UDateTime"), c("UTimeSpan");
    EXPECT_TRUE(a.Equals(&b));
    EXPECT_FALSE(a.Equals(&c));
    EXPECT_FALSE(a.Equals(nullptr));
    EXPECT_EQ(a.GetHashCode(), b.GetHashCode());
    EXPECT_TRUE(JsonTypeNameAttribute().IsDefaultAttribute());
    EXPECT_FALSE(a.IsDefaultAttribute());
    const auto* child = base::runtime::TypeCatalogue::Find<TaggedChild>();
    ASSERT_NE(child, nullptr);
    // The look-up follows the base types: TaggedChild has no attribute but finds the one of
    // Tagged, while AReward finds none.
    EXPECT_EQ(JsonTypeNameAttribute::Of(*child)->TypeName(), "Tg");
    EXPECT_FALSE(JsonTypeNameAttribute::Of(*base::runtime::TypeCatalogue::Find<AReward>()).has_value());
    EXPECT_TRUE(JsonTypeNameSerializationBinder::Contains({"Vanto", "Tests"}, "Tests"));
    // Entries must match as a whole; a mere beginning of one does not count.
    EXPECT_FALSE(JsonTypeNameSerializationBinder::Contains({"Vanto"}, "Vant"));
}

TEST(JsonUtils, PrettifyIndentsJsonAndLeavesOtherTextAlone) {
    using quarnis::Vanto::Utils::JsonUtils;
    EXPECT_EQ(JsonUtils::PrettifyJsonString(R"({"a":1,"b":[true,null,-2.5,"x"]})"),
              "{\n  \"a\": 1,\n  \"b\": [\n    true,\n    null,\n    -2.5,\n    \"x\"\n  ]\n}");
    // Text that is not exactly one complete JSON value comes back unchanged and without an error:
    // plain words, nothing, a cut-off object, two values in a row, a trailing comma.
    for (const char* text : {"not json", "", "{\"a\":", "{} {}", "[1,]"}) {
        EXPECT_EQ(JsonUtils::PrettifyJsonString(text), text);
    }
    // This is 2^64 - 1, too large for a signed 64-bit integer and not exact as a double, so the
    // digits show that no such conversion changes the number.
    EXPECT_EQ(JsonUtils::PrettifyJsonString("18446744073709551615"), "18446744073709551615");
}

} // namespace binder_test
