/*
 * Carries a JSON value through a load and a save as plain text, so that its owner need not know
 * the value's shape.
 */
#include "persistence/savedata/KeptJson.h"

#include "persistence/storage/AJsonFileStorage.h"

#include "core/data/JsonUtils.h"

#include "platform/json/JsonConverter.h"
#include "platform/json/JsonReader.h"
#include "platform/json/JsonToken.h"
#include "platform/json/JsonWriter.h"

#include <memory>

namespace quarnis {
namespace {

using platform::json::JsonReader;
using platform::json::JsonWriter;

class KeptJsonConverter : public platform::json::JsonConverterOf<KeptJson> {
protected:
    void Write(JsonWriter& writer, const KeptJson& value, const platform::json::JsonSerializer&) const override {
        // Empty text would leave the member without a value and break the document, so it goes out
        // as null.
        if (value.Json.empty()) {
            writer.WriteNull();
            return;
        }
        writer.WriteRawValue(value.Json);
    }
    void Read(JsonReader& reader, KeptJson& value, const platform::json::JsonSerializer&) const override {
        // Cleared first, so that nothing of an earlier value stays in front of the copied one.
        value.Json.clear();
        JsonWriter writer(value.Json);
        Vanto::Utils::JsonUtils::CopyValue(reader, writer);
    }
};

} // namespace

// Has to run before a save object with a KeptJson member is read or written.
void KeptJson::RegisterConverter() {
    AJsonFileStorage::AddConverterIfNotAvailable(std::make_shared<KeptJsonConverter>());
}

} // namespace quarnis
