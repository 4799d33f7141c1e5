/*
 * Holds the layer names in one process-wide vector, where a layer's index is both its id and its
 * drawing value. Add only appends, so ids stay as given until a reset cuts the list back to its
 * first entry.
 */
#include "engine/render/SortingLayer.h"

#include "engine/core/Statics.h"

#include <stdexcept>
#include <vector>

namespace engine {
namespace {

// By id; the value of a layer is its index, as layers are only added on top.
std::vector<std::string>& Names() {
    static auto* names = [] {
        auto* n = new std::vector<std::string>{std::string(SortingLayer::kDefaultName)};
        Statics::Register("engine.SortingLayer", [] { Names().resize(1); });
        return n;
    }();
    return *names;
}

} // namespace

int SortingLayer::Add(std::string_view name) {
    if (name.empty()) throw std::invalid_argument("A sorting layer needs a name");
    // The lookup comes first so that names stay unique: with "Default" and "UI" present, adding
    // "UI" again returns 1 and the list does not grow.
    const int known = NameToID(name);
    if (known >= 0) return known;
    Names().emplace_back(name);
    return static_cast<int>(Names().size()) - 1;
}

int SortingLayer::NameToID(std::string_view name) {
    const std::vector<std::string>& names = Names();
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i] == name) return static_cast<int>(i);
    }
    return -1;
}

std::string SortingLayer::IDToName(int id) { return IsValid(id) ? Names()[static_cast<std::size_t>(id)] : ""; }

bool SortingLayer::IsValid(int id) { return id >= 0 && static_cast<std::size_t>(id) < Names().size(); }

int SortingLayer::GetLayerValueFromID(int id) { return IsValid(id) ? id : 0; }

int SortingLayer::LayerCount() { return static_cast<int>(Names().size()); }

} // namespace engine
