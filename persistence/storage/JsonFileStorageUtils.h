#pragma once
// JSON text of any value through the shared serializer (SharedJsonSerializer.h), under its lock: for
// saves, backups, remote values and analytics parameters.
//
// In the missing-member warning mode a member the type does not have makes a read give nothing
// (Deserialize: a default value; TryDeserialize: false); every other failure is thrown.

#include "persistence/storage/SharedJsonSerializer.h"

#include "base/json/JsonException.h"
#include "base/json/JsonSerializer.h"
#include "base/json/JsonWriter.h"
#include "base/runtime/TypeInfo.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace quarnis {

class AssetDictionary;

class JsonFileStorageUtils {
public:
    static base::json::JsonSerializer& GetJsonSerializer() { return SharedJsonSerializer::Serializer(); }

    template <class T>
    static std::string Serialize(const T& target, bool indented = false) {
        return Serialize(target, nullptr, indented);
    }
    // With the asset converter's dictionary swapped for the call.
    template <class T>
    static std::string Serialize(const T& target, const std::shared_ptr<AssetDictionary>& customDictionary,
                                 bool indented = false) {
        const SharedJsonSerializer::Use use(customDictionary);
        return use.Serializer().Serialize(target,
                                          indented ? base::json::Formatting::Indented : base::json::Formatting::None);
    }

    template <class T>
    static T Deserialize(std::string_view data) {
        T result{};
        TryDeserialize(data, result);
        return result;
    }
    // An object of a catalogue type known at run time; none for blank text or JSON null.
    static std::shared_ptr<void> Deserialize(std::string_view data, const base::runtime::TypeInfo& type);

    // Reads the text into a fresh value; false (and a default value) only for a missing member in the
    // warning mode.
    template <class T>
    static bool TryDeserialize(std::string_view data, T& result,
                               const std::shared_ptr<AssetDictionary>& customDictionary = nullptr) {
        const SharedJsonSerializer::Use use(customDictionary);
        try {
            result = use.Serializer().template Deserialize<T>(data);
            return true;
        } catch (const base::json::JsonException& error) {
            if (!IsMissingMemberWarning(error)) throw;
            result = T{};
            return false;
        }
    }

    // The value of the first property of that name, at any depth, whose value is a JSON string; none
    // when there is none, or when the text is malformed before one.
    static std::optional<std::string> PreloadStringValue(std::string_view data, std::string_view propertyName);

private:
    static bool IsMissingMemberWarning(const base::json::JsonException& error);
};

} // namespace quarnis
