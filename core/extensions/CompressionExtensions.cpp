#include "core/extensions/CompressionExtensions.h"

#include "core/extensions/Base64.h"

#include <zlib.h>

#include <array>
#include <istream>
#include <ostream>
#include <stdexcept>

namespace quarnis {
namespace {

// Negative window bits: raw DEFLATE, without a header or a checksum.
constexpr int kRawWindowBits = -15;
constexpr std::size_t kChunk = 16384;

int ZlibLevel(CompressionLevel level) {
    switch (level) {
    case CompressionLevel::Optimal: return Z_DEFAULT_COMPRESSION;
    case CompressionLevel::Fastest: return Z_BEST_SPEED;
    case CompressionLevel::NoCompression: return Z_NO_COMPRESSION;
    }
    throw std::invalid_argument("unknown compression level " + std::to_string(static_cast<int>(level)));
}

[[noreturn]] void Corrupt(const z_stream& stream) {
    throw std::invalid_argument(std::string("Not valid DEFLATE data: ") + (stream.msg ? stream.msg : "cut short"));
}

// Feeds `read` chunks through a deflater or inflater into `write`; `last` tells whether the chunk
// just read was the end of the input.
class Pump {
public:
    explicit Pump(bool deflating, CompressionLevel level = CompressionLevel::Fastest) : _deflating(deflating) {
        const int result = deflating
                               ? deflateInit2(&_z, ZlibLevel(level), Z_DEFLATED, kRawWindowBits, 8, Z_DEFAULT_STRATEGY)
                               : inflateInit2(&_z, kRawWindowBits);
        if (result != Z_OK) throw std::runtime_error("zlib could not start a stream");
    }
    ~Pump() { _deflating ? deflateEnd(&_z) : inflateEnd(&_z); }
    Pump(const Pump&) = delete;
    Pump& operator=(const Pump&) = delete;

    // True once the inflater has met the end of the compressed stream (later input is ignored).
    template <class Write>
    bool Feed(std::span<const std::uint8_t> in, bool last, Write&& write) {
        _z.next_in = const_cast<Bytef*>(in.data());
        _z.avail_in = static_cast<uInt>(in.size());
        std::array<std::uint8_t, kChunk> out;
        for (;;) {
            _z.next_out = out.data();
            _z.avail_out = static_cast<uInt>(out.size());
            int result;
            if (_deflating) {
                result = deflate(&_z, last ? Z_FINISH : Z_NO_FLUSH);
                if (result == Z_STREAM_ERROR) throw std::runtime_error("zlib deflate failed");
            } else {
                result = inflate(&_z, Z_NO_FLUSH);
                if (result == Z_DATA_ERROR || result == Z_NEED_DICT || result == Z_MEM_ERROR) Corrupt(_z);
            }
            write(std::span<const std::uint8_t>(out.data(), out.size() - _z.avail_out));
            if (result == Z_STREAM_END) return true;
            if (_z.avail_out != 0) break; // all input taken that can be taken now
        }
        if (!_deflating && last) Corrupt(_z); // the input ended before the stream did
        return false;
    }

private:
    z_stream _z{};
    bool _deflating;
};

using Bytes = CompressionExtensions::Bytes;

std::span<const std::uint8_t> AsBytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

std::string AsText(const Bytes& bytes) { return std::string(bytes.begin(), bytes.end()); }

Bytes Run(std::span<const std::uint8_t> data, bool deflating) {
    Bytes result;
    Pump pump(deflating);
    pump.Feed(data, true,
              [&](std::span<const std::uint8_t> out) { result.insert(result.end(), out.begin(), out.end()); });
    return result;
}

// Reads the stream in chunks into the pump until it ends (or the pump is done).
void Stream(Pump& pump, std::istream& input, std::ostream& output) {
    std::array<char, kChunk> buffer;
    auto write = [&](std::span<const std::uint8_t> out) {
        output.write(reinterpret_cast<const char*>(out.data()), static_cast<std::streamsize>(out.size()));
    };
    for (bool done = false; !done;) {
        input.read(buffer.data(), buffer.size());
        const auto got = static_cast<std::size_t>(input.gcount());
        const bool last = !input;
        done = pump.Feed({reinterpret_cast<const std::uint8_t*>(buffer.data()), got}, last, write) || last;
    }
}

} // namespace

std::string CompressionExtensions::CompressToBase64(std::string_view data) {
    return Base64::Encode(Compress(AsBytes(data)));
}

std::string CompressionExtensions::DecompressFromBase64(std::string_view data) {
    return AsText(Decompress(Base64::Decode(data)));
}

Bytes CompressionExtensions::CompressToByteArray(std::string_view data) { return Compress(AsBytes(data)); }

std::string CompressionExtensions::DecompressFromByteArray(std::span<const std::uint8_t> data) {
    return AsText(Decompress(data));
}

Bytes CompressionExtensions::Compress(std::span<const std::uint8_t> data) { return Run(data, true); }

Bytes CompressionExtensions::Decompress(std::span<const std::uint8_t> data) { return Run(data, false); }

void CompressionExtensions::CompressTo(std::istream& input, std::ostream& output, CompressionLevel compressionLevel) {
    input.clear();
    input.seekg(0);
    if (input.fail()) throw std::ios_base::failure("The input stream cannot seek to its start");
    Pump pump(true, compressionLevel);
    Stream(pump, input, output);
    output.flush();
}

void CompressionExtensions::DecompressTo(std::istream& input, std::ostream& output) {
    Pump pump(false);
    Stream(pump, input, output);
    output.flush();
}

Bytes CompressionExtensions::CompressFromStream(std::stringstream& input, CompressionLevel compressionLevel) {
    std::stringstream output;
    CompressTo(input, output, compressionLevel);
    const std::string text = output.str();
    return Bytes(text.begin(), text.end());
}

std::stringstream CompressionExtensions::DecompressToStream(std::span<const std::uint8_t> data) {
    const Bytes bytes = Decompress(data);
    std::stringstream stream;
    stream.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    stream.seekg(0, std::ios::end);
    return stream;
}

} // namespace quarnis
