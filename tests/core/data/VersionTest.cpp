/*
 * Checks a four-part version number: comparison, hashing, numeric codes, parsing, display text and
 * JSON. Most tests compare against literal results, so they pin the exact formats that stored data
 * and shown text rely on. The two numeric codes use different layouts, so a code from GetCode
 * can't be passed to FromCode.
 */
#include "core/data/Version.h"
#include "core/data/VersionFormat.h"

#include "base/json/JsonSerializer.h"

#include <gtest/gtest.h>

#include <stdexcept>

using quarnis::Vanto::Core::Versions::Version;
using quarnis::Vanto::Core::Versions::VersionFormat;
using Category = Version::Category;

TEST(Version, ComparesDownToTheChosenPart) {
    const Version a(1, 2, 3, 4), b(1, 2, 3, 9);
    EXPECT_EQ(a.CompareTo(b, Category::Patch), 0);
    EXPECT_EQ(a.CompareTo(b, Category::Build), -1);
    EXPECT_EQ(b.CompareTo(a), 1);
    EXPECT_EQ(a.CompareTo(b, static_cast<Category>(7)), -1); // beyond Build: all four
    // The older version has the larger lower parts, so a comparison that didn't stop at the first
    // differing part would get this wrong.
    const Version newer(2, 0, 0, 0), older(1, 9, 9, 9);
    for (Category c : {Category::Major, Category::Minor, Category::Patch, Category::Build}) {
        EXPECT_EQ(newer.CompareTo(older, c), 1) << static_cast<int>(c);
    }
    EXPECT_EQ(Version(1, 5).CompareTo(Version(1, 9), Category::Major), 0);
    EXPECT_TRUE(older < newer);
    EXPECT_TRUE(newer >= older);
    EXPECT_TRUE(a <= a);
    EXPECT_FALSE(a > b);
}

TEST(Version, EqualityAndHash) {
    const Version a(1, 2, 3, 4);
    EXPECT_TRUE(a.Equals(Version(1, 2, 3, 4)));
    EXPECT_FALSE(a.Equals(Version(1, 2, 3, 5)));
    EXPECT_FALSE(a.Equals(nullptr));
    // Multiplication binds tighter than ^, so each step multiplies by 397 and then mixes in the
    // next part: 1 * 397 ^ 2 is 399, then 399 * 397 ^ 3, and so on.
    EXPECT_EQ(a.GetHashCode(), ((1 * 397 ^ 2) * 397 ^ 3) * 397 ^ 4);
    EXPECT_TRUE(Version::ZERO_VERSION == Version(0, 0, 0, 0));
}

TEST(Version, CodesAndParsing) {
    // Major * 1000000 + minor * 1000 + patch; the build number is left out.
    EXPECT_EQ(Version(1, 2, 3, 4).GetCode(), 1002003);
    // Here the build takes the last four digits and patch and minor three each: 1|002|003|0004.
    EXPECT_TRUE(Version::FromCode(10020030004) == Version(1, 2, 3, 4));
    EXPECT_TRUE(Version::FromBaseString("1.2") == Version(1, 2, 0, 0));
    EXPECT_TRUE(Version::FromBaseString("1.2.3.4.5") == Version(1, 2, 3, 4));
    // Each part may have spaces around it and a sign, and missing parts become 0.
    EXPECT_TRUE(Version::FromBaseString(" 7 .+8.-1") == Version(7, 8, -1, 0));
    EXPECT_EQ(Version(1, 2, 3, 4).ToBaseString(), "1.2.3.4");
    EXPECT_THROW(Version::FromBaseString(""), std::invalid_argument);
    EXPECT_THROW(Version::FromBaseString("1.x"), std::invalid_argument);
    EXPECT_THROW(Version::FromBaseString("1..2"), std::invalid_argument);
    // One more than the largest 32-bit value, reported as overflow and not as bad text.
    EXPECT_THROW(Version::FromBaseString("1.2147483648"), std::overflow_error);
    EXPECT_TRUE(Version::FromBaseString("-2147483648") == Version(-2147483647 - 1));
    // 3000000000 doesn't fit in 32 bits and wraps to -1294967296.
    EXPECT_EQ(Version(3000).GetCode(), static_cast<std::int32_t>(3000u * 1000000u)); // wraps
}

TEST(Version, DisplayTextTable) {
    struct Case {
        Version v;
        int depth;
        const char* prefix;
        const char* zeros;
        const char* text;
    };
    // Each digit of zeros is the minimum width of the part at that place, and missing digits pad
    // nothing: "3312" turns 5, 42, 7, 8 into 005.042.7.08. Depth is the number of parts shown; 0
    // leaves just the prefix and 9 acts like 4.
    const Case cases[] = {
        {Version(1, 2, 3, 4), 3, "", "003", "1.2.003"},
        {Version(1, 2, 3, 4), 4, "v.", "0002", "v.1.2.3.04"},
        {Version(1, 2, 3, 4), 4, "", "3", "001.2.3.4"},
        {Version(1, 2, 3, 4), 0, "v", "", "v"},
        {Version(1, 2, 3, 4), 9, "", "", "1.2.3.4"},
        {Version(5, 42, 999, 1000), 4, "", "4444", "0005.0042.0999.1000"},
        {Version(5, 42, 7, 8), 4, "", "3312", "005.042.7.08"},
        {Version(1, 2, 3, 4), 3, "", "090", "1..3"}, // a fill digit above 4 leaves its number out
    };
    for (const Case& c : cases) EXPECT_EQ(c.v.GetString(c.depth, c.prefix, c.zeros), c.text) << c.text;
    EXPECT_EQ(Version(1, 2, 3, 4).GetString(), "1.2.003");
    EXPECT_EQ(Version(1, 2, 3, 4).GetString(VersionFormat()), "1.2.003");
    EXPECT_EQ(Version(1, 2, 3, 4).GetString(VersionFormat(2, "b")), "b1.2");
}

TEST(Version, JsonFormUsesShortMemberNames) {
    const base::json::JsonSerializer serializer;
    EXPECT_EQ(serializer.Serialize(Version(1, 2, 3, 4)), R"({"Maj":1,"Min":2,"P":3,"B":4})");
    // Members may come in any order, and the missing Min is read as 0.
    EXPECT_TRUE(serializer.Deserialize<Version>(R"({"B":4,"Maj":1,"P":3})") == Version(1, 0, 3, 4));
}
