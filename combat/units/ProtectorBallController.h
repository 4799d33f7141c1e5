#pragma once
// The protector balls of the player character: when it is made, each ball of the list shows or hides
// for its stats and starts following them; when it is destroyed they stop.

#include "combat/units/AProtectorBall.h"

#include "engine/core/Ref.h"
#include "engine/core/ScriptBehaviour.h"

#include <vector>

namespace quarnis {

class ProtectorBallController : public engine::ScriptBehaviour {
public:
    std::vector<engine::Ref<AProtectorBall>> balls;

    template <class V>
    void Fields(V& v) {
        v("balls", balls);
    }

protected:
    void Awake() override {
        for (const engine::Ref<AProtectorBall>& ball : balls)
            if (AProtectorBall* alive = ball.Get()) alive->Init();
    }
    void OnDestroy() override {
        for (const engine::Ref<AProtectorBall>& ball : balls)
            if (AProtectorBall* alive = ball.Get()) alive->Destroy();
    }
};

} // namespace quarnis
