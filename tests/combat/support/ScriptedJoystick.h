#pragma once
// The run screen's joystick played from a script: deflected in a given direction over given frames of
// the fight, released in between. The fight names the frame before each step.

#include "combat/units/Joystick.h"

#include "engine/math/Vector2.h"

#include <vector>

namespace quarnis::test {

struct JoystickDeflection {
    int firstFrame = 0;
    int lastFrame = 0;
    engine::Vector2 direction;

    template <class V>
    void Fields(V& v) {
        v("firstFrame", firstFrame);
        v("lastFrame", lastFrame);
        v("direction", direction);
    }
};

class ScriptedJoystick : public Joystick {
public:
    // The input of that frame: the direction of the deflection that covers it, else nothing.
    void SetFrame(int frame) {
        input = engine::Vector2();
        for (const JoystickDeflection& d : deflections)
            if (frame >= d.firstFrame && frame <= d.lastFrame) input = d.direction;
    }
    bool Released() const { return input.x == 0.0f && input.y == 0.0f; }

    std::vector<JoystickDeflection> deflections;

    template <class V>
    void Fields(V& v) {
        Joystick::Fields(v);
        v("deflections", deflections);
    }
};

} // namespace quarnis::test
