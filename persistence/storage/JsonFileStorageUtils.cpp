#include "persistence/storage/JsonFileStorageUtils.h"

#include "base/json/JsonTokenWalk.h"

#include <string_view>

namespace quarnis {

std::shared_ptr<void> JsonFileStorageUtils::Deserialize(std::string_view data, const base::runtime::TypeInfo& type) {
    const SharedJsonSerializer::Use use;
    try {
        return use.Serializer().Deserialize(data, type);
    } catch (const base::json::JsonException& error) {
        if (!IsMissingMemberWarning(error)) throw;
        return nullptr;
    }
}

std::optional<std::string> JsonFileStorageUtils::PreloadStringValue(std::string_view data,
                                                                    std::string_view propertyName) {
    try {
        return base::json::PreloadStringValue(data, propertyName);
    } catch (const base::json::JsonException&) {
        return std::nullopt;
    }
}

bool JsonFileStorageUtils::IsMissingMemberWarning(const base::json::JsonException& error) {
    return SharedJsonSerializer::WarnAboutMissingMember() &&
           std::string_view(error.what()).starts_with("Could not find member");
}

} // namespace quarnis
