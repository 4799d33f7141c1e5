/*
 * Turns layer names into bits by looking them up in the Layers table, so a mask reflects the names
 * at the moment of the call.
 */
#include "engine/math/LayerMask.h"

#include "engine/math/Layers.h"

namespace engine {

namespace {

template <class Names>
std::int32_t MaskOf(const Names& names) {
    std::uint32_t mask = 0;
    for (const auto& name : names) {
        const int layer = Layers::Find(name);
        // Find gives -1 for an unknown or empty name, which must not reach the shift. "Default"
        // and "UI" set bits 0 and 5, giving 33.
        if (layer >= 0) mask |= 1u << layer;
    }
    return static_cast<std::int32_t>(mask);
}

} // namespace

std::int32_t LayerMask::GetMask(std::initializer_list<std::string_view> names) { return MaskOf(names); }

std::int32_t LayerMask::GetMask(const std::vector<std::string>& names) { return MaskOf(names); }

int LayerMask::NameToLayer(std::string_view name) { return Layers::Find(name); }

std::string LayerMask::LayerToName(int layer) { return Layers::Name(layer); }

} // namespace engine
