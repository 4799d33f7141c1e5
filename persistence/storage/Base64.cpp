#include "persistence/storage/Base64.h"

#include <openssl/evp.h>

#include <cstddef>

namespace quarnis {

namespace {

bool IsAlphabet(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

} // namespace

std::string Base64::Encode(std::string_view bytes) {
    // EVP_EncodeBlock writes the whole text in one line and a terminating zero after it.
    std::string text(4 * ((bytes.size() + 2) / 3) + 1, '\0');
    const int written =
        EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()),
                        reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
    text.resize(static_cast<std::size_t>(written));
    return text;
}

bool Base64::TryDecode(std::string_view text, std::string& bytes) {
    bytes.clear();
    std::string compact;
    compact.reserve(text.size());
    std::size_t padding = 0;
    for (char c : text) {
        if (IsBlank(c)) continue;
        if (c == '=') {
            ++padding;
        } else if (!IsAlphabet(c) || padding > 0) {
            return false; // outside the alphabet, or data after the padding
        }
        compact.push_back(c);
    }
    if (compact.size() % 4 != 0 || padding > 2) return false;
    if (compact.empty()) return true;
    std::string decoded(compact.size() / 4 * 3, '\0');
    const int written =
        EVP_DecodeBlock(reinterpret_cast<unsigned char*>(decoded.data()),
                        reinterpret_cast<const unsigned char*>(compact.data()), static_cast<int>(compact.size()));
    if (written < 0 || static_cast<std::size_t>(written) != decoded.size()) return false;
    // EVP_DecodeBlock counts the bytes the padding stands for as zeros.
    decoded.resize(decoded.size() - padding);
    bytes = std::move(decoded);
    return true;
}

} // namespace quarnis
