#include "base/json/JsonSerializer.h"

#include <gtest/gtest.h>

#include <string>

namespace json_test {

using base::json::JsonSerializer;

struct Named {
    std::string name;
    template <class V>
    void JsonMembers(V& v) {
        v("name", name);
    }
};

// Whatever bytes a string holds, what is written must read back: a save must never become unreadable.
TEST(JsonTextEncoding, MalformedUtf8IsWrittenAsReplacementCharactersAndReadsBack) {
    const std::string replacement = "\xEF\xBF\xBD";
    struct Case {
        std::string in;
        std::string readBack;
    };
    const Case cases[] = {
        {"plain", "plain"},
        {"caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80", "caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80"}, // kept as is
        {"cut\xE2\x82", "cut" + replacement + replacement},                                         // cut mid-character
        {"\xFF"
         "a",
         replacement + "a"},                                                         // never a lead byte
        {"\xC0\xAF", replacement + replacement},                                     // overlong
        {"\xED\xA0\x80", replacement + replacement + replacement},                   // surrogate
        {"\xF4\x90\x80\x80", replacement + replacement + replacement + replacement}, // above U+10FFFF
        {"\x80", replacement},                                                       // lone continuation
    };
    JsonSerializer serializer;
    for (const Case& c : cases) {
        const std::string text = serializer.Serialize(Named{c.in});
        Named back;
        ASSERT_NO_THROW(back = serializer.Deserialize<Named>(text)) << text;
        EXPECT_EQ(back.name, c.readBack) << text;
    }
}

} // namespace json_test
