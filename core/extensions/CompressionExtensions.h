#pragma once
// Text and bytes through raw DEFLATE (no zlib or gzip wrapper) and Base64. Texts are UTF-8 bytes in
// and out; decompressed bytes are returned as they are, without checking them as UTF-8.
// Corrupt or cut DEFLATE data throws std::invalid_argument, as does bad Base64 text.

#include "core/extensions/CompressionLevel.h"

#include <cstdint>
#include <iosfwd>
#include <span>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace quarnis {

struct CompressionExtensions {
    using Bytes = std::vector<std::uint8_t>;

    static std::string CompressToBase64(std::string_view data);
    static std::string DecompressFromBase64(std::string_view data);
    static Bytes CompressToByteArray(std::string_view data);
    static std::string DecompressFromByteArray(std::span<const std::uint8_t> data);
    // Deflated at the fastest level.
    static Bytes Compress(std::span<const std::uint8_t> data);
    static Bytes Decompress(std::span<const std::uint8_t> data);

    // Rewinds the input to its start (std::ios_base::failure when it cannot seek), then writes the
    // whole input deflated into the output, which stays open.
    static void CompressTo(std::istream& input, std::ostream& output,
                           CompressionLevel compressionLevel = CompressionLevel::Fastest);
    // Inflates the input from where it stands into the output.
    static void DecompressTo(std::istream& input, std::ostream& output);
    // CompressTo into a new stream, whose bytes are returned; the input is left at its end.
    static Bytes CompressFromStream(std::stringstream& input,
                                    CompressionLevel compressionLevel = CompressionLevel::Fastest);
    // The inflated bytes in a new stream positioned at its end (rewind before reading).
    static std::stringstream DecompressToStream(std::span<const std::uint8_t> data);
};

} // namespace quarnis
