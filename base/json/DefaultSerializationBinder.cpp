/*
 * Translates between registered types and their module and full names, with the type catalogue as
 * the source in both directions. A lookup that finds nothing ends in a
 * JsonSerializationBinderException, so neither method returns without a result.
 */
#include "base/json/DefaultSerializationBinder.h"

#include "base/json/JsonSerializationBinderException.h"
#include "base/json/JsonTypeNames.h"
#include "base/runtime/TypeCatalogue.h"

namespace base::json {

using base::runtime::TypeCatalogue;
using base::runtime::TypeInfo;

void DefaultSerializationBinder::BindToName(std::type_index type, std::string& assemblyName,
                                            std::string& typeName) const {
    const TypeInfo* info = TypeCatalogue::Find(type);
    if (!info) {
        throw JsonSerializationBinderException("Type '" + TypeDisplayName(type) +
                                               "' is not registered in the type catalogue");
    }
    assemblyName = info->ModuleName();
    typeName = info->FullName();
}

std::type_index DefaultSerializationBinder::BindToType(std::string_view assemblyName, std::string_view typeName) const {
    const TypeInfo* info = TypeCatalogue::FindByFullName(typeName);
    if (!assemblyName.empty()) {
        bool moduleKnown = false;
        // This scan only tells an unknown module from an unknown type in a known module, so that
        // each gets its own message.
        for (const TypeInfo* entry : TypeCatalogue::All()) {
            if (entry->ModuleName() == assemblyName) {
                moduleKnown = true;
                break;
            }
        }
        if (!moduleKnown) {
            throw JsonSerializationBinderException("Could not load assembly '" + std::string(assemblyName) + "'.");
        }
        // The lookup by full name ignores the module, so a type of that name from another module
        // counts as not found here.
        if (info && info->ModuleName() != assemblyName) info = nullptr;
        if (!info) {
            throw JsonSerializationBinderException("Could not find type '" + std::string(typeName) + "' in assembly '" +
                                                   std::string(assemblyName) + "'.");
        }
    }
    if (!info) throw JsonSerializationBinderException("Could not find type '" + std::string(typeName) + "'.");
    return info->Type();
}

} // namespace base::json
