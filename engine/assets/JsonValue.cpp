/*
 * Builds a Json tree in place inside JsonValue's own storage and ends it by hand. Each constructor
 * must leave a live tree there, since assignment, the handle conversions and the destructor all
 * use it unchecked; a moved-from value still holds one.
 */
#include "engine/assets/JsonValue.h"

#include "engine/assets/Json.h"

#include <utility>

namespace engine {

JsonValue::JsonValue() { new (JsonTreeAccess::Storage(*this)) Json(); }
JsonValue::JsonValue(const JsonValue& other) { new (JsonTreeAccess::Storage(*this)) Json(TreeOf(other)); }
JsonValue::JsonValue(JsonValue&& other) noexcept {
    new (JsonTreeAccess::Storage(*this)) Json(std::move(TreeOf(other)));
}

JsonValue& JsonValue::operator=(const JsonValue& other) {
    TreeOf(*this) = TreeOf(other);
    return *this;
}

JsonValue& JsonValue::operator=(JsonValue&& other) noexcept {
    TreeOf(*this) = std::move(TreeOf(other));
    return *this;
}

JsonValue::~JsonValue() { TreeOf(*this).~Json(); }

JsonValue::operator JsonNode() const { return TreeOf(*this); }
JsonSlot JsonValue::Slot() { return TreeOf(*this); }

} // namespace engine
