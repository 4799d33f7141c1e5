/*
 * Builds the stored text of a type reference and resolves it back to a catalogue entry after
 * loading.
 */
#include "core/data/UType.h"

#include <functional>
#include <typeindex>

namespace quarnis::Vanto::DataStructures {

using base::runtime::TypeCatalogue;
using base::runtime::TypeInfo;

std::string UType::GetClassRef(const TypeInfo* type) {
    if (!type) return {};
    return type->FullName() + ", " + type->ModuleName();
}

std::string UType::ToString() const {
    if (!_type || _type->FullName().empty()) return "(None)";
    return _type->FullName();
}

// Standard type hashes are only stable within one run of the program, so this value must not be
// saved.
std::int32_t UType::GetHashCode() const {
    return _type ? static_cast<std::int32_t>(std::hash<std::type_index>{}(_type->Type())) : 0;
}

// Splits at the first comma: "A.B, Mod, Version=1" gives "A.B" and "Mod". Without a module, the
// full name alone decides. When nothing matches, _ClassRef keeps its text, so saving again does
// not lose the reference.
void UType::OnAfterDeserialize() {
    _type = nullptr;
    if (_ClassRef.empty()) return;
    std::string_view text = _ClassRef;
    std::string_view fullName = text, moduleName;
    if (std::size_t comma = text.find(','); comma != std::string_view::npos) {
        fullName = text.substr(0, comma);
        moduleName = text.substr(comma + 1);
        while (!moduleName.empty() && moduleName.front() == ' ') moduleName.remove_prefix(1);
        // "Module, Version=..., Culture=...": the simple name is the first part.
        if (std::size_t next = moduleName.find(','); next != std::string_view::npos)
            moduleName = moduleName.substr(0, next);
    }
    const TypeInfo* info = TypeCatalogue::FindByFullName(fullName);
    if (info && (moduleName.empty() || info->ModuleName() == moduleName)) _type = info;
}

} // namespace quarnis::Vanto::DataStructures
