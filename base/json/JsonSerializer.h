#pragma once
// The JSON serializer: settings plus typed entry points. Roots are written without a declared type (so
// never with "$type"); reading a root creates or populates it like a member.
//
//     JsonSerializer serializer;
//     serializer.Settings().TypeNames = TypeNameHandling::Auto;
//     std::string text = serializer.Serialize(save);
//     auto copy = serializer.Deserialize<SaveData>(text);
//     serializer.Populate(text, existing);
//
// A serializer is not locked: callers that share one between threads hold their own lock.

#include "base/json/JsonReadContext.h"
#include "base/json/JsonReader.h"
#include "base/json/JsonSerializerSettings.h"
#include "base/json/JsonWriteContext.h"
#include "base/json/JsonWriter.h"
#include "base/runtime/TypeInfo.h"

#include <memory>
#include <string>
#include <string_view>

namespace base::json {

class JsonSerializer {
public:
    JsonSerializer() = default;
    explicit JsonSerializer(JsonSerializerSettings settings) : _settings(std::move(settings)) {}

    JsonSerializerSettings& Settings() { return _settings; }
    const JsonSerializerSettings& Settings() const { return _settings; }
    JsonConverterCollection& Converters() { return _settings.Converters; }
    const JsonConverterCollection& Converters() const { return _settings.Converters; }

    template <class T>
    std::string Serialize(const T& value) const {
        return Serialize(value, _settings.Format);
    }
    template <class T>
    std::string Serialize(const T& value, Formatting formatting) const {
        std::string out;
        out.reserve(256);
        JsonWriter writer(out, formatting);
        Serialize(writer, value);
        return out;
    }
    template <class T>
    void Serialize(JsonWriter& writer, const T& value) const {
        JsonWriteContext context(writer, *this, _settings);
        if constexpr (IsSharedPtr<T>::value || IsUniquePtr<T>::value) {
            // No declared type: a root behind a pointer is written as its run-time type without "$type".
            using U = typename T::element_type;
            if (!value) {
                writer.WriteNull();
                return;
            }
            if constexpr (std::is_polymorphic_v<U>) {
                std::type_index runtimeType = typeid(*value);
                if (runtimeType != typeid(U)) {
                    const JsonTypeHooks* hooks = FindJsonTypeHooks(runtimeType);
                    if (!hooks) {
                        throw JsonSerializationException("Type '" + TypeDisplayName(runtimeType) +
                                                         "' has no JSON description in the type catalogue");
                    }
                    hooks->write(context, dynamic_cast<const void*>(value.get()), nullptr);
                    return;
                }
            }
            WriteRoot(context, *value);
        } else {
            WriteRoot(context, value);
        }
    }

    // Empty or blank text gives a default value (a null pointer).
    template <class T>
    T Deserialize(std::string_view text) const {
        T value{};
        Populate(text, value);
        return value;
    }
    // Reads the text into an existing value (see JsonReadContext for what is kept and replaced).
    template <class T>
    void Populate(std::string_view text, T& target) const {
        if (IsBlank(text)) return;
        JsonReader reader(text, _settings.MaxDepth);
        Populate(reader, target);
    }
    template <class T>
    void Populate(JsonReader& reader, T& target) const {
        JsonReadContext context(reader, *this, _settings);
        if (reader.TokenType() == JsonToken::None && !reader.Read()) return;
        context.ReadValue(target);
    }

    // An object of a catalogue type known only at run time (its hooks registered for JSON); null for
    // blank text or JSON null.
    std::shared_ptr<void> Deserialize(std::string_view text, const base::runtime::TypeInfo& type) const;

private:
    template <class T>
    static void WriteRoot(JsonWriteContext& context, const T& value) {
        context.WriteValue(value);
    }
    static bool IsBlank(std::string_view text);

    JsonSerializerSettings _settings;
};

} // namespace base::json
