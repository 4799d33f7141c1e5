#include "persistence/storage/RestrictedJson.h"

#include "persistence/storage/RestrictedTypeBinder.h"

#include "core/data/JsonSerializationBinderException.h"

#include "base/json/JsonTypeNames.h"

#include <mutex>
#include <string>

namespace quarnis {

void RestrictedTypeBinder::BindToName(std::type_index type, std::string& assemblyName, std::string& typeName) const {
    _inner->BindToName(type, assemblyName, typeName);
}

std::type_index RestrictedTypeBinder::BindToType(std::string_view assemblyName, std::string_view typeName) const {
    const std::type_index type = _inner->BindToType(assemblyName, typeName);
    if (!_allowed.Allows(type)) {
        throw Vanto::Serialization::JsonSerializationBinderException("Type '" + base::json::TypeDisplayName(type) +
                                                                     "' named by '" + std::string(typeName) +
                                                                     "' is not allowed here");
    }
    return type;
}

std::unique_ptr<base::json::JsonSerializer> RestrictedJson::MakeSerializer(const TypeAllowList& allowed) {
    const std::lock_guard lock(SharedJsonSerializer::Lock());
    base::json::JsonSerializerSettings settings = SharedJsonSerializer::Serializer().Settings();
    settings.Binder = std::make_shared<RestrictedTypeBinder>(settings.Binder, allowed);
    settings.Error = nullptr;
    return std::make_unique<base::json::JsonSerializer>(std::move(settings));
}

} // namespace quarnis
