#pragma once
// The text of a reference to a scene object or component of the same tree (template or scene file):
// the object's names from a root, "/"-separated, each optionally followed by "[n]" for the n-th
// sibling of that name (from 0); then optionally "#Type" or "#Type[n]" for the n-th component that is
// a Type (short or full catalogue name) on that object. "Root/Body/Gun[1]#Weapon".
// Without "#" a component field takes the first component of its own type. A name's own "/", "[",
// "]", "#" and "\" are written after a "\" ("Canvas \[UI\]"), so any name can be named.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct ReferencePath {
    struct Segment {
        std::string name;
        std::size_t index = 0;
    };
    std::vector<Segment> objects;
    std::string componentType; // empty: none given
    std::size_t componentIndex = 0;

    // Throws std::invalid_argument naming what is wrong.
    static ReferencePath Parse(std::string_view text);
    // The canonical text of the object part ("[0]" left out).
    std::string ObjectText() const;
    static std::string SegmentText(std::string_view name, std::size_t index);
};

} // namespace engine
