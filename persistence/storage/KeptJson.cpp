#include "persistence/storage/KeptJson.h"

#include "persistence/storage/AJsonFileStorage.h"

#include "core/data/JsonUtils.h"

#include "base/json/JsonConverter.h"
#include "base/json/JsonReader.h"
#include "base/json/JsonToken.h"
#include "base/json/JsonWriter.h"

#include <memory>

namespace quarnis {
namespace {

using base::json::JsonReader;
using base::json::JsonWriter;

class KeptJsonConverter : public base::json::JsonConverterOf<KeptJson> {
protected:
    void Write(JsonWriter& writer, const KeptJson& value, const base::json::JsonSerializer&) const override {
        if (value.Json.empty()) {
            writer.WriteNull();
            return;
        }
        writer.WriteRawValue(value.Json);
    }
    void Read(JsonReader& reader, KeptJson& value, const base::json::JsonSerializer&) const override {
        value.Json.clear();
        JsonWriter writer(value.Json);
        Vanto::Utils::JsonUtils::CopyValue(reader, writer);
    }
};

} // namespace

void KeptJson::RegisterConverter() {
    AJsonFileStorage::AddConverterIfNotAvailable(std::make_shared<KeptJsonConverter>());
}

} // namespace quarnis
