#pragma once
// The shipped game played by the scripted player in this process, as the executable runs it with
// --autoplay: the game's assets, a fresh data folder of its own, a fixed seed, frames of 1/60 s and a
// device clock that follows them. It records what the run service announces (each signal in order, the
// rooms with the frame each was prepared and completed in, how each run ended) and the run windows that
// opened, and hashes the end of a run in a written-down order.

#include "app/autoplay/ScriptedPlayer.h"

#include "runs/levels/RoomType.h"
#include "runs/run/GameLevelManager.h"

#include "view/windows/WindowManager.h"

#include "combat/units/RunResultType.h"

#include "engine/backends/HeadlessDriver.h"
#include "engine/core/Ref.h"
#include "tests/engine/core/TempDataFolder.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace base::runtime {
class ManualClock;
}

namespace quarnis {
class IRewardInstance;
}

namespace quarnis::autoplay::test {

class AutoplayGame {
public:
    static constexpr float FrameTime = 1.0f / 60.0f;

    struct Options {
        int seed = 1;
        ScriptedPlayer::Options player;
        // Off: the frames run without the scripted player's input (the character stands and fires).
        bool scripted = true;
    };

    struct Room {
        RoomType type = RoomType::None;
        std::string variant;
        long long preparedFrame = -1;
        long long completedFrame = -1;
        // The deaths the run service reported while this room was the last one prepared.
        int deaths = 0;
    };

    // Loads the first scene of the shipped loader settings; throws std::runtime_error naming what is
    // missing when it cannot.
    explicit AutoplayGame(Options options);
    ~AutoplayGame();
    AutoplayGame(const AutoplayGame&) = delete;
    AutoplayGame& operator=(const AutoplayGame&) = delete;

    // One frame: the scripted player's events (when it plays), then the frame.
    void Step();
    // Steps until `done` holds (checked before each frame), at most `frames` frames; whether it held.
    bool RunUntil(const std::function<bool()>& done, int frames);

    long long Frame() const { return _frame; }
    // The screen shown now, if any.
    std::optional<std::string> Screen() const;
    bool Shows(const std::string& screen) const { return Screen() == screen; }

    // From a new player's first boot (the tutorial room) to the play screen: the tutorial is marked
    // completed and the game opened again, so that the start button starts a run on the first world.
    // Throws std::runtime_error naming the step that did not happen.
    void ReachPlayScreenAfterTutorial();
    // Clicks the play screen's start button; the run starts once the loading overlay has faded in.
    // Throws std::runtime_error unless the screen has exactly one.
    static void PressStartRun();
    GameLevelManager* Run() const { return _run.Get(); }
    ScriptedPlayer& Player() { return _player; }

    // The run service's signals in order ("RunStarted", "LevelPrepared", ..., "RunFinished(Completed)").
    const std::vector<std::string>& Signals() const { return _signals; }
    int Count(const std::string& signal) const;
    const std::vector<Room>& Rooms() const { return _rooms; }
    const std::vector<RunResultType>& Results() const { return _results; }
    // The run windows that began to open, by their controller's type ("LevelUpWindowController", ...).
    const std::vector<std::string>& Windows() const { return _windows; }
    int Opened(const std::string& window) const;
    // The signals and the window openings ("open LevelUpWindowController") in the order they came.
    const std::vector<std::string>& Timeline() const { return _timeline; }

    using Amounts = std::map<std::string, double>;
    // The global wallet's amounts by currency.
    static Amounts WalletAmounts();
    // The currencies of a reward tree, summed by currency.
    static Amounts Currencies(const IRewardInstance* reward);
    // The last finished run's total rewards, as the run data held them when it finished.
    const Amounts& RunRewards() const { return _runRewards; }

    // The end of the last run in this order: its result; each room's type, variant and completion
    // frame; the character's health, level and experience; the run's skills by name and level; the run's
    // rewards by currency; the global wallet's amounts; each world's unlock, final boss and furthest
    // room; the timed chests dropped and the four slots' records; the engine's random state; the signal
    // counts by name.
    std::uint64_t Hash() const;

private:
    void Listen();
    void Record(const std::string& signal);

    Options _options;
    std::unique_ptr<engine::testing::TempDataFolder> _data;
    engine::HeadlessDriver _driver{FrameTime};
    std::shared_ptr<base::runtime::ManualClock> _clock;
    ScriptedPlayer _player;
    engine::Ref<GameLevelManager> _run;
    std::vector<std::string> _signals;
    std::vector<Room> _rooms;
    std::vector<RunResultType> _results;
    std::vector<std::string> _windows;
    std::vector<std::string> _timeline;
    Amounts _runRewards;
    long long _frame = 0;
    engine::Ref<WindowManager> _windowService;
};

} // namespace quarnis::autoplay::test
