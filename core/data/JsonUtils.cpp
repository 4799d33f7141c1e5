/*
 * Re-emits JSON by feeding the reader's tokens to a writer, one value at a time. CopyValue calls
 * itself for nested values and leaves the reader on each value's last token, so the caller's next
 * Read reaches the following member or element. Recursion is as deep as the nesting.
 */
#include "core/data/JsonUtils.h"

#include "base/json/JsonReader.h"
#include "base/json/JsonWriter.h"

namespace quarnis::Vanto::Utils {

using base::json::JsonReader;
using base::json::JsonToken;
using base::json::JsonWriter;

void JsonUtils::CopyValue(JsonReader& reader, JsonWriter& writer) {
    switch (reader.TokenType()) {
    case JsonToken::StartObject:
        writer.WriteStartObject();
        while (reader.Read() && reader.TokenType() == JsonToken::PropertyName) {
            writer.WritePropertyName(reader.StringValue());
            // Steps from the property name to the first token of its value, where CopyValue
            // expects to start.
            reader.Read();
            CopyValue(reader, writer);
        }
        writer.WriteEndObject();
        break;
    case JsonToken::StartArray:
        writer.WriteStartArray();
        while (reader.Read() && reader.TokenType() != JsonToken::EndArray) CopyValue(reader, writer);
        writer.WriteEndArray();
        break;
    case JsonToken::String: writer.WriteValue(std::string_view(reader.StringValue())); break;
    case JsonToken::Integer:
        // The sign picks the accessor: -5 goes through the signed one, while 18446744073709551615
        // fits only the unsigned one.
        if (reader.ValueAsText().front() == '-') {
            writer.WriteValue(reader.Int64Value());
        } else {
            writer.WriteValue(reader.UInt64Value());
        }
        break;
    case JsonToken::Float: writer.WriteValue(reader.DoubleValue()); break;
    case JsonToken::Boolean: writer.WriteValue(reader.BoolValue()); break;
    case JsonToken::Null: writer.WriteNull(); break;
    default: reader.FailSerialization("Unexpected token");
    }
}

std::string JsonUtils::PrettifyJsonString(std::string_view json) {
    try {
        JsonReader reader(json);
        if (!reader.Read()) return std::string(json);
        std::string out;
        JsonWriter writer(out, base::json::Formatting::Indented);
        CopyValue(reader, writer);
        // A further token means trailing content: for "1 2" the copy of 1 is discarded and the
        // input returned.
        if (reader.Read()) return std::string(json); // more than one value
        return out;
    } catch (...) {
        return std::string(json);
    }
}

} // namespace quarnis::Vanto::Utils
