#pragma once
// A reward random source that answers from scripts and fails any draw it has no answer for, so a test
// proves both the values drawn and that no other draw happened.

#include "economy/rewards/IRewardRandom.h"
#include "economy/rewards/RewardRandom.h"

#include <cstddef>
#include <deque>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

namespace quarnis::test {

class ScriptedRewardRandom final : public IRewardRandom {
public:
    std::deque<float> floats;  // answers of the float range draws
    std::deque<int> ints;      // answers of the integer draws
    std::deque<float> normals; // answers of the normal samples
    int draws = 0;
    // The ranges asked for, in order.
    std::vector<std::pair<float, float>> floatRanges;
    std::vector<std::pair<int, int>> intRanges;
    std::vector<std::pair<float, float>> normalParameters; // mean, standard deviation

    float Range(float min, float max) override {
        floatRanges.emplace_back(min, max);
        return Next(floats, "float range");
    }
    int Range(int min, int maxExclusive) override {
        intRanges.emplace_back(min, maxExclusive);
        return Next(ints, "integer range");
    }
    float NormalSample(float mean, float standardDeviation) override {
        normalParameters.emplace_back(mean, standardDeviation);
        return Next(normals, "normal sample");
    }

    // Makes a scripted source the reward rolls' source for the scope.
    static std::shared_ptr<ScriptedRewardRandom> Install() {
        auto source = std::make_shared<ScriptedRewardRandom>();
        RewardRandom::SetSource(source);
        return source;
    }

private:
    template <class T>
    T Next(std::deque<T>& script, const char* what) {
        ++draws;
        if (script.empty()) throw std::logic_error(std::string("unscripted ") + what + " draw");
        T value = script.front();
        script.pop_front();
        return value;
    }
};

} // namespace quarnis::test
