/*
 * Checks text and stream compression together with the Base64 form used to carry the bytes as
 * text. The data is raw deflate, without header or checksum, which is confirmed by reading it back
 * with zlib directly and not just through the matching decompress method. Malformed Base64 and
 * damaged deflate data must both throw the same exception type. The stream tests pin where reading
 * starts and where the returned stream stands.
 */
#include "core/extensions/CompressionExtensions.h"
#include "core/extensions/Base64.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdint>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace quarnis {
namespace QUARNIS_FILE_SCOPE {

using Bytes = std::vector<std::uint8_t>;

// Inflates with the given window bits; Z_OK when the whole stream read back.
int Inflate(const Bytes& data, int windowBits, std::string& out) {
    // Zeroing the struct matters: inflateInit2 reads the allocator fields, and null there selects
    // zlib's own.
    z_stream z{};
    if (inflateInit2(&z, windowBits) != Z_OK) return Z_STREAM_ERROR;
    // zlib declares the input pointer as non-const, but inflate does not write through it.
    z.next_in = const_cast<Bytef*>(data.data());
    z.avail_in = static_cast<uInt>(data.size());
    char buffer[256];
    int result = Z_OK;
    // Runs until the stream ends or fails. Input that stops too early ends the loop as well,
    // because inflate returns Z_BUF_ERROR once it can make no progress.
    while (result == Z_OK) {
        z.next_out = reinterpret_cast<Bytef*>(buffer);
        z.avail_out = sizeof buffer;
        result = inflate(&z, Z_NO_FLUSH);
        // avail_out is the space left over, so the difference is what this round produced.
        out.append(buffer, sizeof buffer - z.avail_out);
    }
    inflateEnd(&z);
    return result == Z_STREAM_END ? Z_OK : result;
}

TEST(CompressionExtensions, TextSurvivesTheRoundTripThroughBase64) {
    const std::string long_(20000, 'x');
    for (const std::string& text : {std::string(), std::string("Hello"), std::string("Grüße, 世界"), long_}) {
        const std::string base64 = CompressionExtensions::CompressToBase64(text);
        EXPECT_EQ(CompressionExtensions::DecompressFromBase64(base64), text);
        EXPECT_EQ(CompressionExtensions::DecompressFromByteArray(CompressionExtensions::CompressToByteArray(text)),
                  text);
    }
    // Shows that the data is really compressed: 20000 equal characters shrink to less than 200
    // bytes.
    EXPECT_LT(CompressionExtensions::CompressToByteArray(long_).size(), 200u);
}

TEST(CompressionExtensions, CompressWritesRawDeflateThatAHeaderExpectingInflaterRefuses) {
    const std::string text = "raw deflate, no header, no checksum";
    const Bytes compressed = CompressionExtensions::Compress(Bytes(text.begin(), text.end()));
    std::string raw;
    // Negative window bits tell zlib to expect raw deflate; the positive 15 below makes it look
    // for a zlib header, so the same bytes are refused.
    EXPECT_EQ(Inflate(compressed, -15, raw), Z_OK);
    EXPECT_EQ(raw, text);
    std::string wrapped;
    EXPECT_NE(Inflate(compressed, 15, wrapped), Z_OK);
}

TEST(CompressionExtensions, BadBase64OrDeflateThrows) {
    const Bytes good = CompressionExtensions::CompressToByteArray("some text to cut");
    const Bytes cut(good.begin(), good.begin() + static_cast<long>(good.size() / 2));
    // In order: a character outside the alphabet, a wrong length, too much padding, text after the
    // padding, padding in front, and unused bits that are not zero. R is 17, or 010001, and the
    // lower four bits of it belong to no byte.
    for (const char* bad : {"not*base64", "QQ=", "Q===", "QQ==QQ==", "=QQQ", "QR=="}) {
        EXPECT_THROW(CompressionExtensions::DecompressFromBase64(bad), std::invalid_argument) << bad;
    }
    EXPECT_THROW(CompressionExtensions::Decompress(cut), std::invalid_argument);
    // The first three bits are all ones, which marks a last block of the reserved type 3.
    EXPECT_THROW(CompressionExtensions::Decompress(Bytes{0xFF, 0xFF, 0xFF}), std::invalid_argument);
    // Even an empty text compresses to at least one block, so no bytes at all is an error and not
    // an empty result.
    EXPECT_THROW(CompressionExtensions::Decompress(Bytes{}), std::invalid_argument);
}

TEST(CompressionExtensions, Base64FollowsTheStandardAlphabetWithPadding) {
    struct Case {
        std::string bytes, text;
    };
    // The last case reaches both special characters: FB FF splits into 62, 63 and 60, which are +,
    // / and 8.
    const Case cases[] = {{"", ""},        {"f", "Zg=="},        {"fo", "Zm8="},
                          {"foo", "Zm9v"}, {"foob", "Zm9vYg=="}, {"\xFB\xFF", "+/8="}};
    for (const Case& c : cases) {
        const Bytes bytes(c.bytes.begin(), c.bytes.end());
        EXPECT_EQ(Base64::Encode(bytes), c.text);
        EXPECT_EQ(Base64::Decode(c.text), bytes);
    }
    // White space is skipped at the ends and between groups, so text broken into lines can be
    // read.
    EXPECT_EQ(Base64::Decode(" Zm9v\r\nYg== "), (Bytes{'f', 'o', 'o', 'b'}));
}

TEST(CompressionExtensions, StreamsRewindTheInputAndLeaveTheOutputAtItsEnd) {
    std::stringstream input;
    input << "stream text";
    // Moves into the text, so the result would be "m text" if compression began at the current
    // position.
    input.seekg(5);
    const Bytes compressed = CompressionExtensions::CompressFromStream(input);
    EXPECT_EQ(CompressionExtensions::DecompressFromByteArray(compressed), "stream text");

    std::stringstream inflated = CompressionExtensions::DecompressToStream(compressed);
    // The stream stands behind its 11 characters, so a caller has to go back to 0 before reading,
    // as done next.
    EXPECT_EQ(inflated.tellg(), std::streampos(11));
    inflated.seekg(0);
    std::stringstream copy;
    copy << inflated.rdbuf();
    EXPECT_EQ(copy.str(), "stream text");

    std::stringstream source(std::string(compressed.begin(), compressed.end()));
    std::stringstream sink;
    CompressionExtensions::DecompressTo(source, sink);
    EXPECT_EQ(sink.str(), "stream text");
}

TEST(CompressionExtensions, EveryLevelReadsBack) {
    for (CompressionLevel level :
         {CompressionLevel::Optimal, CompressionLevel::Fastest, CompressionLevel::NoCompression}) {
        std::stringstream input("level text level text level text");
        EXPECT_EQ(
            CompressionExtensions::DecompressFromByteArray(CompressionExtensions::CompressFromStream(input, level)),
            "level text level text level text");
    }
}

} // namespace QUARNIS_FILE_SCOPE
} // namespace quarnis
