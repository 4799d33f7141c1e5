#pragma once
// Names a started routine; stale once the routine has ended or was stopped.

#include <cstdint>

namespace engine {

struct RoutineHandle {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;

    explicit operator bool() const { return generation != 0; }
    friend bool operator==(RoutineHandle a, RoutineHandle b) = default;
};

} // namespace engine
