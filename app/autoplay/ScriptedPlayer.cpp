#include "app/autoplay/ScriptedPlayer.h"

#include "runs/levels/LevelExit.h"
#include "runs/ui/InGameWindowTrigger.h"

#include "combat/units/APlayer.h"
#include "combat/units/Enemy.h"
#include "combat/units/IGameLevelManager.h"

#include "core/services/Services.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

namespace quarnis::autoplay {

namespace {

engine::Vector2 Floor(const engine::Transform& transform) {
    const engine::Vector3 at = transform.Position();
    return {at.x, at.y};
}

} // namespace

RoomSight ScriptedPlayer::Look(IGameLevelManager& level) {
    RoomSight sight;
    const APlayer* player = level.Player();
    if (player == nullptr) return sight;
    sight.player = Floor(*player->GetTransform());
    if (!level.IsLevelPlaying()) return sight;
    for (const Enemy* enemy : level.CurrentEnemies())
        if (enemy != nullptr && !enemy->IsDead()) sight.enemies.push_back(Floor(*enemy->GetTransform()));
    for (const InGameWindowTrigger* trigger : engine::SceneObject::FindObjectsOfType<InGameWindowTrigger>())
        if (trigger->IsBlockerActive()) sight.activeTriggers.push_back(Floor(*trigger->GetTransform()));
    const LevelExit* exit = level.CurrentLevelExit();
    if (const engine::Transform* door = level.CurrentLevelExitTransform(); exit != nullptr && !exit->closed && door)
        sight.openExit = Floor(*door);
    return sight;
}

void ScriptedPlayer::Update() {
    _finger.Update();
    IGameLevelManager* level = Service<IGameLevelManager>();
    const bool windowShowing = WindowAnswers::AnyShowing();
    // The joystick only while the character can walk and no window asks for the screen.
    const bool steering = level != nullptr && level->Player() != nullptr && level->IsLevelPlaying() &&
                          !level->Player()->IsDead() && !windowShowing;
    _direction = steering ? Steering::Steer(Look(*level)) : engine::Vector2::Zero();
    _finger.Steer(level != nullptr ? level->PlayersJoystick() : nullptr, _direction);
    if (!windowShowing || engine::Time::UnscaledTime() - _lastTap < TapInterval) return;
    engine::Button* answer = WindowAnswers::Find(_options);
    const auto* rect = answer != nullptr ? dynamic_cast<const engine::RectTransform*>(answer->GetTransform()) : nullptr;
    if (rect != nullptr && _finger.Tap(*rect)) {
        ++_taps;
        _lastTap = engine::Time::UnscaledTime();
    }
}

} // namespace quarnis::autoplay
