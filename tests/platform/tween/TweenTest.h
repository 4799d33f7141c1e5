#pragma once
// The clean slate of every tween test: the engine test world (0.02 s frames, one fixed step each), a
// float that tweens write into, and callbacks that write their names into the event log.

#include "tests/engine/EngineTest.h"

#include "platform/tween/Tweens.h"

#include <string>

namespace platform::tween::test {

using engine::test::EventLog;

class TweenTest : public engine::test::EngineTest {
protected:
    Tween FloatTo(float end, float duration) {
        return Tweens::To<float>([this] { return value; }, [this](float v) { value = v; }, end, duration);
    }
    TweenCallback Note(std::string what) {
        return [this, what] { log.push_back(what); };
    }
    // Frames of 0.02 s.
    void Frames(int n) { driver.Run(n); }

    float value = 0.0f;
};

} // namespace platform::tween::test
