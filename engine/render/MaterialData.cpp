/*
 * Checks material data before it is used as properties: Problem runs CheckNames over the five
 * property lists in a fixed order, then goes through the keywords, and stops at the first fault
 * found.
 */
#include "engine/render/MaterialData.h"

#include <set>

namespace engine {
namespace {

// The set is shared by all five lists, so a name may occur once across every kind. The later entry
// is the one reported: "_Radius" in floats[0] and again in ints[1] sets field to "ints[1].name".
template <class List>
std::string CheckNames(const List& list, const char* listName, std::set<std::string>& seen, std::string& field) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::string& name = list[i].name;
        std::string problem;
        if (name.empty())
            problem = "a property needs a name";
        else if (!seen.insert(name).second)
            problem = "property '" + name + "' is given twice";
        if (!problem.empty()) {
            field = std::string(listName) + "[" + std::to_string(i) + "].name";
            return problem;
        }
    }
    return "";
}

} // namespace

std::string MaterialData::Problem(std::string& field) const {
    std::set<std::string> seen;
    std::string problem = CheckNames(floats, "floats", seen, field);
    if (problem.empty()) problem = CheckNames(ints, "ints", seen, field);
    if (problem.empty()) problem = CheckNames(colors, "colors", seen, field);
    if (problem.empty()) problem = CheckNames(vectors, "vectors", seen, field);
    if (problem.empty()) problem = CheckNames(textures, "textures", seen, field);
    if (!problem.empty()) return problem;
    // A keyword is tested for being empty, not for repeats. When everything passes, field keeps
    // what the caller had in it.
    for (std::size_t i = 0; i < keywords.size(); ++i) {
        if (keywords[i].empty()) {
            field = "keywords[" + std::to_string(i) + "]";
            return "a keyword needs a name";
        }
    }
    return "";
}

} // namespace engine
