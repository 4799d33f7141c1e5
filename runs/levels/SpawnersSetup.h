#pragma once
// The spawners of one wave segment of a room variant, or (segment -1) those present from the start.

#include <utility>
#include <vector>

namespace quarnis {

class ASpawner;

struct SpawnersSetup {
    int Segment = 0;
    std::vector<ASpawner*> spawners;

    SpawnersSetup() = default;
    SpawnersSetup(int segment, std::vector<ASpawner*> list) : Segment(segment), spawners(std::move(list)) {}
    explicit SpawnersSetup(std::vector<ASpawner*> list) : spawners(std::move(list)) {}
};

} // namespace quarnis
