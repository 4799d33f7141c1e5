#pragma once
// The project's sorting layers, drawn in their order: "Default" (id 0) first, then each added layer
// above those added before it. A world reset leaves "Default" only.

#include <string>
#include <string_view>

namespace engine {

class SortingLayer {
public:
    static constexpr int kDefaultId = 0;
    static constexpr std::string_view kDefaultName = "Default";

    // A new layer above the others; a name added already keeps its id. Throws std::invalid_argument
    // for an empty name.
    static int Add(std::string_view name);
    // -1 for an unknown name.
    static int NameToID(std::string_view name);
    // "" for an unknown id.
    static std::string IDToName(int id);
    static bool IsValid(int id);
    // Its place in the drawing order (Default is 0); 0 for an unknown id.
    static int GetLayerValueFromID(int id);
    static int LayerCount();
};

} // namespace engine
