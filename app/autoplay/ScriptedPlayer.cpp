#include "app/autoplay/ScriptedPlayer.h"

#include "app/autoplay/EquipmentVisit.h"
#include "app/autoplay/MenuScreens.h"

#include "runs/levels/LevelExit.h"
#include "runs/levels/LocationExit.h"
#include "runs/run/GameLevelManager.h"
#include "runs/ui/InGameWindowTrigger.h"

#include "combat/units/APlayer.h"
#include "combat/units/Enemy.h"
#include "combat/units/IGameLevelManager.h"

#include "core/services/Services.h"

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

#include <optional>
#include <string>

namespace quarnis::autoplay {

namespace {

engine::Vector2 Floor(const engine::Transform& transform) {
    const engine::Vector3 at = transform.Position();
    return {at.x, at.y};
}

} // namespace

RoomSight ScriptedPlayer::Look(IGameLevelManager& level) {
    RoomSight sight;
    Look(level, sight);
    if (const LevelExit* exit = level.CurrentLevelExit(); sight.openExit && exit != nullptr)
        if (const LocationExit* area = AreaOf(*exit)) sight.openExit = Floor(*area->GetTransform());
    return sight;
}

void ScriptedPlayer::Look(IGameLevelManager& level, RoomSight& sight) {
    sight.enemies.clear();
    sight.activeTriggers.clear();
    sight.openExit.reset();
    const APlayer* player = level.Player();
    if (player == nullptr) return;
    sight.player = Floor(*player->GetTransform());
    if (!level.IsLevelPlaying()) return;
    for (const Enemy* enemy : level.CurrentEnemies())
        if (enemy != nullptr && !enemy->IsDead()) sight.enemies.push_back(Floor(*enemy->GetTransform()));
    // The run service knows the room's blockers; any other service leaves a search of the scene.
    // Any blocker that is a room object: the window triggers and the blessing book.
    if (const auto* run = dynamic_cast<const GameLevelManager*>(&level)) {
        for (const IExitBlocker* blocker : run->ExitBlockers())
            if (const auto* object = dynamic_cast<const engine::Component*>(blocker);
                object != nullptr && blocker->IsBlockerActive())
                sight.activeTriggers.push_back(Floor(*object->GetTransform()));
    } else {
        for (const InGameWindowTrigger* trigger : engine::SceneObject::FindObjectsOfType<InGameWindowTrigger>())
            if (trigger->IsBlockerActive()) sight.activeTriggers.push_back(Floor(*trigger->GetTransform()));
    }
    const LevelExit* exit = level.CurrentLevelExit();
    if (const engine::Transform* door = level.CurrentLevelExitTransform(); exit != nullptr && !exit->closed && door)
        sight.openExit = Floor(*door);
}

LocationExit* ScriptedPlayer::AreaOf(const LevelExit& exit) {
    for (LocationExit* area : engine::SceneObject::FindObjectsOfType<LocationExit>())
        if (area->_levelExit.Get() == &exit) return area;
    return nullptr;
}

void ScriptedPlayer::Update() {
    _finger.Update();
    IGameLevelManager* level = Service<IGameLevelManager>();
    const bool windowShowing = WindowAnswers::AnyShowing(_memory);
    // The joystick only while the character can walk and no window asks for the screen.
    const bool steering = level != nullptr && level->Player() != nullptr && level->IsLevelPlaying() &&
                          !level->Player()->IsDead() && !windowShowing;
    if (steering) {
        Look(*level, _sight);
        // The room is left through the exit's contact area when it has one, which may lie past the
        // door; it is searched for once per exit.
        if (_sight.openExit && level->CurrentLevelExit() != _exit.Get()) {
            _exit = level->CurrentLevelExit();
            _exitArea = AreaOf(*level->CurrentLevelExit());
        }
        if (_sight.openExit && _exitArea.Get() != nullptr) _sight.openExit = Floor(*_exitArea.Get()->GetTransform());
    }
    _direction = steering ? Steering::Steer(_sight) : engine::Vector2::Zero();
    _finger.Steer(level != nullptr ? level->PlayersJoystick() : nullptr, _direction);
    if (engine::Time::UnscaledTime() - _lastTap < TapInterval) return;
    // Between runs, with no run window asking, a talent is bought first, then the equipment seen to,
    // then the run's chest opened, then the shop looked into, then the timed packs once.
    // A running tutorial is followed before anything else: its overlay takes every other tap. Only an
    // advert lies over it, and is closed first.
    const bool tutorial = TutorialFollow::Running() && !WindowAnswers::AdvertShowing();
    engine::Button* answer = tutorial        ? _tutorial.Next()
                             : windowShowing ? WindowAnswers::Find(_options, _memory)
                                             : _talents.Next();
    if (tutorial) {
        Press(answer);
        return;
    }
    // A window the glance opened is its own to close.
    if (_glance.Looking()) {
        Press(_glance.Next(false));
        return;
    }
    if (answer == nullptr && !windowShowing) answer = EquipmentVisit::Find(!_talents.Pending());
    // The visits below read their flags only on the menu screens: in a run they are not worked out (the
    // equipment's upgrade prices are dear to work out every frame).
    const bool inRun = MenuScreens::Shown() == std::optional<std::string>("DungeonScreen");
    const bool menusDone = !inRun && !_talents.Pending() && !EquipmentVisit::Wanted();
    if (answer == nullptr && !windowShowing) answer = _chests.Next(menusDone);
    const bool chestsDone = menusDone && !_chests.Pending();
    if (answer == nullptr && !windowShowing) answer = _shop.Next(chestsDone);
    const bool looked = !_shop.Pending() && !_packs.Pending();
    if (answer == nullptr && !windowShowing) answer = _packs.Next(chestsDone && !_shop.Pending());
    if (answer == nullptr && !windowShowing && _options.playDailyTasks) answer = _dailyTasks.Next(chestsDone && looked);
    const bool tasksDone = chestsDone && looked && !(_options.playDailyTasks && _dailyTasks.Pending());
    if (answer == nullptr && !windowShowing && _options.glanceAtWindows) answer = _glance.Next(tasksDone);
    if (answer == nullptr && !windowShowing && _options.startRuns)
        answer = _runs.Next(tasksDone && !(_options.glanceAtWindows && _glance.Pending()),
                            [this] { return _difficulty.Ready(_finger) && _chapter.Ready(_finger); });
    Press(answer);
}

void ScriptedPlayer::Press(const engine::Button* answer) {
    const auto* rect = answer != nullptr ? dynamic_cast<const engine::RectTransform*>(answer->GetTransform()) : nullptr;
    if (rect != nullptr && _finger.Tap(*rect)) {
        ++_taps;
        _lastTap = engine::Time::UnscaledTime();
    }
}

} // namespace quarnis::autoplay
