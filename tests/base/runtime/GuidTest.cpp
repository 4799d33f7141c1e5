/*
 * Checks the text forms of a Guid, their parsing, and how new ones are built from random bytes.
 * Sources with the same seed give the same bytes, so results can be compared exactly.
 */
#include "base/runtime/Guid.h"
#include "base/runtime/SystemRandom.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <unordered_set>

namespace QUARNIS_FILE_SCOPE {

using base::runtime::Guid;
using base::runtime::SystemRandom;

TEST(Guid, TextFormsMatchTheByteOrder) {
    Guid::Bytes bytes{};
    // Gives 0x00, 0x11, up to 0xff, so that a byte's position can be read from the text. The first
    // three groups print their bytes in reverse, 00 11 22 33 as 33221100, and the last eight bytes
    // print in order.
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(i * 17);
    const Guid guid(bytes);
    EXPECT_EQ(guid.ToString(), "33221100-5544-7766-8899-aabbccddeeff");
    EXPECT_EQ(guid.ToString("N"), "33221100554477668899aabbccddeeff");
    EXPECT_EQ(guid.ToString("B"), "{33221100-5544-7766-8899-aabbccddeeff}");
    EXPECT_EQ(Guid::Empty.ToString(), "00000000-0000-0000-0000-000000000000");
    EXPECT_THROW(guid.ToString("Z"), std::invalid_argument);
}

TEST(Guid, TextRoundTripsInEveryForm) {
    SystemRandom random(7);
    const Guid guid = Guid::NewGuid(random);
    for (const char* format : {"D", "N", "B", "P"}) {
        Guid back;
        ASSERT_TRUE(Guid::TryParse(guid.ToString(format), back)) << format;
        EXPECT_EQ(back, guid) << format;
    }
    EXPECT_EQ(Guid::Parse(" 33221100-5544-7766-8899-AABBCCDDEEFF "), Guid::Parse("33221100554477668899aabbccddeeff"));
    // In turn: empty, not hex, a digit short, a last digit that is not hex, a digit in place of a
    // hyphen, and brackets that do not match.
    for (const char* bad : {"", "xyz", "33221100-5544-7766-8899-aabbccddeef", "33221100-5544-7766-8899-aabbccddeefg",
                            "3322110005544-7766-8899-aabbccddeeff", "{33221100-5544-7766-8899-aabbccddeeff)"}) {
        Guid out;
        EXPECT_FALSE(Guid::TryParse(bad, out)) << bad;
        EXPECT_THROW(Guid::Parse(bad), std::invalid_argument) << bad;
    }
}

TEST(Guid, NewGuidsAreVersionFourAndDistinct) {
    std::unordered_set<Guid> seen;
    for (int i = 0; i < 200; ++i) {
        const Guid guid = Guid::NewGuid();
        const std::string text = guid.ToString();
        // Position 14 starts the third group (8 + 1 + 4 + 1) and holds the version; 19 starts the
        // fourth, where the variant bits 10 allow 8, 9, a or b.
        EXPECT_EQ(text[14], '4') << text;
        EXPECT_NE(std::string("89ab").find(text[19]), std::string::npos) << text;
        EXPECT_TRUE(seen.insert(guid).second);
    }
    SystemRandom a(3), b(3);
    EXPECT_EQ(Guid::NewGuid(a), Guid::NewGuid(b));
}

TEST(Guid, ANewGuidIsItsRandomBytesWithOnlyTheVersionAndVariantBitsSet) {
    SystemRandom source(11), copy(11);
    Guid::Bytes random{};
    copy.NextBytes(random);
    const Guid::Bytes bytes = Guid::NewGuid(source).ToByteArray();
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        SCOPED_TRACE(i);
        // The third group prints reversed, so its leading digit sits in byte 7, not 6: a random
        // 0xAB becomes 0x4B. Byte 8 keeps its low six bits: 0xFF becomes 0xBF.
        if (i == 7) {
            EXPECT_EQ(bytes[i], (random[i] & 0x0F) | 0x40);
        } else if (i == 8) {
            EXPECT_EQ(bytes[i], (random[i] & 0x3F) | 0x80);
        } else {
            EXPECT_EQ(bytes[i], random[i]);
        }
    }
}

} // namespace QUARNIS_FILE_SCOPE
