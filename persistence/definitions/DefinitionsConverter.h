#pragma once
// Writes a definition of type T (or of any type derived from T) as its save id and reads a save id back
// through the translator that owns the converter. A definition with an empty save id is written as
// JSON null, so that the document stays valid; JSON null reads as none. Any other scalar token is
// taken as the id text; an object or array fails the read.

#include "persistence/definitions/IDefinitionsTranslator.h"

#include "base/json/JsonConverter.h"
#include "base/json/JsonReader.h"
#include "base/json/JsonValueRef.h"
#include "base/json/JsonWriter.h"
#include "base/runtime/TypeCatalogue.h"

#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>

namespace quarnis {

template <class T>
class DefinitionsConverter : public base::json::JsonConverter {
public:
    explicit DefinitionsConverter(std::weak_ptr<IDefinitionsTranslatorOf<T>> translator)
        : _translator(std::move(translator)) {}

    bool CanConvert(std::type_index type) const override {
        return type == typeid(T) || base::runtime::TypeCatalogue::IsAssignableFrom(typeid(T), type);
    }

    void WriteJson(base::json::JsonWriter& writer, const base::json::JsonValueRef& value,
                   const base::json::JsonSerializer&) const override {
        const T* definition = value.As<T>();
        if (!definition) {
            writer.WriteNull();
            return;
        }
        const std::string id = definition->SaveID();
        if (id.empty()) {
            writer.WriteNull();
        } else {
            writer.WriteValue(std::string_view(id));
        }
    }

    void ReadJson(base::json::JsonReader& reader, const base::json::JsonValueRef& target,
                  const base::json::JsonSerializer&) const override {
        using base::json::JsonToken;
        using base::json::JsonValueRef;
        const JsonToken token = reader.TokenType();
        if (token == JsonToken::StartObject || token == JsonToken::StartArray)
            reader.FailSerialization("A definition is read from its save id, not from an object or a list");
        if (target.Kind() == JsonValueRef::Holder::Value)
            reader.FailSerialization("A definition is shared and can only be read into a shared pointer");
        if (token == JsonToken::Null) {
            target.SetNull();
            return;
        }
        std::shared_ptr<IDefinitionsTranslatorOf<T>> translator = _translator.lock();
        std::shared_ptr<T> definition = translator ? translator->GetDefinition(reader.ValueAsText()) : nullptr;
        if (!definition || target.Kind() != JsonValueRef::Holder::SharedPointer) {
            target.SetNull();
            return;
        }
        T* raw = definition.get();
        std::shared_ptr<void> object(std::move(definition), dynamic_cast<void*>(raw));
        if (!target.SetShared(std::move(object), typeid(*raw))) target.SetNull();
    }

private:
    std::weak_ptr<IDefinitionsTranslatorOf<T>> _translator;
};

} // namespace quarnis
