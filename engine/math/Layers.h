#pragma once
// The project's table of the 32 layer names. Unnamed layers read as "".

#include <array>
#include <string>
#include <string_view>

namespace engine {

class Layers {
public:
    static constexpr int Count = 32;
    static constexpr int Default = 0;
    static constexpr int UI = 5;

    // "" for an unnamed layer or one outside 0..31.
    static const std::string& Name(int layer);
    // Throws std::out_of_range for a layer outside 0..31.
    static void SetName(int layer, std::string_view name);
    // The lowest layer with that name, or -1.
    static int Find(std::string_view name);
    // Back to the built-in names only.
    static void Reset();

private:
    static std::array<std::string, Count>& Table();
};

} // namespace engine
