#pragma once
// A converter takes over reading and writing of the types it accepts. The serializer asks converters
// about record types and pointer targets (not about numbers, strings, enums or containers): by the
// declared type when reading, by the run-time type when writing. A converter's ReadJson starts on the
// value's first token (a null token included) and must leave the reader on the value's last token.

#include "base/json/JsonReader.h"
#include "base/json/JsonValueRef.h"
#include "base/json/JsonWriter.h"

#include <memory>
#include <typeindex>

namespace base::json {

class JsonSerializer;

class JsonConverter {
public:
    virtual ~JsonConverter() = default;
    virtual bool CanConvert(std::type_index type) const = 0;
    virtual bool CanRead() const { return true; }
    virtual bool CanWrite() const { return true; }
    virtual void WriteJson(JsonWriter& writer, const JsonValueRef& value, const JsonSerializer& serializer) const = 0;
    virtual void ReadJson(JsonReader& reader, const JsonValueRef& target, const JsonSerializer& serializer) const = 0;
};

// A converter for one value type T, read in place (pointers to T get a new T).
template <class T>
class JsonConverterOf : public JsonConverter {
public:
    bool CanConvert(std::type_index type) const override { return type == typeid(T); }
    void WriteJson(JsonWriter& writer, const JsonValueRef& value, const JsonSerializer& serializer) const override {
        Write(writer, *value.As<T>(), serializer);
    }
    void ReadJson(JsonReader& reader, const JsonValueRef& target, const JsonSerializer& serializer) const override {
        if (target.Kind() == JsonValueRef::Holder::Value) {
            Read(reader, *target.As<T>(), serializer);
            return;
        }
        if (reader.TokenType() == JsonToken::Null) {
            target.SetNull();
            return;
        }
        auto made = std::make_shared<T>();
        Read(reader, *made, serializer);
        if (!target.SetShared(made, typeid(T))) reader.FailSerialization("A converted value cannot be held here");
    }

protected:
    virtual void Write(JsonWriter& writer, const T& value, const JsonSerializer& serializer) const = 0;
    virtual void Read(JsonReader& reader, T& value, const JsonSerializer& serializer) const = 0;
};

} // namespace base::json
