#include "persistence/storage/JsonFileStorageUtils.h"

#include "platform/json/JsonTokenWalk.h"

#include <string_view>

namespace quarnis {

std::shared_ptr<void> JsonFileStorageUtils::Deserialize(std::string_view data,
                                                        const platform::runtime::TypeInfo& type) {
    const SharedJsonSerializer::Use use;
    try {
        return use.Serializer().Deserialize(data, type);
    } catch (const platform::json::JsonException& error) {
        if (!IsMissingMemberWarning(error)) throw;
        return nullptr;
    }
}

std::optional<std::string> JsonFileStorageUtils::PreloadStringValue(std::string_view data,
                                                                    std::string_view propertyName) {
    try {
        return platform::json::PreloadStringValue(data, propertyName);
    } catch (const platform::json::JsonException&) {
        return std::nullopt;
    }
}

bool JsonFileStorageUtils::IsMissingMemberWarning(const platform::json::JsonException& error) {
    return SharedJsonSerializer::WarnAboutMissingMember() &&
           std::string_view(error.what()).starts_with("Could not find member");
}

} // namespace quarnis
