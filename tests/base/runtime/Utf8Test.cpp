#include "base/runtime/Utf8.h"

#include <gtest/gtest.h>

#include <string>

namespace base::runtime {
namespace QUARNIS_FILE_SCOPE {

TEST(Utf8Test, EachByteThatStartsNoSequenceBecomesOneReplacementCharacter) {
    const std::string r = "\xEF\xBF\xBD";
    struct Case {
        std::string text;
        std::string repaired;
    };
    const Case cases[] = {
        {"plain", "plain"},
        {"caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80", "caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80"},
        {"\xFF", r},
        {"cut \xE2\x82", "cut " + r + r},    // a character cut at the end
        {"\xC0\xAF", r + r},                 // an overlong form
        {"\xED\xA0\x80", r + r + r},         // a surrogate
        {"\xF4\x90\x80\x80", r + r + r + r}, // above U+10FFFF
        {"a\x80z", "a" + r + "z"},           // a lone continuation byte
        {std::string("nul\0ok", 6), std::string("nul\0ok", 6)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RepairedUtf8(c.text), c.repaired) << c.text;
        EXPECT_EQ(IsWellFormedUtf8(c.text), c.text == c.repaired) << c.text;
        EXPECT_TRUE(IsWellFormedUtf8(RepairedUtf8(c.text))) << c.text;
    }
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace base::runtime
