#pragma once
// Running until `waitTime` scaled seconds have passed since it started, then Success; with
// `randomWait` the time is drawn in [randomWaitMin, randomWaitMax] with the engine's seeded generator.

#include "platform/behaviour/Action.h"
#include "platform/behaviour/SharedTypes.h"

namespace platform::behaviour {

class Wait : public Action {
public:
    SharedFloat waitTime{1.0f};
    SharedBool randomWait{false};
    SharedFloat randomWaitMin{1.0f};
    SharedFloat randomWaitMax{1.0f};

    void OnStart() override;
    TaskStatus OnUpdate() override;

    template <class V>
    void Fields(V& v) {
        Action::Fields(v);
        v("waitTime", waitTime);
        v("randomWait", randomWait);
        v("randomWaitMin", randomWaitMin);
        v("randomWaitMax", randomWaitMax);
    }

private:
    double _startTime = 0.0;
    double _duration = 0.0;
};

} // namespace platform::behaviour
