#include "persistence/savedata/KeptJson.h"

#include "persistence/storage/AJsonFileStorage.h"

#include "platform/json/JsonConverter.h"
#include "platform/json/JsonReader.h"
#include "platform/json/JsonToken.h"
#include "platform/json/JsonWriter.h"

#include <memory>

namespace quarnis {
namespace {

using platform::json::JsonReader;
using platform::json::JsonToken;
using platform::json::JsonWriter;

// Copies the value the reader stands on, leaving the reader on its last token.
void CopyValue(JsonReader& reader, JsonWriter& writer) {
    switch (reader.TokenType()) {
    case JsonToken::StartObject:
        writer.WriteStartObject();
        while (reader.Read() && reader.TokenType() != JsonToken::EndObject) {
            writer.WritePropertyName(reader.StringValue());
            reader.Read();
            CopyValue(reader, writer);
        }
        writer.WriteEndObject();
        return;
    case JsonToken::StartArray:
        writer.WriteStartArray();
        while (reader.Read() && reader.TokenType() != JsonToken::EndArray) CopyValue(reader, writer);
        writer.WriteEndArray();
        return;
    case JsonToken::String: writer.WriteValue(reader.StringValue()); return;
    case JsonToken::Integer: writer.WriteValue(reader.Int64Value()); return;
    case JsonToken::Float: writer.WriteValue(reader.DoubleValue()); return;
    case JsonToken::Boolean: writer.WriteValue(reader.BoolValue()); return;
    case JsonToken::Null: writer.WriteNull(); return;
    default: reader.FailSerialization("Unexpected token in a kept JSON value");
    }
}

class KeptJsonConverter : public platform::json::JsonConverterOf<KeptJson> {
protected:
    void Write(JsonWriter& writer, const KeptJson& value, const platform::json::JsonSerializer&) const override {
        if (value.Json.empty()) {
            writer.WriteNull();
            return;
        }
        writer.WriteRawValue(value.Json);
    }
    void Read(JsonReader& reader, KeptJson& value, const platform::json::JsonSerializer&) const override {
        value.Json.clear();
        JsonWriter writer(value.Json);
        CopyValue(reader, writer);
    }
};

} // namespace

void KeptJson::RegisterConverter() {
    AJsonFileStorage::AddConverterIfNotAvailable(std::make_shared<KeptJsonConverter>());
}

} // namespace quarnis
