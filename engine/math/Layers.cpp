/*
 * Keeps the layer names in one process-wide table, filled with the built-in names on first use,
 * and registers a reset of it with Statics during static initialisation.
 */
#include "engine/math/Layers.h"

#include "engine/core/Statics.h"

#include <stdexcept>

namespace engine {

namespace {

std::array<std::string, Layers::Count> BuiltinNames() {
    std::array<std::string, Layers::Count> names;
    names[0] = "Default";
    names[1] = "TransparentFX";
    names[2] = "Ignore Raycast";
    names[4] = "Water";
    names[5] = "UI";
    return names;
}

[[maybe_unused]] const bool registered = [] {
    Statics::Register("engine.Layers", [] { Layers::Reset(); });
    return true;
}();

} // namespace

// A function-local static exists as soon as someone asks for it, even during another file's static
// initialisation.
std::array<std::string, Layers::Count>& Layers::Table() {
    static std::array<std::string, Count> table = BuiltinNames();
    return table;
}

// The reference points into the table, so a later SetName or Reset changes the text behind it.
const std::string& Layers::Name(int layer) {
    static const std::string empty;
    if (layer < 0 || layer >= Count) return empty;
    return Table()[static_cast<std::size_t>(layer)];
}

void Layers::SetName(int layer, std::string_view name) {
    if (layer < 0 || layer >= Count) throw std::out_of_range("layer must be between 0 and 31");
    Table()[static_cast<std::size_t>(layer)] = std::string(name);
}

int Layers::Find(std::string_view name) {
    // Unnamed slots hold empty strings, so without this check an empty name would match the first
    // of them, layer 3 in the built-in table.
    if (name.empty()) return -1;
    const auto& table = Table();
    for (int i = 0; i < Count; ++i) {
        if (table[static_cast<std::size_t>(i)] == name) return i;
    }
    return -1;
}

void Layers::Reset() { Table() = BuiltinNames(); }

} // namespace engine
