/*
 * Translates between types and their JSON names through two maps, which the constructor fills from
 * the type catalogue. RegisterType and BindNameToTypeOnly adjust them afterwards, later entries
 * replacing earlier ones. Writing consults the type map and reading the name map; a miss in either
 * goes on to the library's default binder.
 */
#include "core/data/JsonTypeNameSerializationBinder.h"

#include "core/data/JsonSerializationBinderException.h"
#include "core/data/JsonTypeNameAttribute.h"

#include "base/json/JsonTypeNames.h"
#include "base/runtime/TypeCatalogue.h"

#include <algorithm>
#include <exception>

namespace quarnis::Vanto::Serialization {

using base::runtime::TypeCatalogue;
using base::runtime::TypeInfo;

JsonTypeNameSerializationBinder::JsonTypeNameSerializationBinder() {
    // The catalogue is the static table of the program's types, so the scan needs no module filter.
    for (const TypeInfo* info : TypeCatalogue::All()) {
        if (std::optional<JsonTypeNameAttribute> attribute = JsonTypeNameAttribute::Of(*info)) {
            // An inherited name is shared: base and derived type both write it, but reading it
            // gives whichever was registered last.
            RegisterType(info->Type(), attribute->TypeName());
        }
    }
}

// Giving a type a second name leaves its first one in the name map, so text stored under the old
// name still reads.
void JsonTypeNameSerializationBinder::RegisterType(std::type_index type, std::string name) {
    _typeToName.insert_or_assign(type, name);
    _nameToType.insert_or_assign(std::move(name), type);
}

// An empty type is stored as an entry rather than erased; the one-argument BindToType then returns
// none, just as for an unknown name.
void JsonTypeNameSerializationBinder::BindNameToTypeOnly(std::string name, std::optional<std::type_index> type) {
    _nameToType.insert_or_assign(std::move(name), type);
}

void JsonTypeNameSerializationBinder::BindToName(std::type_index type, std::string& assemblyName,
                                                 std::string& typeName) const {
    auto it = _typeToName.find(type);
    if (it == _typeToName.end()) {
        DefaultSerializationBinder::BindToName(type, assemblyName, typeName);
        return;
    }
    assemblyName.clear();
    typeName = it->second;
}

std::type_index JsonTypeNameSerializationBinder::BindToType(std::string_view assemblyName,
                                                            std::string_view typeName) const {
    if (std::optional<std::type_index> registered = BindToType(typeName)) {
        // Registration accepts any type, so membership in the catalogue is checked here, before
        // the type is handed out.
        if (!TypeCatalogue::Find(*registered)) {
            throw JsonSerializationBinderException("Type '" + base::json::TypeDisplayName(*registered) +
                                                   "' bound to the name '" + std::string(typeName) +
                                                   "' is not registered in the type catalogue");
        }
        return *registered;
    }
    try {
        return DefaultSerializationBinder::BindToType(assemblyName, typeName);
    } catch (const std::exception& e) {
        throw JsonSerializationBinderException(e.what(), std::current_exception());
    }
}

std::optional<std::type_index> JsonTypeNameSerializationBinder::BindToType(std::string_view typeName) const {
    auto it = _nameToType.find(typeName);
    return it == _nameToType.end() ? std::nullopt : it->second;
}

bool JsonTypeNameSerializationBinder::Contains(const std::vector<std::string>& assemblyNames, std::string_view item) {
    return std::find(assemblyNames.begin(), assemblyNames.end(), item) != assemblyNames.end();
}

} // namespace quarnis::Vanto::Serialization
