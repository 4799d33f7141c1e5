#pragma once
// The JSON tree behind the engine's JSON handles (JsonNode.h, JsonValue.h); members keep their order.
// For .cpp files only: headers take handles, so that the tree's library stays out of them.

#include "engine/assets/JsonNode.h"
#include "engine/assets/JsonValue.h"

#include <nlohmann/json.hpp>

#include <new>

namespace engine {

using Json = nlohmann::ordered_json;

template <>
inline constexpr bool kIsJsonTree<Json> = true;

struct JsonTreeAccess {
    static const Json& Tree(JsonNode node) { return *static_cast<const Json*>(node._node); }
    static Json& Tree(JsonSlot slot) { return *static_cast<Json*>(slot._node); }
    static Json& Tree(JsonValue& value) { return *std::launder(reinterpret_cast<Json*>(value._storage)); }
    static const Json& Tree(const JsonValue& value) {
        return *std::launder(reinterpret_cast<const Json*>(value._storage));
    }
    static void* Storage(JsonValue& value) { return value._storage; }

    static_assert(sizeof(Json) <= JsonValue::kSize && alignof(Json) <= alignof(JsonValue),
                  "JsonValue's storage must hold the tree");
};

inline const Json& TreeOf(JsonNode node) { return JsonTreeAccess::Tree(node); }
inline Json& TreeOf(JsonSlot slot) { return JsonTreeAccess::Tree(slot); }
inline Json& TreeOf(JsonValue& value) { return JsonTreeAccess::Tree(value); }
inline const Json& TreeOf(const JsonValue& value) { return JsonTreeAccess::Tree(value); }

} // namespace engine
