#pragma once
// The serializer's converters in priority order: the first that accepts a type handles it.

#include "base/json/JsonConverter.h"

#include <cstddef>
#include <memory>
#include <typeindex>
#include <vector>

namespace base::json {

class JsonConverterCollection {
public:
    void Add(std::shared_ptr<JsonConverter> converter);
    void Insert(std::size_t index, std::shared_ptr<JsonConverter> converter);
    void InsertFront(std::shared_ptr<JsonConverter> converter) { Insert(0, std::move(converter)); }
    // Adds the converter unless one of the same class is already in the list; false when it was.
    bool AddIfAbsent(std::shared_ptr<JsonConverter> converter, bool prepend = false);
    bool Remove(const JsonConverter* converter);
    bool ContainsClassOf(const JsonConverter& converter) const;

    const JsonConverter* Find(std::type_index type) const;
    std::size_t Count() const { return _converters.size(); }
    bool Empty() const { return _converters.empty(); }
    const std::vector<std::shared_ptr<JsonConverter>>& Items() const { return _converters; }

private:
    std::vector<std::shared_ptr<JsonConverter>> _converters;
};

} // namespace base::json
