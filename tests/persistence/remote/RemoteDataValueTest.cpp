/*
 * Checks how one remote text is read as a boolean, a number, a vector, typed data or a JSON object
 * with children. The conversions to booleans and numbers throw on text they cannot read, while the
 * Try methods return false and reset their output. Child lookups work on the parsed text, so a
 * value that is no object, or is nested too deeply, has no children.
 */
#include "persistence/remote/RemoteDataValue.h"

#include "engine/core/Log.h"
#include "tests/engine/EngineTest.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace remote_data_value_test {

using quarnis::RemoteDataValue;

class RemoteDataValueTest : public engine::test::EngineTest {};

TEST_F(RemoteDataValueTest, BooleanTextsReadByTheTwoPatterns) {
    struct Case {
        std::string text;
        bool expected;
    };
    // Letter case does not matter, and the short forms count as well. Empty text is false and not
    // an error, just like a value that was never set.
    for (const Case& c : std::vector<Case>{{"YES", true},
                                           {"On", true},
                                           {"1", true},
                                           {"t", true},
                                           {"TRUE", true},
                                           {"", false},
                                           {"off", false},
                                           {"0", false},
                                           {"No", false},
                                           {"F", false}}) {
        EXPECT_EQ(RemoteDataValue(c.text).BooleanValue(), c.expected) << c.text;
    }
    EXPECT_FALSE(RemoteDataValue().BooleanValue());
}

TEST_F(RemoteDataValueTest, OtherBooleanTextIsAFormatError) {
    // The whole text has to match: " yes" fails because spaces are not trimmed, and "onn" fails
    // although it begins with a valid word.
    for (const std::string text : {"maybe", " yes", "onn"}) {
        try {
            (void)RemoteDataValue(text).BooleanValue();
            ADD_FAILURE() << text;
        } catch (const std::invalid_argument& e) {
            EXPECT_EQ(std::string(e.what()), "ConfigValue '" + text + "' is not a boolean value");
        }
    }
}

TEST_F(RemoteDataValueTest, NumbersReadWithEveryStyleInTheInvariantCulture) {
    // Surrounding spaces are dropped, the comma separates thousands and the parentheses mean a
    // negative number, which gives -1234.
    EXPECT_EQ(RemoteDataValue("  (1,234)  ").IntValue(), -1234);
    EXPECT_EQ(RemoteDataValue("\u00a4 12").IntValue(), 12);
    EXPECT_EQ(RemoteDataValue("1e3").LongValue(), 1000);
    EXPECT_DOUBLE_EQ(RemoteDataValue("-2.5").DoubleValue(), -2.5);
    EXPECT_FLOAT_EQ(RemoteDataValue("1,000.25").FloatValue(), 1000.25f);
    EXPECT_THROW((void)RemoteDataValue("12abc").IntValue(), std::invalid_argument);
    // Unlike the boolean reading, empty text is an error for numbers.
    EXPECT_THROW((void)RemoteDataValue("").DoubleValue(), std::invalid_argument);
}

TEST_F(RemoteDataValueTest, PathSelectsAChildOfTheJsonObject) {
    const RemoteDataValue value(R"({"a":{"b":5,"list":[{"x":"first"},{"x":"second"}]}})");
    struct Case {
        std::string path;
        bool found;
        std::string text;
    };
    engine::LogCapture log;
    // Two paths lead somewhere, and indexes count from zero, so list[1] is the second entry. The
    // others fail on a missing name, an index past the end, an empty segment, an index that is no
    // number, a stray bracket, and a leading $ that is not taken as the root.
    for (const Case& c : std::vector<Case>{
             {"a.b", true, "5"},
             {"a.list[1].x", true, "second"},
             {"a.c", false, ""},
             {"a.list[2]", false, ""},
             {"a..b", false, ""},
             {"a.list[x]", false, ""},
             {"a.b]", false, ""},
             {"$.a", false, ""},
         }) {
        // Starting from a non-empty text shows that a failed lookup clears the output and does not
        // leave the old value in it.
        RemoteDataValue child(std::string("untouched"));
        EXPECT_EQ(value.TryGetChildValue(c.path, child), c.found) << c.path;
        EXPECT_EQ(child.StringValue(), c.text) << c.path;
    }
}

TEST_F(RemoteDataValueTest, BlankPathGivesTheValueItselfAndTextWithoutObjectHasNoChildren) {
    const RemoteDataValue value("{\"a\":1}");
    RemoteDataValue child;
    ASSERT_TRUE(value.TryGetChildValue(std::vector<std::string>{}, child));
    EXPECT_EQ(child.StringValue(), "{\"a\":1}");
    EXPECT_TRUE(value.TryGetChildValue(" ", child));

    const RemoteDataValue plain("[1,2]");
    // The text is valid JSON, but its root is an array, and children are looked up in a root
    // object alone. The token is null for the same reason.
    EXPECT_FALSE(plain.TryGetChildValue("a", child, false));
    EXPECT_EQ(plain.TokenValue(), nullptr);
}

TEST_F(RemoteDataValueTest, AValueNestedTooDeeplyHasNoChildrenAndOneErrorNamesTheDepth) {
    // The selected child holds the depth, which a copy of it would follow.
    constexpr int kLevels = 100000;
    // The outer object is one level and the arrays add 100000, which makes the 100001 in the
    // message.
    const RemoteDataValue deep(R"({"a":)" + std::string(kLevels, '[') + std::string(kLevels, ']') + "}");
    engine::LogCapture log;
    RemoteDataValue child;
    EXPECT_FALSE(deep.TryGetChildValue("a", child, false));
    EXPECT_EQ(log.Count("[RemoteDataValue] A value nests 100001 levels deep, more than the 64 allowed; it is read "
                        "as no object"),
              1u);
    // The limit itself reads, and brackets inside strings are not nesting.
    const RemoteDataValue limit(R"({"a":")" + std::string(100, '[') + R"(","b":)" + std::string(63, '[') +
                                std::string(63, ']') + "}");
    // The object and the 63 arrays under b make exactly 64 levels. The 100 brackets in the string
    // under a would exceed the limit if they were counted.
    ASSERT_TRUE(limit.TryGetChildValue("a", child));
    EXPECT_EQ(child.StringValue(), std::string(100, '['));
}

TEST_F(RemoteDataValueTest, VectorFromTheFirstTwoChildren) {
    RemoteDataValue child;
    ASSERT_TRUE(RemoteDataValue(R"({"v":[1.5,-2,7]})").TryGetChildValue("v", child));
    // The third number, 7, is ignored. With fewer than two children the result is the zero vector,
    // not a half-filled (1, 0).
    EXPECT_EQ(child.Vector2Value(), engine::Vector2(1.5f, -2.0f));
    ASSERT_TRUE(RemoteDataValue(R"({"v":[1]})").TryGetChildValue("v", child));
    EXPECT_EQ(child.Vector2Value(), engine::Vector2::Zero());
    EXPECT_EQ(RemoteDataValue("3").Vector2Value(), engine::Vector2::Zero());
}

TEST_F(RemoteDataValueTest, TypedValueReadsPlainDataAndFailsToDefault) {
    std::vector<int> list;
    EXPECT_TRUE(RemoteDataValue("[1,2,3]").TryGetTypedValue(list));
    EXPECT_EQ(list, (std::vector<int>{1, 2, 3}));
    int number = 7;
    EXPECT_FALSE(RemoteDataValue("{not json").TryGetTypedValue(number));
    // The 7 is gone: a failed read resets the output to the default of its type, so callers cannot
    // rely on a value set beforehand.
    EXPECT_EQ(number, 0);
}

} // namespace remote_data_value_test
