#pragma once
// A player for tests, benchmarks and the game's --autoplay: each frame it reads the game and plays it
// with pointer events, as a finger would. In a room it steers the run screen's joystick (Steering.h):
// it stands to shoot while enemies live and steps away from close ones; once the room is completed it
// walks to the active window trigger, then through the exit. It answers the run's windows by tapping
// (WindowAnswers.h) and lets go of the joystick while one is showing. Between runs it equips and levels
// up on the equipment screen (EquipmentVisit.h), then buys a talent (TalentPurchase.h), opens its run's
// timed chest (ChestVisit.h), looks into the shop (ShopVisit.h), opens and closes the timed packs once
// (TimedPacksVisit.h), and when asked plays the day's task (DailyTaskRun.h), glances once at the energy,
// settings and battle-pass windows (MenuGlance.h), chooses the difficulty (DifficultyPick.h) and presses
// Play (RunStart.h).
// A running tutorial is followed before all of it (TutorialFollow.h).
// It reads the engine's clock, which the frame driver advances, and never the wall clock.

#include "app/autoplay/ChapterPick.h"
#include "app/autoplay/ChestVisit.h"
#include "app/autoplay/DailyTaskRun.h"
#include "app/autoplay/DifficultyPick.h"
#include "app/autoplay/Finger.h"
#include "app/autoplay/MenuGlance.h"
#include "app/autoplay/RunStart.h"
#include "app/autoplay/ShopVisit.h"
#include "app/autoplay/Steering.h"
#include "app/autoplay/TalentPurchase.h"
#include "app/autoplay/TimedPacksVisit.h"
#include "app/autoplay/TutorialFollow.h"
#include "app/autoplay/WindowAnswers.h"

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

#include <optional>

namespace engine {
class Button;
}

namespace quarnis {
class IGameLevelManager;
class LevelExit;
class LocationExit;
} // namespace quarnis

namespace quarnis::autoplay {

class ScriptedPlayer {
public:
    // Unscaled seconds between two taps: the window answered last has begun to close by then.
    static constexpr float TapInterval = 0.2f;

    struct Options : WindowAnswers::Options {
        // True: on the play screen, with nothing else to do, it presses Play itself (RunStart.h).
        bool startRuns = false;
        // True: with the events open and the day's task affordable, it plays that task (DailyTaskRun.h).
        bool playDailyTasks = false;
        // True: once the shop (and the day's task, when it plays them) is seen to, it glances at the
        // energy, settings and battle-pass windows once (MenuGlance.h).
        bool glanceAtWindows = false;
        // The normal world whose card it centres by dragging the carousel before it presses Play
        // (ChapterPick.h); none: it plays the centred one.
        std::optional<int> chapter;
        // The difficulty it chooses with the play screen's Normal/Hard switch before it presses Play
        // (DifficultyPick.h); none: the one chosen.
        std::optional<WorldDifficultySetting> difficulty;
    };

    ScriptedPlayer() = default;
    explicit ScriptedPlayer(Options options)
        : _options(options), _chapter(options.chapter), _difficulty(options.difficulty) {}

    // Reads the game and injects the pointer events of the next frame; call once before each frame.
    void Update();

    // What the room looks like to the player now; nothing but the character's place without a room
    // being played.
    static RoomSight Look(IGameLevelManager& level);
    // The same into a sight kept from frame to frame, with the exit at its door.
    static void Look(IGameLevelManager& level, RoomSight& sight);

    // The joystick's direction asked last (zero: released).
    engine::Vector2 Direction() const { return _direction; }
    int Taps() const { return _taps; }
    const Finger& Fingers() const { return _finger; }
    const TalentPurchase& Talents() const { return _talents; }
    const RunStart& Runs() const { return _runs; }
    const DailyTaskRun& DailyTasks() const { return _dailyTasks; }
    const ShopVisit& Shop() const { return _shop; }
    const ChestVisit& Chests() const { return _chests; }
    const MenuGlance& Glance() const { return _glance; }
    const ChapterPick& Chapter() const { return _chapter; }
    const DifficultyPick& Difficulty() const { return _difficulty; }

private:
    static LocationExit* AreaOf(const LevelExit& exit);
    // Taps the button's middle when the finger is free; counts the tap.
    void Press(const engine::Button* answer);

    Options _options;
    WindowAnswers::Memory _memory;
    RoomSight _sight;
    engine::Ref<LevelExit> _exit;
    engine::Ref<LocationExit> _exitArea;
    Finger _finger;
    TalentPurchase _talents;
    ChestVisit _chests;
    ShopVisit _shop;
    TimedPacksVisit _packs;
    MenuGlance _glance;
    RunStart _runs;
    DailyTaskRun _dailyTasks;
    ChapterPick _chapter;
    TutorialFollow _tutorial;
    DifficultyPick _difficulty;
    engine::Vector2 _direction;
    int _taps = 0;
    float _lastTap = -TapInterval;
};

} // namespace quarnis::autoplay
