/*
 * Checks how reading fails: which exception is thrown, which path and position it carries, and
 * what is left in the target object. Broken text gives a JsonReaderException, while sound text of
 * the wrong shape gives a JsonSerializationException. An Error handler may let reading go on after
 * the second kind but not after the first. The nesting limit is tested through the serializer, and
 * a bare reader is run over a long row of open brackets.
 */
#include "JsonTestTypes.h"

#include "base/json/JsonSerializer.h"

#include <gtest/gtest.h>

#include <string>

namespace json_test {

using namespace base::json;

TEST(JsonReaderErrors, MalformedTextReportsPathAndPosition) {
    struct Case {
        const char* text;
        std::string path;
        int line;
    };
    const Case cases[] = {
        {R"({"amount":1,"item":tru})", "item", 1},
        {"{\"amount\":1,\n\"item\":\"open", "item", 2},
        {R"({"amount":1,})", "amount", 1},
        {R"({"amount" 1})", "amount", 1},
        {"[1,2", "[1]", 1},
        {"{\"item\":\"a\"}}", "", 1},
        {"\xff", "", 1},
    };
    for (const Case& c : cases) {
        try {
            JsonSerializer().Deserialize<std::vector<ItemReward>>(c.text);
            JsonSerializer().Deserialize<ItemReward>(c.text);
            // Trailing text after a complete root value is not read.
            EXPECT_EQ(std::string(c.text), "{\"item\":\"a\"}}");
        } catch (const JsonReaderException& e) {
            EXPECT_EQ(e.Path(), c.path) << c.text << " -> " << e.what();
            EXPECT_EQ(e.LineNumber(), c.line) << c.text;
            EXPECT_GT(e.LinePosition(), 0) << c.text;
        } catch (const JsonSerializationException& e) {
            // a list root given an object: a mismatch, not malformed text
            EXPECT_NE(std::string(e.what()).find("Path"), std::string::npos) << c.text;
        }
    }
}

// In the second line, two spaces, the brace, the quoted a and the colon take seven characters, so
// the bracket that opens the array is the eighth. Both numbers therefore point at the token that
// does not fit an int.
TEST(JsonReaderErrors, WrongTokensCarryPathAndPosition) {
    try {
        JsonSerializer().Deserialize<Bag>("{\"counts\":\n  {\"a\":[1]}}");
        ADD_FAILURE();
    } catch (const JsonSerializationException& e) {
        EXPECT_EQ(e.Path(), "counts.a");
        EXPECT_EQ(e.LineNumber(), 2);
        EXPECT_EQ(e.LinePosition(), 8);
    }
    // 3000000000 is above 2147483647, the largest 32-bit int, and 1.5 has a fraction; both are
    // refused rather than wrapped or rounded. A quoted whole number is still converted.
    EXPECT_THROW(JsonSerializer().Deserialize<ItemReward>(R"({"amount":3000000000})"), JsonSerializationException);
    EXPECT_THROW(JsonSerializer().Deserialize<ItemReward>(R"({"amount":1.5})"), JsonSerializationException);
    EXPECT_EQ(JsonSerializer().Deserialize<ItemReward>(R"({"amount":"12"})").amount, 12);
}

// Declares no members, so whatever stands under "skipped" has to be passed over. The depth limit
// is thus tested on content that is not stored.
struct Any {
    template <class V>
    void JsonMembers(V&) {}
};

TEST(JsonReaderErrors, NestingDeeperThanTheLimitFails) {
    // The root object, the arrays and the innermost object: 64 levels, then 65.
    std::string ok = R"({"skipped":)" + std::string(62, '[') + "{}" + std::string(62, ']') + "}";
    // One root object, 63 arrays and one inner object make 65 levels, one more than the limit;
    // with 62 arrays the sum is exactly 64.
    std::string deep = R"({"skipped":)" + std::string(63, '[') + "{}" + std::string(63, ']') + "}";
    Any any;
    JsonSerializer().Populate(ok, any);
    try {
        JsonSerializer().Populate(deep, any);
        ADD_FAILURE();
    } catch (const JsonReaderException& e) {
        EXPECT_NE(std::string(e.what()).find("MaxDepth of 64"), std::string::npos) << e.what();
    }
    // No serializer is involved here. The brackets are never closed, so the loop must end in an
    // exception and not in Read returning false.
    std::string huge(200000, '[');
    JsonReader reader(huge);
    EXPECT_THROW(
        {
            while (reader.Read()) {
            }
        },
        JsonReaderException);
}

// Populate writes into the caller's object member by member, with no rollback. Both members stand
// before the broken word, so both keep their new values after the throw.
TEST(JsonReaderErrors, PopulateKeepsWhatWasReadBeforeTheBrokenSpot) {
    ItemReward r;
    EXPECT_THROW(JsonSerializer().Populate(R"({"amount":5,"item":"x", broken)", r), JsonReaderException);
    EXPECT_EQ(r.amount, 5);
    EXPECT_EQ(r.item, "x");
}

TEST(JsonReaderErrors, AHandledErrorCannotSkipMalformedText) {
    JsonSerializer serializer;
    int calls = 0;
    // Marks whatever error it is given as handled. It holds calls by reference, so the counter has
    // to outlive the use of the serializer.
    serializer.Settings().Error = [&](JsonErrorEventArgs& args) {
        ++calls;
        args.ErrorContext.Handled = true;
    };
    // The text stops where a value should begin. There is no sound place to go on from, so the
    // exception reaches the caller although the handler marked errors as handled.
    EXPECT_THROW(serializer.Deserialize<Bag>(R"({"rewards":[{"amount":1},{"amount":)"), JsonReaderException);
    // A mismatch can be skipped: the bad element goes, the rest is read.
    Bag bag = serializer.Deserialize<Bag>(R"({"rewards":[{"amount":"x"},{"amount":2}],"counts":{"a":true,"b":2}})");
    ASSERT_EQ(bag.rewards.size(), 2u); // the element's own member error was handled at the element
    EXPECT_EQ(bag.rewards[1]->amount, 2);
    EXPECT_EQ(bag.counts, (std::map<std::string, int>{{"b", 2}})); // the entry that failed is dropped
    EXPECT_GE(calls, 1);
}

} // namespace json_test
