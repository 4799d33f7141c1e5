/*
 * Runs texts through Replace, which edits the string in place and returns one record for each
 * number it turned into null. A table checks the rewritten text and the position of each replaced
 * number; a second test checks the spelling and sign that a record keeps.
 */
#include "engine/core/OverflowingNumbers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace QUARNIS_FILE_SCOPE {

struct Case {
    std::string text;
    std::string rewritten;
    // Positions count the nulls of the rewritten text, those already there included: in "[1e400,
    // null, -1E+400, 2]" the replaced ones are 0 and 2, the original null is 1.
    std::vector<std::size_t> nullIndices; // of the replaced numbers
};

TEST(OverflowingNumbersTest, OnlyNumbersBeyondTheDoubleRangeBecomeNull) {
    const std::string digits400(400, '9');
    const Case cases[] = {
        {"1e400", "null", {0}},
        {"[1e400, null, -1E+400, 2]", "[null, null, null, 2]", {0, 2}},
        {"{\"a\": null, \"b\": " + digits400 + "}", "{\"a\": null, \"b\": null}", {1}},
        {"[1.8e308, 1.7976931348623157e308]", "[null, 1.7976931348623157e308]", {0}},
        {"[0.01e311, 0.0e99999]", "[null, 0.0e99999]", {0}},
        // Left alone: too small numbers read as zero, big integers read as doubles, text is text.
        {"[1e-400, -2.5e-999, 99999999999999999999]", "[1e-400, -2.5e-999, 99999999999999999999]", {}},
        {R"({"1e400": "1e400 \" 1e400", "k": "null"})", R"({"1e400": "1e400 \" 1e400", "k": "null"})", {}},
        // Malformed text stays malformed for the reader to report.
        {"[1e400", "[null", {0}},
        {"\"unterminated 1e400", "\"unterminated 1e400", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 60));
        // Replace changes its argument, so it gets a copy and the table stays const.
        std::string text = c.text;
        const std::vector<OverflowingNumbers::Found> found = OverflowingNumbers::Replace(text);
        EXPECT_EQ(text, c.rewritten);
        std::vector<std::size_t> indices;
        for (const auto& f : found) indices.push_back(f.nullIndex);
        EXPECT_EQ(indices, c.nullIndices);
    }
}

// The sign is part of the kept text and also a flag of its own.
TEST(OverflowingNumbersTest, EachFoundNumberKeepsItsTextAndSign) {
    std::string text = "[-1e400, 5e999]";
    const std::vector<OverflowingNumbers::Found> found = OverflowingNumbers::Replace(text);
    ASSERT_EQ(found.size(), 2u);
    EXPECT_TRUE(found[0].negative);
    EXPECT_EQ(found[0].text, "-1e400");
    EXPECT_FALSE(found[1].negative);
    EXPECT_EQ(found[1].text, "5e999");
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace engine
