/*
 * Looks up an entry's attributes, its own or inherited, and its extension tables by key.
 */
#include "base/runtime/TypeInfo.h"

#include "base/runtime/TypeCatalogue.h"

namespace base::runtime {

bool TypeInfo::TryGetAttribute(std::string_view key, std::string& out, bool inherit) const {
    const TypeInfo* info = this;
    for (int depth = 0; info && depth <= 64; ++depth) {
        auto it = info->_attributes.find(key);
        if (it != info->_attributes.end()) {
            out = it->second;
            return true;
        }
        if (!inherit || info->_bases.empty()) return false;
        // Follows the first base alone at each level. Find takes the catalogue's lock, so the
        // caller must not hold it.
        info = TypeCatalogue::Find(info->_bases.front().type);
    }
    return false;
}

const void* TypeInfo::Extension(std::type_index key) const {
    auto it = _extensions.find(key);
    return it == _extensions.end() ? nullptr : it->second;
}

} // namespace base::runtime
