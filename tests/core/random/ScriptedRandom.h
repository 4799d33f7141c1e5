#pragma once
// An IRandom that answers from a script, recording what was asked, so tests can pin exact picks.

#include "core/random/IRandom.h"

#include <cstddef>
#include <stdexcept>
#include <vector>

namespace quarnis::tests {

class ScriptedRandom final : public Vanto::Utils::Helpers::Random::IRandom {
public:
    // NextFloat() answers from floats; the int draws return ints[i] (clamped into the asked range).
    std::vector<float> floats;
    std::vector<int> ints;
    int calls = 0;
    std::vector<int> asked; // exclusive upper bounds of the int draws

    float Next() override { return NextFloat(); }
    bool NextBool() override { return NextInt(0, 2) == 1; }
    int NextInt() override { return NextInt(0, 0x7FFFFFFF); }
    int NextInt(int max) override { return NextInt(0, max); }
    int NextInt(int min, int max) override {
        ++calls;
        asked.push_back(max);
        if (_i >= ints.size()) throw std::logic_error("script ran out of ints");
        const int v = ints[_i++];
        return v < min ? min : (v >= max && max > min ? max - 1 : v);
    }
    float NextFloat() override {
        ++calls;
        if (_f >= floats.size()) throw std::logic_error("script ran out of floats");
        return floats[_f++];
    }
    float NextFloat(float max) override { return NextFloat() * max; }
    float NextFloat(float min, float max) override { return min + (max - min) * NextFloat(); }

private:
    std::size_t _i = 0;
    std::size_t _f = 0;
};

} // namespace quarnis::tests
