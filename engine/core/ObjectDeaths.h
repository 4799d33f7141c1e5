#pragma once
// A count that moves on whenever an object is destroyed (or freed without being destroyed). What was
// found alive among many handles stays alive while the count stands still, so a sweep for dead ones
// can be passed over.

#include <cstdint>

namespace engine {

class ObjectDeaths {
public:
    static std::uint64_t Count();
};

} // namespace engine
