#pragma once
// JSON converters for the engine's small value types, written as objects of their component members:
// vectors {"x","y"[,"z"[,"w"]]}, quaternions {"x","y","z","w"}, colours {"r","g","b","a"}, rects
// {"x","y","width","height"} and bounds {"center":{...},"size":{...}}. Members missing from the text keep
// their values; unknown members are skipped.

#include "base/json/JsonConverter.h"
#include "base/json/JsonConverterCollection.h"
#include "engine/math/Bounds.h"
#include "engine/serialization/MathComponents.h"

#include <array>
#include <cstddef>
#include <string>
#include <type_traits>
#include <utility>

namespace engine {

// A converter for a type whose JSON form is one number member per component.
template <class T, class C, std::size_t N>
class ComponentsJsonConverter : public base::json::JsonConverterOf<T> {
public:
    using Components = std::array<std::pair<const char*, C T::*>, N>;
    ComponentsJsonConverter() : _components(MathComponents<T>::table.members) {}

    void WriteComponents(base::json::JsonWriter& writer, const T& value) const {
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
    void ReadComponents(base::json::JsonReader& reader, T& value) const {
        using base::json::JsonToken;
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
    void Write(base::json::JsonWriter& writer, const T& value, const base::json::JsonSerializer&) const override {
        WriteComponents(writer, value);
    }
    void Read(base::json::JsonReader& reader, T& value, const base::json::JsonSerializer&) const override {
        ReadComponents(reader, value);
    }

private:
    Components _components;
};

template <class T>
using MathJsonConverter = ComponentsJsonConverter<T, typename decltype(MathComponents<T>::table)::Component,
                                                  decltype(MathComponents<T>::table)::Count>;

// Distinct classes, so that add-if-absent-by-class tells them apart.
class Vector2JsonConverter : public MathJsonConverter<Vector2> {};
class Vector3JsonConverter : public MathJsonConverter<Vector3> {};
class Vector4JsonConverter : public MathJsonConverter<Vector4> {};
class Vector2IntJsonConverter : public MathJsonConverter<Vector2Int> {};
class Vector3IntJsonConverter : public MathJsonConverter<Vector3Int> {};
class QuaternionJsonConverter : public MathJsonConverter<Quaternion> {};
class ColorJsonConverter : public MathJsonConverter<Color> {};
class Color32JsonConverter : public MathJsonConverter<Color32> {};
class RectJsonConverter : public MathJsonConverter<Rect> {};

class BoundsJsonConverter : public base::json::JsonConverterOf<Bounds> {
protected:
    void Write(base::json::JsonWriter& writer, const Bounds& value, const base::json::JsonSerializer&) const override;
    void Read(base::json::JsonReader& reader, Bounds& value, const base::json::JsonSerializer&) const override;

private:
    Vector3JsonConverter _vector;
};

// Adds each converter above once (a class already in the list is not added again), in this order:
// Vector2, Vector3, Vector4, Vector2Int, Vector3Int, Quaternion, Color, Color32, Rect, Bounds.
void AddMathJsonConverters(base::json::JsonConverterCollection& converters);

} // namespace engine
