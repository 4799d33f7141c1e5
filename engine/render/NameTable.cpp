/*
 * Uses a name's index in _names as its id; slot 0 holds the empty string, so real ids start at 1.
 */
#include "engine/render/NameTable.h"

namespace engine {

int NameTable::Id(std::string_view name) {
    if (auto it = _ids.find(name); it != _ids.end()) return it->second;
    // Taken before the append, when the size is still the new name's index.
    const int id = static_cast<int>(_names.size());
    _names.emplace_back(name);
    _ids.emplace(std::string(name), id);
    return id;
}

int NameTable::Find(std::string_view name) const {
    auto it = _ids.find(name);
    return it == _ids.end() ? 0 : it->second;
}

const std::string& NameTable::Name(int id) const {
    if (id <= 0 || static_cast<std::size_t>(id) >= _names.size()) return _names[0];
    return _names[static_cast<std::size_t>(id)];
}

} // namespace engine
