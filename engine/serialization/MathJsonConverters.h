#pragma once
// JSON converters for the engine's small value types, written as objects of their component members:
// vectors {"x","y"[,"z"[,"w"]]}, quaternions {"x","y","z","w"}, colours {"r","g","b","a"}, rects
// {"x","y","width","height"} and bounds {"center":{...},"size":{...}}. Members missing from the text keep
// their values; unknown members are skipped.

#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Color32.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector3Int.h"
#include "engine/math/Vector4.h"
#include "platform/json/JsonConverter.h"
#include "platform/json/JsonConverterCollection.h"

#include <array>
#include <cstddef>
#include <string>
#include <type_traits>
#include <utility>

namespace engine {

// A converter for a type whose JSON form is one number member per component.
template <class T, class C, std::size_t N>
class ComponentsJsonConverter : public platform::json::JsonConverterOf<T> {
public:
    using Components = std::array<std::pair<const char*, C T::*>, N>;
    explicit ComponentsJsonConverter(Components components) : _components(components) {}

    void WriteComponents(platform::json::JsonWriter& writer, const T& value) const {
        writer.WriteStartObject();
        for (const auto& [name, member] : _components) {
            writer.WritePropertyName(name);
            if constexpr (std::is_floating_point_v<C>) {
                writer.WriteValue(value.*member);
            } else {
                writer.WriteValue(static_cast<std::int64_t>(value.*member));
            }
        }
        writer.WriteEndObject();
    }
    void ReadComponents(platform::json::JsonReader& reader, T& value) const {
        using platform::json::JsonToken;
        if (reader.TokenType() == JsonToken::Null) return;
        if (reader.TokenType() != JsonToken::StartObject) reader.FailSerialization("A JSON object is required");
        while (reader.Read() && reader.TokenType() == JsonToken::PropertyName) {
            const std::string& name = reader.StringValue();
            reader.Read();
            C T::*target = nullptr;
            for (const auto& [component, member] : _components) {
                if (name == component) target = member;
            }
            if (!target) {
                reader.Skip();
            } else if constexpr (std::is_floating_point_v<C>) {
                value.*target = static_cast<C>(reader.DoubleValue());
            } else {
                value.*target = static_cast<C>(reader.Int64Value());
            }
        }
    }

protected:
    void Write(platform::json::JsonWriter& writer, const T& value, const platform::json::JsonSerializer&) const override {
        WriteComponents(writer, value);
    }
    void Read(platform::json::JsonReader& reader, T& value, const platform::json::JsonSerializer&) const override {
        ReadComponents(reader, value);
    }

private:
    Components _components;
};

class Vector2JsonConverter : public ComponentsJsonConverter<Vector2, float, 2> {
public:
    Vector2JsonConverter() : ComponentsJsonConverter({{{"x", &Vector2::x}, {"y", &Vector2::y}}}) {}
};
class Vector3JsonConverter : public ComponentsJsonConverter<Vector3, float, 3> {
public:
    Vector3JsonConverter() : ComponentsJsonConverter({{{"x", &Vector3::x}, {"y", &Vector3::y}, {"z", &Vector3::z}}}) {}
};
class Vector4JsonConverter : public ComponentsJsonConverter<Vector4, float, 4> {
public:
    Vector4JsonConverter()
        : ComponentsJsonConverter({{{"x", &Vector4::x}, {"y", &Vector4::y}, {"z", &Vector4::z}, {"w", &Vector4::w}}}) {}
};
class Vector2IntJsonConverter : public ComponentsJsonConverter<Vector2Int, int, 2> {
public:
    Vector2IntJsonConverter() : ComponentsJsonConverter({{{"x", &Vector2Int::x}, {"y", &Vector2Int::y}}}) {}
};
class Vector3IntJsonConverter : public ComponentsJsonConverter<Vector3Int, int, 3> {
public:
    Vector3IntJsonConverter()
        : ComponentsJsonConverter({{{"x", &Vector3Int::x}, {"y", &Vector3Int::y}, {"z", &Vector3Int::z}}}) {}
};
class QuaternionJsonConverter : public ComponentsJsonConverter<Quaternion, float, 4> {
public:
    QuaternionJsonConverter()
        : ComponentsJsonConverter(
              {{{"x", &Quaternion::x}, {"y", &Quaternion::y}, {"z", &Quaternion::z}, {"w", &Quaternion::w}}}) {}
};
class ColorJsonConverter : public ComponentsJsonConverter<Color, float, 4> {
public:
    ColorJsonConverter()
        : ComponentsJsonConverter({{{"r", &Color::r}, {"g", &Color::g}, {"b", &Color::b}, {"a", &Color::a}}}) {}
};
class Color32JsonConverter : public ComponentsJsonConverter<Color32, std::uint8_t, 4> {
public:
    Color32JsonConverter()
        : ComponentsJsonConverter({{{"r", &Color32::r}, {"g", &Color32::g}, {"b", &Color32::b}, {"a", &Color32::a}}}) {}
};
class RectJsonConverter : public ComponentsJsonConverter<Rect, float, 4> {
public:
    RectJsonConverter()
        : ComponentsJsonConverter(
              {{{"x", &Rect::x}, {"y", &Rect::y}, {"width", &Rect::width}, {"height", &Rect::height}}}) {}
};

class BoundsJsonConverter : public platform::json::JsonConverterOf<Bounds> {
protected:
    void Write(platform::json::JsonWriter& writer, const Bounds& value, const platform::json::JsonSerializer&) const override;
    void Read(platform::json::JsonReader& reader, Bounds& value, const platform::json::JsonSerializer&) const override;

private:
    Vector3JsonConverter _vector;
};

// Adds each converter above once (a class already in the list is not added again), in this order:
// Vector2, Vector3, Vector4, Vector2Int, Vector3Int, Quaternion, Color, Color32, Rect, Bounds.
void AddMathJsonConverters(platform::json::JsonConverterCollection& converters);

} // namespace engine
