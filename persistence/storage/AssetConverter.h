#pragma once
// Writes every asset (any type the type catalogue knows as derived from engine::Asset) as its id in
// an AssetDictionary, and reads an id back as the registered asset. An asset that is not registered
// is written as null; an unknown id, null, or an asset of a type the member cannot hold reads as none.

#include "base/json/JsonConverter.h"

#include <memory>
#include <typeindex>

namespace quarnis {

class AssetDictionary;

class AssetConverter : public base::json::JsonConverter {
public:
    explicit AssetConverter(std::shared_ptr<AssetDictionary> dictionary);

    const std::shared_ptr<AssetDictionary>& Dictionary() const { return _dictionary; }
    void SetDictionary(std::shared_ptr<AssetDictionary> dictionary) { _dictionary = std::move(dictionary); }

    bool CanConvert(std::type_index type) const override;
    void WriteJson(base::json::JsonWriter& writer, const base::json::JsonValueRef& value,
                   const base::json::JsonSerializer& serializer) const override;
    void ReadJson(base::json::JsonReader& reader, const base::json::JsonValueRef& target,
                  const base::json::JsonSerializer& serializer) const override;

private:
    std::shared_ptr<AssetDictionary> _dictionary;
};

} // namespace quarnis
