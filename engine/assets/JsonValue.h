#pragma once
// A JSON value held by value where a header may not see the tree's library (object trees keep their
// components' fields as JSON until an instance is built). Null when made; engine .cpp files read and
// change the tree inside through Json.h.

#include "engine/assets/JsonNode.h"

#include <cstddef>

namespace engine {

class JsonValue {
public:
    JsonValue();
    JsonValue(const JsonValue& other);
    JsonValue(JsonValue&& other) noexcept;
    JsonValue& operator=(const JsonValue& other);
    JsonValue& operator=(JsonValue&& other) noexcept;
    ~JsonValue();

    operator JsonNode() const;
    JsonSlot Slot();

private:
    friend struct JsonTreeAccess;
    // The tree lives here, not on the heap: snapshots make two values per object. Json.cpp checks the size.
    static constexpr std::size_t kSize = 16;
    alignas(8) unsigned char _storage[kSize];
};

} // namespace engine
