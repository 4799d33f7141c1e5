/*
 * Saves an asset as its dictionary id and turns the id back into the shared asset when loading.
 * Writing and reading both go through the one AssetDictionary, so an asset has to be registered
 * before either. Whatever cannot be resolved becomes null, except that a member holding an asset
 * by value is an error.
 */
#include "persistence/storage/AssetConverter.h"

#include "persistence/storage/AssetDictionary.h"

#include "base/runtime/TypeCatalogue.h"
#include "engine/assets/Asset.h"

#include <string>
#include <typeinfo>

namespace quarnis {

using base::json::JsonReader;
using base::json::JsonToken;
using base::json::JsonValueRef;

AssetConverter::AssetConverter(std::shared_ptr<AssetDictionary> dictionary) : _dictionary(std::move(dictionary)) {}

bool AssetConverter::CanConvert(std::type_index type) const {
    return base::runtime::TypeCatalogue::IsAssignableFrom(typeid(engine::Asset), type);
}

void AssetConverter::WriteJson(base::json::JsonWriter& writer, const JsonValueRef& value,
                               const base::json::JsonSerializer&) const {
    const engine::Asset* asset = value.As<engine::Asset>();
    // A null asset, a missing dictionary and an unregistered asset all end as nullopt here, and so
    // as a written null.
    std::optional<std::string> id = asset && _dictionary ? _dictionary->FindId(asset) : std::nullopt;
    if (id) {
        writer.WriteValue(std::string_view(*id));
    } else {
        writer.WriteNull();
    }
}

void AssetConverter::ReadJson(JsonReader& reader, const JsonValueRef& target, const base::json::JsonSerializer&) const {
    std::shared_ptr<engine::Asset> asset;
    switch (reader.TokenType()) {
    case JsonToken::StartObject:
    case JsonToken::StartArray:
        reader.Skip(); // no id; the member reads as none
        break;
    case JsonToken::Null: break;
    default:
        if (_dictionary) asset = _dictionary->Find(reader.ValueAsText());
        break;
    }
    // Checked after the token is read and whatever it was, so even a null is refused for a
    // by-value member.
    if (target.Kind() == JsonValueRef::Holder::Value) {
        reader.FailSerialization("An asset is shared and can only be read into a shared pointer");
    }
    if (!asset || target.Kind() != JsonValueRef::Holder::SharedPointer) {
        target.SetNull();
        return;
    }
    // Taken before the move below, which leaves `asset` empty.
    engine::Asset* raw = asset.get();
    // Shares ownership with the dictionary's pointer but points at the start of the most derived
    // object. That address matches the dynamic type passed beside it, where the engine::Asset base
    // might lie at another offset.
    std::shared_ptr<void> object(std::move(asset), dynamic_cast<void*>(raw));
    if (!target.SetShared(std::move(object), typeid(*raw))) target.SetNull();
}

} // namespace quarnis
