#pragma once
// What the preferences writer saves, so that a test can tell a whole save from a torn one: each
// generation writes its number, a check value and a payload whose length and text follow from it.

#include <cstdint>
#include <string>

namespace engine::testing::prefs_writer {

inline constexpr const char* kGeneration = "generation";
inline constexpr const char* kCheck = "check";
inline constexpr const char* kPayload = "payload";

inline int CheckOf(int generation) {
    return static_cast<int>((static_cast<std::uint32_t>(generation) * 2654435761u) >> 1);
}

inline std::string PayloadOf(int generation) {
    const std::size_t length = 64 + static_cast<std::size_t>(generation) * 37 % 4000;
    std::string text(length, 'a');
    for (std::size_t i = 0; i < length; ++i)
        text[i] = static_cast<char>('a' + (i + static_cast<std::size_t>(generation)) % 26);
    return text;
}

} // namespace engine::testing::prefs_writer
