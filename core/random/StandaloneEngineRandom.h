#pragma once
// The engine's generator algorithm on a private state: each draw swaps the private state into the
// engine, draws, and swaps the engine's own state back, so the global stream is left where it was.
// No other use of the engine's generator may interleave with a draw.

#include "core/random/EngineRandom.h"
#include "core/random/IRandom.h"

#include "engine/core/Random.h"

namespace quarnis::Vanto::Utils::Helpers::Random {

class StandaloneEngineRandom final : public IRandom {
    // Defined first so that the draws below can deduce its type.
    // Restores the engine's state even when the draw throws.
    template <class Draw>
    auto Swapped(Draw draw) {
        _cachedGlobalState = engine::Random::GetState();
        engine::Random::SetState(_localState);
        struct Restore {
            StandaloneEngineRandom& self;
            ~Restore() {
                self._localState = engine::Random::GetState();
                engine::Random::SetState(self._cachedGlobalState);
            }
        } restore{*this};
        return draw();
    }

public:
    // All-zero until InitState is called.
    void InitState(std::int32_t seed) {
        Swapped([seed] { engine::Random::InitState(seed); });
    }

    float Next() override { return NextFloat(); }
    bool NextBool() override { return NextInt(0, 2) == 1; }
    std::int32_t NextInt() override {
        return Swapped([this] { return _engine.NextInt(); });
    }
    std::int32_t NextInt(std::int32_t max) override {
        return Swapped([this, max] { return _engine.NextInt(max); });
    }
    std::int32_t NextInt(std::int32_t min, std::int32_t max) override {
        return Swapped([this, min, max] { return _engine.NextInt(min, max); });
    }
    float NextFloat() override {
        return Swapped([this] { return _engine.NextFloat(); });
    }
    float NextFloat(float max) override {
        return Swapped([this, max] { return _engine.NextFloat(max); });
    }
    float NextFloat(float min, float max) override {
        return Swapped([this, min, max] { return _engine.NextFloat(min, max); });
    }

    const engine::Random::State& LocalState() const { return _localState; }

private:
    engine::Random::State _localState{};
    engine::Random::State _cachedGlobalState{};
    EngineRandom _engine;
};

} // namespace quarnis::Vanto::Utils::Helpers::Random
