#pragma once
// FNV-1a over the bytes of plain values, in the order they are added: the golden end states of the
// headless game tests. Floats are hashed by their bits, so a change in the last bit shows.

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

namespace engine::testing {

class Fnv1aHash {
public:
    void Bytes(const void* data, std::size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < size; ++i) {
            _value ^= bytes[i];
            _value *= 1099511628211ull;
        }
    }
    void Add(float value) {
        std::uint32_t bits = 0;
        std::memcpy(&bits, &value, sizeof bits);
        Bytes(&bits, sizeof bits);
    }
    void Add(std::int32_t value) { Bytes(&value, sizeof value); }
    void Add(std::uint32_t value) { Bytes(&value, sizeof value); }
    void Add(std::int64_t value) { Bytes(&value, sizeof value); }
    // Its length first, so that two texts never run into one.
    void Add(const std::string& text) {
        Add(static_cast<std::int64_t>(text.size()));
        Bytes(text.data(), text.size());
    }
    void Add(Vector3 v) {
        Add(v.x);
        Add(v.y);
        Add(v.z);
    }
    void Add(Quaternion q) {
        Add(q.x);
        Add(q.y);
        Add(q.z);
        Add(q.w);
    }
    std::uint64_t Value() const { return _value; }

private:
    std::uint64_t _value = 14695981039346656037ull;
};

} // namespace engine::testing
