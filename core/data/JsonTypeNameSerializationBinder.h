#pragma once
// The type binder of the save serializer: types with a JSON type name are written as that short name
// alone (no module part) and read back from it; other types fall back to the library's default naming
// (full name and module). It is closed: every answer is a type registered in the type catalogue, so
// text from outside (remote configuration, cloud data) can never construct anything else.

#include "base/json/DefaultSerializationBinder.h"

#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace quarnis::Vanto::Serialization {

class JsonTypeNameSerializationBinder : public base::json::DefaultSerializationBinder {
public:
    // Registers every catalogue type that carries a JSON type name, own or inherited, in registration
    // order: for reading, the type registered last under a name wins.
    JsonTypeNameSerializationBinder();

    // Both directions; overwrites earlier entries.
    void RegisterType(std::type_index type, std::string name);
    // Reading only: an additional (older) name; the type keeps writing its registered name. Binding to
    // none makes the name read as unregistered.
    void BindNameToTypeOnly(std::string name, std::optional<std::type_index> type);

    void BindToName(std::type_index type, std::string& assemblyName, std::string& typeName) const override;
    // A registered name (whatever the assembly name), else the default naming; a failure is raised as
    // JsonSerializationBinderException carrying the underlying failure's message and the failure itself.
    std::type_index BindToType(std::string_view assemblyName, std::string_view typeName) const override;
    // The type registered under the name, or none; no fallback.
    std::optional<std::type_index> BindToType(std::string_view typeName) const;

    static bool Contains(const std::vector<std::string>& assemblyNames, std::string_view item);

private:
    struct TextHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };
    std::unordered_map<std::string, std::optional<std::type_index>, TextHash, std::equal_to<>> _nameToType;
    std::unordered_map<std::type_index, std::string> _typeToName;
};

} // namespace quarnis::Vanto::Serialization
