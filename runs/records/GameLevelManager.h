#pragma once
// The run service; here, the projectile templates the run's pools are filled with, the run's start
// threshold of experience, the run-started signal and the actions queued for the end of the level.

#include "core/services/AService.h"

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "platform/runtime/Delegate.h"
#include "platform/signals/Signal.h"

#include <cstddef>
#include <vector>

namespace quarnis {

class GameLevelManager : public AService<GameLevelManager> {
public:
    using Action = platform::runtime::Delegate<void()>;

    GameLevelManager() {
        _endOfLevelActions.reserve(8);
        _runningActions.reserve(8);
    }

    // Starts the tutorial run. Until the tutorial run comes with the runs, it logs that there is none and
    // changes to the play screen (GameLevelManager.cpp); the tutorial is not marked completed.
    void StartTutorial();

    // The experience a run's first level-up needs.
    float playerLevelUpThresholdExperience = 500.0f;
    // Dispatched when a run starts, after the run state was prepared.
    platform::signals::Signal<> RunStarted;

    // Queues the action for the end of the current level unless an equal one is already queued.
    void DoOnEndOfLevel(const Action& action) {
        for (const Action& queued : _endOfLevelActions)
            if (queued == action) return;
        _endOfLevelActions.push_back(action);
    }
    // The current level stopped playing: runs the queued actions once, in order (an action queued
    // while they run waits for the next level end).
    void RunEndOfLevelActions() {
        // Two buffers trade places, so that a steady level end allocates nothing.
        _runningActions.swap(_endOfLevelActions);
        for (const Action& action : _runningActions)
            if (action && action.IsTargetAlive()) action();
        _runningActions.clear();
    }
    std::size_t EndOfLevelActionCount() const { return _endOfLevelActions.size(); }

    // Carries an AProjectile: the player character's projectile.
    engine::Ref<engine::SceneObject> defaultPlayerProjectile;
    // For ranged enemy weapons without a usable projectile.
    engine::Ref<engine::SceneObject> defaultEnemyProjectile;

    template <class V>
    void Fields(V& v) {
        v("defaultPlayerProjectile", defaultPlayerProjectile);
        v("defaultEnemyProjectile", defaultEnemyProjectile);
        v("playerLevelUpThresholdExperience", playerLevelUpThresholdExperience);
    }

private:
    std::vector<Action> _endOfLevelActions;
    std::vector<Action> _runningActions;
};

} // namespace quarnis
