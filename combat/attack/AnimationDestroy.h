#pragma once
// Sends a hit effect back to its hit pool once its animation is over (or destroys it, without
// pooling), and starts and stops the effect's animator as the pool hands the object out and takes it
// back.

#include "engine/core/Ref.h"
#include "engine/core/ScriptBehaviour.h"
#include "engine/render/Animator.h"
#include "engine/routines/Routine.h"
#include "platform/spawnpool/ISpawnable.h"

#include <string>
#include <string_view>

namespace quarnis {

class AnimationDestroy : public engine::ScriptBehaviour, public platform::spawnpool::ISpawnable {
public:
    static constexpr int STOP = engine::Animator::StringToHash("stop");
    static constexpr int START = engine::Animator::StringToHash("start");
    // How long an effect without a named animation stays out of its pool.
    static constexpr float kUnnamedAnimationTime = 0.467f;

    // The length of the first clip of the animator's controller with that name; 0 when there is none.
    float AnimationLength(std::string_view animName) const;

    void OnSpawned(platform::spawnpool::SpawnPool& pool) override;
    void OnDespawned(platform::spawnpool::SpawnPool& pool) override;

    bool IsPlayer = false;
    float _delay = 0.0f;
    bool _pooling = true;
    engine::Ref<engine::Animator> _animatorRef;
    std::string _animationName;

    template <class V>
    void Fields(V& v) {
        v("IsPlayer", IsPlayer);
        v("_delay", _delay);
        v("_pooling", _pooling);
        v("_animatorRef", _animatorRef);
        v("_animationName", _animationName);
    }

protected:
    void OnEnable() override;

private:
    engine::Routine DestroyAfterCurrentState();
};

} // namespace quarnis
