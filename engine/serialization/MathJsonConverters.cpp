/*
 * Converts bounds to and from a center and a full size, although the value holds half sizes, and
 * fills a converter list with the math converters. Both nested vectors go through the Vector3
 * converter, so they follow its rules for null, missing and unknown members.
 */
#include "engine/serialization/MathJsonConverters.h"

#include <memory>

namespace engine {

void BoundsJsonConverter::Write(base::json::JsonWriter& writer, const Bounds& value,
                                const base::json::JsonSerializer&) const {
    writer.WriteStartObject();
    writer.WritePropertyName("center");
    _vector.WriteComponents(writer, value.center);
    writer.WritePropertyName("size");
    _vector.WriteComponents(writer, value.extents * 2.0f);
    writer.WriteEndObject();
}

void BoundsJsonConverter::Read(base::json::JsonReader& reader, Bounds& value, const base::json::JsonSerializer&) const {
    using base::json::JsonToken;
    // A null leaves the bounds as they were.
    if (reader.TokenType() == JsonToken::Null) return;
    if (reader.TokenType() != JsonToken::StartObject) reader.FailSerialization("A JSON object is required");
    // Each turn starts on a property name and has to end on the last token of its value; the
    // closing brace then ends the loop.
    while (reader.Read() && reader.TokenType() == JsonToken::PropertyName) {
        const std::string& name = reader.StringValue();
        reader.Read();
        if (name == "center") {
            _vector.ReadComponents(reader, value.center);
        } else if (name == "size") {
            // Starts from the current size so that components absent from the text survive:
            // extents (1, 2, 3) and {"y": 10} give size (2, 10, 6), then extents (1, 5, 3).
            Vector3 size = value.extents * 2.0f;
            _vector.ReadComponents(reader, size);
            value.extents = size * 0.5f;
        } else {
            reader.Skip();
        }
    }
}

void AddMathJsonConverters(base::json::JsonConverterCollection& converters) {
    converters.AddIfAbsent(std::make_shared<Vector2JsonConverter>());
    converters.AddIfAbsent(std::make_shared<Vector3JsonConverter>());
    converters.AddIfAbsent(std::make_shared<Vector4JsonConverter>());
    converters.AddIfAbsent(std::make_shared<Vector2IntJsonConverter>());
    converters.AddIfAbsent(std::make_shared<Vector3IntJsonConverter>());
    converters.AddIfAbsent(std::make_shared<QuaternionJsonConverter>());
    converters.AddIfAbsent(std::make_shared<ColorJsonConverter>());
    converters.AddIfAbsent(std::make_shared<Color32JsonConverter>());
    converters.AddIfAbsent(std::make_shared<RectJsonConverter>());
    converters.AddIfAbsent(std::make_shared<BoundsJsonConverter>());
}

} // namespace engine
