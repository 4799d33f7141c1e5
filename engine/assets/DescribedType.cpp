/*
 * Finds the engine's table for a type by resolving a type index or name to its catalogue entry and
 * returning the DescribedType extension stored there.
 */
#include "engine/assets/DescribedType.h"

#include "base/runtime/TypeCatalogue.h"

namespace engine {

namespace detail {
// Defined beside the engine's own registrations; calling it keeps them linked.
void EnsureEngineTypes();
} // namespace detail

using base::runtime::TypeCatalogue;
using base::runtime::TypeInfo;

const DescribedType* DescribedType::Find(const TypeInfo& info) {
    detail::EnsureEngineTypes();
    return static_cast<const DescribedType*>(info.Extension(typeid(DescribedType)));
}

const DescribedType* DescribedType::Find(std::type_index type) {
    const TypeInfo* info = TypeCatalogue::Find(type);
    return info ? Find(*info) : nullptr;
}

const DescribedType* DescribedType::FindByName(std::string_view name, const TypeInfo** infoOut) {
    detail::EnsureEngineTypes();
    const TypeInfo* info = TypeCatalogue::FindByFullName(name);
    if (!info) info = TypeCatalogue::FindByName(name);
    // Filled in even when the result is null, so a caller can tell an unknown name from a type
    // registered without the table.
    if (infoOut) *infoOut = info;
    return info ? Find(*info) : nullptr;
}

std::string WrittenTypeName(const TypeInfo& info) {
    // Compares addresses: the short name is used only if looking it up leads back to this very
    // entry.
    return TypeCatalogue::FindByName(info.Name()) == &info ? info.Name() : info.FullName();
}

} // namespace engine
