#include "core/data/StringHelper.h"

#include "base/runtime/Guid.h"

#include <array>
#include <cstdint>
#include <stdexcept>

namespace quarnis::Vanto::Utils::Helpers {
namespace {

// Base64 of the bytes without "=", "+" and "/", appended to the text.
void AppendBase64Alphanumerics(const std::array<std::uint8_t, 16>& bytes, std::string& text) {
    static constexpr char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    auto put = [&text](char c) {
        if (c != '+' && c != '/') text.push_back(c);
    };
    std::size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        const std::uint32_t v = (bytes[i] << 16) | (bytes[i + 1] << 8) | bytes[i + 2];
        for (int shift = 18; shift >= 0; shift -= 6) put(alphabet[(v >> shift) & 63]);
    }
    // 16 = 5 * 3 + 1: the last byte gives two characters and "==", which is dropped.
    const std::uint32_t v = bytes[i] << 16;
    put(alphabet[(v >> 18) & 63]);
    put(alphabet[(v >> 12) & 63]);
}

} // namespace

std::string& StringHelper::StringBuilder() {
    static std::string builder = [] {
        std::string b;
        b.reserve(50);
        return b;
    }();
    return builder;
}

std::string StringHelper::GetGloballyUniqueID(int length) {
    if (length > 22) throw std::out_of_range("Max Guid length is 22! Entered: " + std::to_string(length));
    if (length < 0) throw std::out_of_range("length must not be negative. Entered: " + std::to_string(length));
    std::string text;
    while (text.size() < static_cast<std::size_t>(length))
        AppendBase64Alphanumerics(base::runtime::Guid::NewGuid().ToByteArray(), text);
    text.resize(static_cast<std::size_t>(length));
    return text;
}

void StringHelper::AddLeadingChars(std::string_view str, char c, int length, std::string& builder) {
    const long missing = static_cast<long>(length) - static_cast<long>(str.size());
    if (missing > 0) builder.append(static_cast<std::size_t>(missing), c);
    builder.append(str);
}

std::string StringHelper::AddLeadingChars(std::string_view str, char c, int length) {
    std::string& builder = StringBuilder();
    builder.clear();
    AddLeadingChars(str, c, length, builder);
    return builder;
}

} // namespace quarnis::Vanto::Utils::Helpers
