#pragma once
// Editor and save flags of an object. The engine records them and otherwise ignores them.

#include <cstdint>

namespace engine {

enum class HideFlags : std::uint8_t {
    None = 0,
    HideInHierarchy = 1,
    HideInInspector = 2,
    DontSaveInEditor = 4,
    NotEditable = 8,
    DontSaveInBuild = 16,
    DontUnloadUnusedAsset = 32,
    DontSave = 52,
    HideAndDontSave = 61,
};

constexpr HideFlags operator|(HideFlags a, HideFlags b) { return HideFlags(std::uint8_t(a) | std::uint8_t(b)); }
constexpr HideFlags operator&(HideFlags a, HideFlags b) { return HideFlags(std::uint8_t(a) & std::uint8_t(b)); }
constexpr bool HasFlag(HideFlags set, HideFlags flag) { return (set & flag) == flag; }

} // namespace engine
