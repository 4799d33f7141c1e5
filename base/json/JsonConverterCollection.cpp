/*
 * Keeps the converters in a vector whose order is their priority, so the place of insertion
 * decides which one wins when several accept a type. Null converters are dropped on the way in,
 * which lets the lookups dereference the entries without a check.
 */
#include "base/json/JsonConverterCollection.h"

#include <algorithm>
#include <typeinfo>

namespace base::json {

void JsonConverterCollection::Add(std::shared_ptr<JsonConverter> converter) {
    if (converter) _converters.push_back(std::move(converter));
}

void JsonConverterCollection::Insert(std::size_t index, std::shared_ptr<JsonConverter> converter) {
    if (!converter) return;
    // An index past the end becomes an append: with 2 converters, index 9 inserts at 2.
    index = std::min(index, _converters.size());
    _converters.insert(_converters.begin() + static_cast<std::ptrdiff_t>(index), std::move(converter));
}

bool JsonConverterCollection::ContainsClassOf(const JsonConverter& converter) const {
    // Compares run-time classes, so two instances of one class match even when they are set up
    // differently.
    return std::any_of(_converters.begin(), _converters.end(),
                       [&](const auto& c) { return typeid(*c) == typeid(converter); });
}

bool JsonConverterCollection::AddIfAbsent(std::shared_ptr<JsonConverter> converter, bool prepend) {
    if (!converter || ContainsClassOf(*converter)) return false;
    if (prepend) {
        InsertFront(std::move(converter));
    } else {
        Add(std::move(converter));
    }
    return true;
}

bool JsonConverterCollection::Remove(const JsonConverter* converter) {
    auto it = std::find_if(_converters.begin(), _converters.end(), [&](const auto& c) { return c.get() == converter; });
    if (it == _converters.end()) return false;
    _converters.erase(it);
    return true;
}

const JsonConverter* JsonConverterCollection::Find(std::type_index type) const {
    for (const auto& converter : _converters) {
        if (converter->CanConvert(type)) return converter.get();
    }
    return nullptr;
}

} // namespace base::json
